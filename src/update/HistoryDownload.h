#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkProxy;
class QNetworkReply;
class QTimer;

// One GET of a whole history file from a draw-file source on the web, with
// the guards of the day-by-day update: a time-out while nothing arrives and
// one for the whole transfer, a size limit that ends the transfer as soon as
// it is passed (the header's length or the bytes received), redirects only
// to https addresses, the proxy of the settings, and a refused certificate
// named in the message. It only fetches; what the bytes are is for the
// caller to read.
class HistoryDownload : public QObject {
    Q_OBJECT
public:
    explicit HistoryDownload(QObject* parent = nullptr);
    ~HistoryDownload() override;

    // As DrawUpdater::ProxySource: fills the proxy, or returns why it cannot.
    using ProxySource = std::function<QString(QNetworkProxy& proxy)>;

    struct Limits {
        int idleTimeoutMs = 15000;
        int totalTimeoutMs = 120000;
        // A whole history is about 200 KB; beyond this it is no list of draws.
        qint64 maxBodyBytes = 4 * 1024 * 1024;
        int maxRedirects = 5;
    };
    void setLimits(const Limits& limits) { limits_ = limits; }
    const Limits& limits() const { return limits_; }

    void start(const QUrl& url, const ProxySource& proxy);
    bool isRunning() const;
    // Ends the transfer at once; finished() tells it, incomplete and
    // without a message.
    void stop();

signals:
    void progress(qint64 bytes);
    // complete: the body is the whole file. Otherwise message says why not
    // (empty after stop()).
    void finished(bool complete, const QByteArray& body, const QString& message);

private:
    void fail(const QString& message);
    void onFinished();
    void end(bool complete, const QByteArray& body, const QString& message);
    void release();
    QString tooLargeText() const;

    QNetworkAccessManager* network_ = nullptr;
    QPointer<QNetworkReply> reply_;
    QTimer* idleTimer_ = nullptr;
    QTimer* totalTimer_ = nullptr;
    Limits limits_;
    QUrl url_;
    QStringList certificateErrors_;
    QByteArray body_; // taken as it arrives, so the read-ahead stays small
    bool pending_ = false; // a failure before any request waits for the event loop
};
