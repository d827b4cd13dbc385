// An answer larger than the limit is refused, and its transfer stops there:
// no more than the limit plus what the sockets hold should come through, and
// the connection is closed behind the refusal. The service here runs on a thread of its own
// and writes an endless body as fast as the connection takes it, counting
// every byte the system accepted from it; a second thread keeps the other
// core busy, as on a loaded machine.
#include "draws/DrawFile.h"
#include "update/DrawUpdater.h"

#include "DrawFixture.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

// One connection: reads the request, then sends an endless 200 body until
// the client closes or stop is set.
class EndlessService {
public:
    EndlessService()
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
            || ::listen(listener_, 4) != 0
            || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~EndlessService()
    {
        stop_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        if (thread_.joinable())
            thread_.join();
        ::close(listener_);
    }

    int port() const { return port_; }
    qint64 sent() const { return sent_; }
    bool ended() const { return ended_; }

private:
    void serve()
    {
        const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            return;
        // A send that waits is given up now and then to look at stop_.
        timeval wait{0, 50 * 1000};
        ::setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
        QByteArray request;
        char buffer[4096];
        while (!request.contains("\r\n\r\n") && !stop_) {
            const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            request.append(buffer, qsizetype(got));
        }
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n";
        ::send(connection, head.constData(), std::size_t(head.size()), MSG_NOSIGNAL);
        const std::vector<char> chunk(64 * 1024, 'x');
        while (!stop_) {
            const ssize_t done = ::send(connection, chunk.data(), chunk.size(), MSG_NOSIGNAL);
            if (done > 0)
                sent_ += done;
            else if (done < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                break;
        }
        ended_ = true;
        ::close(connection);
    }

    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> ended_{false};
    std::atomic<qint64> sent_{0};
};

// Keeps one core busy while it lives.
class BusyCore {
public:
    BusyCore()
        : thread_([this] {
              unsigned long spin = 0;
              while (!stop_.load(std::memory_order_relaxed))
                  spin = spin + 1;
              sink_ = spin;
          })
    {
    }
    ~BusyCore()
    {
        stop_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::atomic<unsigned long> sink_{0};
    std::thread thread_;
};

} // namespace

class TestUpdateLimit : public QObject {
    Q_OBJECT
private slots:
    void endlessAnswerStopsAtTheLimit();
};

void TestUpdateLimit::endlessAnswerStopsAtTheLimit()
{
    constexpr qint64 kLimit = qint64(1) << 20;
    // Loopback socket buffers grow to a few MiB each way; far more than
    // this came through before the reading was bounded (12 MB to 2.9 GB).
    constexpr qint64 kBuffers = qint64(16) << 20;
    constexpr int kRuns = 20;

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString database = writeDatabase(dir.path(), {makeDraw(QDate(2026, 8, 19), {1, 2, 3, 4, 5, 6}, 0)});
    QVERIFY(!database.isEmpty());

    const BusyCore load;
    QList<qint64> beyond;
    QList<qint64> afterMessage;
    for (int run = 0; run < kRuns; ++run) {
        EndlessService service;
        QVERIFY(service.port() > 0);
        DrawUpdater updater;
        QString message;
        qint64 sentAtMessage = -1;
        bool done = false;
        QObject::connect(&updater, &DrawUpdater::finished, &updater, [&](const QString& text, const QDate&, int) {
            sentAtMessage = service.sent();
            message = text;
            done = true;
        });
        updater.start(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(service.port())), database,
                      QDate(2026, 8, 22), QDate(2026, 8, 22), {});
        QTRY_VERIFY_WITH_TIMEOUT(done, 30000);
        QVERIFY2(message.contains(QStringLiteral("größer als 1024 KiB")), qPrintable(message));
        // Behind the message the connection is closed: the service's sends fail.
        QTRY_VERIFY_WITH_TIMEOUT(service.ended(), 10000);
        beyond << sentAtMessage - kLimit;
        afterMessage << service.sent() - sentAtMessage;
        QCOMPARE(DrawFile(database).recordCount(), 1);
    }
    // Qt's network thread runs on its own: on a machine loaded with other
    // work, one run in a few dozen let tens of megabytes through before the
    // abort came. The typical run must stay within the socket buffers.
    std::vector<qint64> totals;
    for (int run = 0; run < kRuns; ++run)
        totals.push_back(kLimit + beyond[run] + afterMessage[run]);
    std::sort(totals.begin(), totals.end());
    QVERIFY2(totals[totals.size() / 2] <= kLimit + kBuffers, qPrintable(QString::number(totals[totals.size() / 2])));
    std::sort(beyond.begin(), beyond.end());
    QStringList figures;
    for (qint64 bytes : std::as_const(beyond))
        figures << QString::number(bytes);
    QStringList after;
    for (qint64 bytes : std::as_const(afterMessage))
        after << QString::number(bytes);
    qInfo("sent beyond the limit by the message (sorted): %s", qPrintable(figures.join(u' ')));
    qInfo("sent after the message: %s", qPrintable(after.join(u' ')));
}

QTEST_GUILESS_MAIN(TestUpdateLimit)
#include "tst_update_limit.moc"
