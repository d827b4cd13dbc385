// numerant-drawservice: answers the online update of Numerant from a CSV file
// of draws, one GET per day on /zahlen/lotto_neu.asp, and serves the same
// draws as one whole file in each format of the draw-file sources:
// /draws/own.csv, /draws/results.csv, /draws/archive.json, and /draws in the
// format --file-format chooses.
#include "DrawService.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTextStream>
#include <QTimer>

#include <memory>

#include <algorithm>
#include <cstdio>

namespace {

// Each QHttpServerResponder::StatusCode enumerator has its HTTP code as its value, so the 200, 400
// and 500 from answer carry over unchanged.
QHttpServerResponder::StatusCode statusCode(int status)
{
    return static_cast<QHttpServerResponder::StatusCode>(status);
}

void logLine(const QString& text)
{
    // Writes with stdio and flushes on every line, so log lines show up at once even when stdout
    // is a pipe.
    std::fprintf(stdout, "%s\n", qPrintable(text));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("numerant-drawservice"));

    // The shipped history lies beside the program in a build, and in
    // ../share/numerant once installed.
    const QDir programDir(QCoreApplication::applicationDirPath());
    // A copy beside the program takes precedence over the installed one; the result is only the
    // default for --csv.
    QString history = programDir.filePath(QStringLiteral("lotto-6aus49.csv"));
    if (!QFile::exists(history))
        history = programDir.filePath(QStringLiteral("../share/numerant/lotto-6aus49.csv"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Serves draws to Numerant's online update."));
    parser.addHelpOption();
    const QCommandLineOption csvOption(
        QStringLiteral("csv"), QStringLiteral("CSV file of draws (default: the shipped history)."),
        QStringLiteral("FILE"), QDir::cleanPath(history));
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port to listen on; 0 picks a free one."),
                                        QStringLiteral("N"), QStringLiteral("8080"));
    const QCommandLineOption bindOption(QStringLiteral("bind"),
                                        QStringLiteral("Address to listen on (default: loopback)."),
                                        QStringLiteral("ADDRESS"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption delayOption(
        QStringLiteral("delay-ms"),
        QStringLiteral("Answer each request after N milliseconds, like a distant server."),
        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption jitterOption(
        QStringLiteral("jitter-ms"),
        QStringLiteral("Vary that delay at random by up to N milliseconds either way."),
        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption quietOption(
        QStringLiteral("quiet"), QStringLiteral("Print only the listening line, not each request."));
    const QCommandLineOption fileFormatOption(
        QStringLiteral("file-format"),
        QStringLiteral("Format of the whole file served at /draws: own, archive-csv or archive-json "
                       "(default: own)."),
        QStringLiteral("FORMAT"), QStringLiteral("own"));
    parser.addOptions({csvOption, portOption, bindOption, delayOption, jitterOption, quietOption,
                       fileFormatOption});
    // process prints help and exits for --help, and exits with an error for unknown options,
    // before any of the checks below run.
    parser.process(app);

    // Bad arguments end with status 2, while an unreadable file or a failed listen ends with 1.
    const std::optional<HistoryFormat> fileFormat = DrawService::formatNamed(parser.value(fileFormatOption));
    if (!fileFormat) {
        std::fprintf(stderr, "numerant-drawservice: bad --file-format (own, archive-csv or archive-json)\n");
        return 2;
    }

    bool delayOk = false;
    bool jitterOk = false;
    const int delayMs = parser.value(delayOption).toInt(&delayOk);
    const int jitterMs = parser.value(jitterOption).toInt(&jitterOk);
    // Both values must parse as integers in 0 to 600000 ms; an upper bound is needed because delay
    // plus jitter must stay within an int.
    if (!delayOk || !jitterOk || delayMs < 0 || jitterMs < 0 || delayMs > 600000
        || jitterMs > 600000) {
        std::fprintf(stderr, "numerant-drawservice: bad --delay-ms or --jitter-ms\n");
        return 2;
    }

    bool portOk = false;
    // Port 0 passes the check; the port actually bound is what the listening line reports.
    const uint port = parser.value(portOption).toUInt(&portOk);
    // QHostAddress parses only literal addresses, so a host name such as "localhost" yields a null
    // address and is refused.
    const QHostAddress address(parser.value(bindOption));
    if (!portOk || port > 65535 || address.isNull()) {
        std::fprintf(stderr, "numerant-drawservice: bad --port or --bind\n");
        return 2;
    }

    QFile file(parser.value(csvOption));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "numerant-drawservice: %s: %s\n", qPrintable(file.fileName()),
                     qPrintable(file.errorString()));
        return 1;
    }
    const bool quiet = parser.isSet(quietOption);
    DrawService service;
    QString error;
    // On failure the error holds one "line N: ..." entry per problem, printed under the file name.
    if (!service.load(file.readAll(), &error)) {
        std::fprintf(stderr, "numerant-drawservice: %s:\n%s\n", qPrintable(file.fileName()),
                     qPrintable(error));
        return 1;
    }

    QHttpServer server;
    server.route(QStringLiteral("/zahlen/lotto_neu.asp"),
                 [&service, delayMs, jitterMs, quiet](const QHttpServerRequest& request,
                                                      QHttpServerResponder&& responder) {
        // The answer is computed as soon as the request arrives; only sending it is delayed, so
        // the log line shows the status and size that will be sent.
        const DrawService::Answer answer = service.answer(request.query());
        if (!quiet)
            logLine(QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(QDateTime::currentDateTime().toString(Qt::ISODate),
                             request.remoteAddress().toString(), request.url().toString(QUrl::RemoveScheme | QUrl::RemoveAuthority))
                        .arg(answer.status)
                        .arg(answer.body.size()));
        // A uniform offset in [-jitter, jitter] is added and the sum is clamped at 0 (bounded's
        // upper limit is exclusive, hence +1). Delay 100 with jitter 50 waits 50 to 150 ms; delay
        // 10 with jitter 50 waits 0 to 60 ms.
        const int wait = jitterMs == 0
                             ? delayMs
                             : std::max(0, delayMs + int(QRandomGenerator::global()->bounded(
                                                         -jitterMs, jitterMs + 1)));
        // Without a wait the responder is used directly inside the handler, as the route expects.
        if (wait == 0) {
            responder.write(answer.body, QByteArrayLiteral("text/plain"), statusCode(answer.status));
            return;
        }
        // The answer waits on a timer, so other connections are served meanwhile;
        // a client that has gone away by then gets nothing.
        auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
        // The QPointer becomes null if the socket is destroyed before the timer fires, and the
        // shared_ptr keeps the moved responder alive inside the timer's lambda.
        const QPointer<QTcpSocket> socket = held->socket();
        // The socket is also the timer's context object, so if it is destroyed first the call is
        // dropped entirely.
        QTimer::singleShot(wait, socket.data(), [held, socket, answer] {
            if (socket && socket->state() == QAbstractSocket::ConnectedState)
                held->write(answer.body, QByteArrayLiteral("text/plain"), statusCode(answer.status));
        });
    });
    // The whole file, made once: the draws do not change while serving.
    const auto serveFile = [&server, quiet](const QString& path, const QByteArray& body,
                                            const QByteArray& type) {
        // Each route captures its own path, body and type by value, so the lambda stays valid
        // after serveFile and this loop have returned.
        server.route(path, [path, body, type, quiet](const QHttpServerRequest& request) {
            if (!quiet)
                logLine(QStringLiteral("%1 %2 %3 200 %4")
                            .arg(QDateTime::currentDateTime().toString(Qt::ISODate),
                                 request.remoteAddress().toString(), path)
                            .arg(body.size()));
            // This response constructor sends status 200, which the log line above assumes.
            return QHttpServerResponse(type, body);
        });
    };
    // Every format is served at its own path, and /draws serves the same bytes as the format
    // --file-format chose.
    for (HistoryFormat format : {HistoryFormat::Own, HistoryFormat::ArchiveCsv, HistoryFormat::ArchiveJson}) {
        const QByteArray type = format == HistoryFormat::ArchiveJson ? QByteArrayLiteral("application/json")
                                                                     : QByteArrayLiteral("text/csv");
        const QByteArray body = service.wholeFile(format);
        serveFile(DrawService::pathOf(format), body, type);
        if (format == *fileFormat)
            serveFile(QStringLiteral("/draws"), body, type);
    }

    // listen returns the bound port, or 0 when binding fails.
    const quint16 bound = server.listen(address, quint16(port));
    if (bound == 0) {
        std::fprintf(stderr, "numerant-drawservice: cannot listen on %s:%u\n",
                     qPrintable(address.toString()), port);
        return 1;
    }
    // Printed even with --quiet, and with the real port, so a caller that passed --port 0 can read
    // it from here.
    logLine(QStringLiteral("numerant-drawservice: %1 draws up to %2 from %3, listening on http://%4:%5")
                .arg(service.drawCount())
                .arg(service.newest().toString(Qt::ISODate), file.fileName(), address.toString())
                .arg(bound));
    return app.exec();
}
