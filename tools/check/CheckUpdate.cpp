/*
 * Brings the stored draws up to date from the command line the same way the window does.
 * updateDatabase takes the source from the window's settings unless the request names a file
 * source or a service. It then takes the database lock and creates or adopts the database if it is
 * missing. Next it either downloads a whole draw file and merges it, or asks the updater for the
 * days after the newest stored draw. Each network step runs in a local event loop that the
 * finished signal quits, so the call blocks until the work ends, and every early return carries
 * only a message.
 */
#include "CheckUpdate.h"

#include "draws/DatabaseLock.h"
#include "draws/DateSerial.h"
#include "draws/DrawFile.h"
#include "draws/DrawHistory.h"
#include "draws/UpdateRules.h"
#include "platform/SettingsStore.h"
#include "text/TextLine.h"
#include "text/UiText.h"
#include "update/DrawSources.h"
#include "update/DrawUpdater.h"
#include "update/HistoryDownload.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkProxy>

namespace Check {

namespace {

QString text(int line)
{
    return UiText::line(line);
}

// The source as the window stores it; an older settings file without the
// choice means the draw service when its address is set.
struct Source {
    DrawSources::Kind kind = DrawSources::Kind::None;
    QString address;
};

// A stored "Quelle" value decides the kind. Without one, a non-blank service address means
// Service, and anything else means None. Only Service uses the service string as its address;
// every other kind builds the address with fileAddress from "QuelleDatei".
Source configuredSource(const SettingsStore& store)
{
    const SettingsValue<qint32> kind = store.readInt(QStringLiteral("Quelle"));
    const QString service = store.readString(QStringLiteral("ServiceUrlEdit")).value;
    Source source;
    if (kind.present())
        source.kind = DrawSources::kindOf(kind.value);
    else
        source.kind = service.trimmed().isEmpty() ? DrawSources::Kind::None : DrawSources::Kind::Service;
    source.address = source.kind == DrawSources::Kind::Service
                         ? service
                         : DrawSources::fileAddress(source.kind, store.readString(QStringLiteral("QuelleDatei")).value);
    return source;
}

// Sets only the message and leaves every other field as UpdateOutcome initialises it.
UpdateOutcome failed(const QString& message)
{
    UpdateOutcome outcome;
    outcome.message = message;
    return outcome;
}

// Gives the ISO date of the latest draw, or an empty string when the database holds no draw.
QString newestOf(const DrawFile& database)
{
    const std::optional<Draw> last = database.latest();
    return last ? DateSerial::toDate(last->datum).toString(Qt::ISODate) : QString();
}

} // namespace

UpdateOutcome updateDatabase(const UpdateRequest& request)
{
    const SettingsStore store(request.settingsFile);
    Source source = configuredSource(store);
    // The request's source beats its service, and either one replaces the settings' choice.
    if (!request.source.isEmpty())
        source = {DrawSources::Kind::FileAddress, request.source};
    else if (!request.service.isEmpty())
        source = {DrawSources::Kind::Service, request.service};
    if (source.kind == DrawSources::Kind::None)
        return failed(text(TextLine::CheckNoSource));
    // The address is checked before the lock is taken, so a bad address fails without touching the
    // database.
    const QUrl address = DrawSources::webAddress(source.address);
    if (!address.isValid())
        return failed(text(source.kind == DrawSources::Kind::Service ? TextLine::BadServiceAddress
                                                                     : TextLine::BadSourceAddress)
                          .arg(source.address));

    // The proxy of the window's settings.
    const QString proxyHost = store.readString(QStringLiteral("ProxyHostEdit")).value;
    const QString proxyPort = store.readString(QStringLiteral("ProxyPortEdit")).value;
    const auto proxy = [proxyHost, proxyPort](QNetworkProxy& chosen) {
        return DrawSources::proxyFor(proxyHost, proxyPort, chosen);
    };

    // The lock is a local that lives until the function returns, so the adoption, the merge and
    // the updater all run under it.
    const DatabaseLock lock(request.database, request.lockWaitMs);
    if (!lock.locked())
        return failed(lock.refusal());
    const DrawFile database(request.database);
    if (!database.exists()) {
        // As the window does at its start: the delivered draws become the user's.
        if (!request.adoptFrom.isEmpty() && QFileInfo(request.adoptFrom).isFile()) {
            // The folder is created first so that the copy has somewhere to land.
            QDir().mkpath(QFileInfo(request.database).absolutePath());
            if (const QString error = database.copyFrom(request.adoptFrom); !error.isEmpty())
                return failed(text(TextLine::FileNotRead).arg(QDir::toNativeSeparators(request.adoptFrom), error));
        } else if (const QString error = database.create(); !error.isEmpty()) {
            return failed(error);
        }
    }

    UpdateOutcome outcome;
    QEventLoop loop;
    if (DrawSources::isFile(source.kind)) {
        HistoryDownload download;
        QByteArray body;
        QString problem;
        bool complete = false;
        QObject::connect(&download, &HistoryDownload::finished, &loop,
                         [&](bool whole, const QByteArray& bytes, const QString& message) {
                             complete = whole;
                             body = bytes;
                             problem = message;
                             loop.quit();
                         });
        download.start(address, proxy);
        // If start has already finished, the loop is not entered, since a quit sent before exec
        // would leave exec waiting.
        if (download.isRunning())
            loop.exec();
        if (!complete)
            return failed(problem);
        // Merges the downloaded history into the open database. The report shows the added and
        // completed counts, the merge's newest date as dd.MM.yyyy and, on a new line, any dates
        // whose stored draws differ.
        const HistoryMerge merge = mergeHistory(body, database, address.toDisplayString());
        if (!merge.error.isEmpty())
            return failed(merge.error);
        outcome.added = merge.merge.added;
        outcome.completed = merge.merge.completed;
        outcome.newest = newestOf(database);
        outcome.message = text(TextLine::SourceUpdated)
                              .arg(outcome.added)
                              .arg(outcome.completed)
                              .arg(merge.newest.toString(QStringLiteral("dd.MM.yyyy")));
        if (!merge.merge.differing.isEmpty())
            outcome.message += u'\n' + differingDatesText(merge.merge.differing);
    } else {
        QString error;
        const std::optional<Draw> last = database.latest(&error);
        if (!error.isEmpty())
            return failed(error);
        // An empty database asks for the last week only: the history comes
        // from a draw file or the delivered draws, not day by day.
        const QDate today = QDate::currentDate();
        // The fallback day lies eight days before today, which is what an empty database gets.
        const QDate first = UpdateRules::firstDay(last, today.addDays(-8));
        DrawUpdater updater;
        QString problem;
        QObject::connect(&updater, &DrawUpdater::finished, &loop,
                         [&](const QString& message, const QDate&, int added) {
                             problem = message;
                             outcome.added = added;
                             loop.quit();
                         });
        // The updater writes by path into request.database, so newestOf reads the result back from
        // the file afterwards.
        updater.start(address, request.database, first, today, proxy);
        if (updater.isRunning())
            loop.exec();
        if (!problem.isEmpty())
            return failed(problem);
        outcome.newest = newestOf(database);
        // The updater reports no completed draws, so 0 fills that slot. The newest ISO date is
        // turned back into dd.MM.yyyy; an empty one gives an invalid date and so an empty string.
        outcome.message = text(TextLine::SourceUpdated)
                              .arg(outcome.added)
                              .arg(0)
                              .arg(QDate::fromString(outcome.newest, Qt::ISODate).toString(QStringLiteral("dd.MM.yyyy")));
    }
    // ok is set only here, after every failure path has returned.
    outcome.ok = true;
    return outcome;
}

} // namespace Check
