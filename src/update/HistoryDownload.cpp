/*
 * Runs one bounded GET and reports its end through finished(). start() resets the state, asks the
 * proxy source, and then either schedules a deferred failure or sends the request with two
 * single-shot timers and handlers on the reply. Headers, progress and accepted redirects restart
 * the idle timer, while the total timer runs from start to end. Each way out (a timer, a refused
 * redirect, an oversized body, stop() or the reply's finished) goes through end(). end() first
 * releases the reply and timers, so later signals of that reply no longer reach this object.
 */
#include "update/HistoryDownload.h"

#include "update/BoundedBody.h"

#include "text/TextLine.h"
#include "text/UiText.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <utility>
#if QT_CONFIG(ssl)
#include <QSslError>
#endif

namespace {

QString shownAddress(const QUrl& url)
{
    return url.toDisplayString(QUrl::RemoveUserInfo);
}

int seconds(int ms)
{
    // Rounds up to whole seconds for the messages: 15000 gives 15, 1500 gives 2, 1 gives 1.
    return (ms + 999) / 1000;
}

} // namespace

HistoryDownload::HistoryDownload(QObject* parent) : QObject(parent)
{
    network_ = new QNetworkAccessManager(this);
    // Each timeout goes through fail(), which does nothing once the download has ended, so a late
    // timeout cannot emit finished() a second time.
    for (QTimer** timer : {&idleTimer_, &totalTimer_}) {
        *timer = new QTimer(this);
        (*timer)->setSingleShot(true);
    }
    connect(idleTimer_, &QTimer::timeout, this, [this] {
        fail(UiText::line(TextLine::DownloadSilent).arg(shownAddress(url_)).arg(seconds(limits_.idleTimeoutMs)));
    });
    connect(totalTimer_, &QTimer::timeout, this, [this] {
        fail(UiText::line(TextLine::DownloadTooSlow).arg(shownAddress(url_)).arg(seconds(limits_.totalTimeoutMs)));
    });
}

HistoryDownload::~HistoryDownload()
{
    release();
}

void HistoryDownload::start(const QUrl& url, const ProxySource& proxy)
{
    // A transfer still running is dropped here without any finished() for it.
    release();
    url_ = url;
    certificateErrors_.clear();
    body_.clear();
    // Stays NoProxy unless the proxy source fills it in.
    QNetworkProxy chosen(QNetworkProxy::NoProxy);
    if (proxy) {
        const QString problem = proxy(chosen);
        if (!problem.isEmpty()) {
            // Told from the event loop, as every other end is.
            pending_ = true;
            // The check of pending_ matters: a stop() or a new start() before the event loop turns
            // clears it in release(), so the problem is not reported twice or after a newer
            // request.
            QTimer::singleShot(0, this, [this, problem] {
                if (pending_)
                    end(false, {}, problem);
            });
            return;
        }
    }
    network_->setProxy(chosen);

    QNetworkRequest get(url);
    get.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Numerant"));
    // Each redirect is looked at below: only https addresses are followed.
    get.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    // The redirect count comes from limits_ as they stood at start(); later setLimits() calls do
    // not change it.
    get.setMaximumRedirectsAllowed(limits_.maxRedirects);
    get.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);

    QNetworkReply* reply = network_->get(get);
    BoundedBody::limitReadAhead(*reply);
    reply_ = reply;
    idleTimer_->start(limits_.idleTimeoutMs);
    totalTimer_->start(limits_.totalTimeoutMs);
    const qint64 maxBody = limits_.maxBodyBytes;
    const auto tooLarge = [this] { fail(tooLargeText()); };
    connect(reply, &QNetworkReply::redirected, this, [this, reply](const QUrl& target) {
        // For a non-https target, redirectAllowed is never emitted, so Qt does not follow it;
        // fail() aborts the reply.
        if (target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) {
            fail(UiText::line(TextLine::DownloadInsecureRedirect).arg(shownAddress(url_), shownAddress(target)));
            return;
        }
        idleTimer_->start(limits_.idleTimeoutMs);
        // Under the user-verified policy, Qt follows the redirect only after this signal.
        emit reply->redirectAllowed();
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply, maxBody, tooLarge] {
        idleTimer_->start(limits_.idleTimeoutMs);
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // An announced length over the limit ends the download before any body arrives; with the
        // default 4 MiB, a Content-Length of 5000000 fails at once.
        if (length.isValid() && length.toLongLong() > maxBody)
            tooLarge();
    });
    connect(reply, &QNetworkReply::readyRead, this, [reply, maxBody, this, tooLarge] {
        // A false return from take ends the download with the size message.
        if (!BoundedBody::take(*reply, body_, maxBody))
            tooLarge();
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
        idleTimer_->start(limits_.idleTimeoutMs);
        emit progress(received);
    });
#if QT_CONFIG(ssl)
    connect(reply, &QNetworkReply::sslErrors, this, [this](const QList<QSslError>& errors) {
        // Never ignored: the reply then fails, and the message names why.
        for (const QSslError& error : errors)
            certificateErrors_ << error.errorString();
    });
#endif
    connect(reply, &QNetworkReply::finished, this, &HistoryDownload::onFinished);
}

bool HistoryDownload::isRunning() const
{
    return !reply_.isNull() || pending_;
}

void HistoryDownload::stop()
{
    if (isRunning())
        end(false, {}, QString());
}

void HistoryDownload::fail(const QString& message)
{
    if (isRunning())
        end(false, {}, message);
}

void HistoryDownload::onFinished()
{
    QNetworkReply* reply = reply_.data();
    if (!reply)
        return;
    // The checks run in a fixed order: certificate errors, then an HTTP status outside 200..299,
    // then network errors. RemoteHostClosedError is let through so that a body cut short is named
    // as such.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    if (!certificateErrors_.isEmpty()) {
        end(false, {}, UiText::line(TextLine::DownloadCertificate)
                    .arg(url_.host(), certificateErrors_.join(QStringLiteral("; "))));
    } else if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
        end(false, {}, UiText::line(TextLine::DownloadStatus)
                    .arg(shownAddress(url_))
                    .arg(status.toInt())
                    .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()));
    } else if (error != QNetworkReply::NoError && error != QNetworkReply::RemoteHostClosedError) {
        end(false, {}, UiText::line(TextLine::DownloadFailed).arg(shownAddress(url_), reply->errorString()));
    } else {
        // Whatever is still buffered in the reply joins what the readyRead handler took.
        body_ += reply->readAll();
        const QByteArray body = std::exchange(body_, {});
        // A connection closed before the announced length is no error to Qt,
        // or one without a word on what is missing: say what arrived.
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // If Content-Length says 1000 but only 600 bytes arrived, the message reports 600 of 1000.
        // A closed connection with a matching length still fails in the next branch.
        if (body.size() > limits_.maxBodyBytes)
            end(false, {}, tooLargeText());
        else if (length.isValid() && length.toLongLong() != body.size())
            end(false, {}, UiText::line(TextLine::DownloadCutShort)
                               .arg(shownAddress(url_))
                               .arg(body.size())
                               .arg(length.toLongLong()));
        else if (error != QNetworkReply::NoError)
            end(false, {}, UiText::line(TextLine::DownloadFailed).arg(shownAddress(url_), reply->errorString()));
        else
            end(true, body, QString());
    }
}

QString HistoryDownload::tooLargeText() const
{
    return UiText::line(TextLine::DownloadTooLarge)
        .arg(shownAddress(url_))
        .arg(limits_.maxBodyBytes / 1024);
}

void HistoryDownload::release()
{
    idleTimer_->stop();
    totalTimer_->stop();
    pending_ = false;
    if (QNetworkReply* reply = reply_.data()) {
        // The reply is disconnected before abort(), so its finished signal cannot re-enter
        // onFinished(). It is deleted later because this can run inside one of the reply's own
        // signals.
        reply->disconnect(this);
        if (reply->isRunning())
            reply->abort();
        reply->deleteLater();
    }
    reply_.clear();
}

void HistoryDownload::end(bool complete, const QByteArray& body, const QString& message)
{
    // The transfer and its connection end before anyone reads the message.
    release();
    emit finished(complete, body, message);
}
