/*
 * Brings the draw database up to date from one of two kinds of source, then puts the window back
 * into its idle state. NumerantClick chooses the path: a file source is downloaded whole by
 * HistoryDownload and merged in historyDownloaded, while a service is asked by DrawUpdater from a
 * first day up to today, with the database lock kept in updateLock_. Both paths disable the update
 * controls and enter the Updating activity. The updater's finished signal and every outcome of the
 * download end in endUpdate, which releases the lock, re-enables the controls, moves the end-date
 * picker and recalculates. A stamp made from the file's size and modification time lets the window
 * recalculate when it is activated after the file changed.
 */
#include "app/TForm1.h"

#include "app/pages/DatenbankPage.h"
#include "app/pages/InternetPage.h"
#include "app/pages/LottotippPage.h"
#include "draws/DatabaseLock.h"
#include "draws/DateSerial.h"
#include "draws/DrawFile.h"
#include "draws/DrawText.h"
#include "draws/UpdateRules.h"
#include "platform/Dialogs.h"
#include "text/TextLine.h"
#include "text/UiText.h"
#include "draws/DrawHistory.h"
#include "update/DrawSources.h"
#include "update/DrawUpdater.h"
#include "update/HistoryDownload.h"

#include <QDateEdit>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QNetworkProxy>
#include <QToolButton>
#include <QUrl>

namespace {


// The update's own messages.
QString badServiceText(const QString& address)
{
    return UiText::line(TextLine::BadServiceAddress).arg(address);
}

QString shownDate(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

void TForm1::Aktualisieren1Click()
{
    NumerantClick();
}

void TForm1::SpeedButton8Click()
{
    // The button hides at once, even when no update runs; a stop is requested only while updating.
    datenbankPage()->setStopButtonShown(false);
    if (activity() == Activity::Updating)
        requestStop();
}

void TForm1::NumerantClick()
{
    if (refuseWhileBusy())
        return;

    const auto kind = DrawSources::kindOf(internetPage()->sourceKind());
    // A file source is checked for a valid address before anything starts; a bad one only shows a
    // message, and no activity is begun.
    if (DrawSources::isFile(kind)) {
        const QString address = internetPage()->fileUrl();
        const QUrl url = DrawSources::webAddress(address);
        if (!url.isValid()) {
            dialogs().showMessage(this, text(TextLine::BadSourceAddress).arg(address));
            return;
        }
        updateFromFile(url);
        return;
    }
    const QString address = internetPage()->serviceUrl().trimmed();
    if (kind == DrawSources::Kind::None || address.isEmpty()) {
        // Nothing to ask: the database stays as it is, quietly, even at start-up.
        setStatusPanel(0, [this] { return text(TextLine::NoService); });
        // An invalid date leaves the picker where it is, but endUpdate still re-enables the
        // controls and recalculates.
        endUpdate(QString(), QDate());
        return;
    }
    const QUrl service = DrawSources::webAddress(address);
    if (!service.isValid()) {
        dialogs().showMessage(this, badServiceText(address));
        return;
    }

    // A missing database is created first, so that an empty file can be read below.
    const DrawFile file(databasePath());
    if (!file.exists()) {
        const QString error = file.create();
        if (!error.isEmpty()) {
            dialogs().showMessage(this, error);
            return;
        }
    }
    QString error;
    const std::optional<Draw> last = file.latest(&error);
    if (!error.isEmpty()) {
        dialogs().showMessage(this, error);
        return;
    }

    const QDate first = UpdateRules::firstDay(last, datenbankPage()->endDate());
    // The working date is set even when there turns out to be nothing to fetch.
    session_.workingDate = DateSerial::fromDate(first);
    const QDate today = QDate::currentDate();
    // The first day to fetch lies in the future, so the database is complete; endUpdate moves the
    // picker to that day.
    if (first > today) {
        endUpdate(QString(), first);
        return;
    }

    // Created and connected only once, so later updates reuse the same connections instead of
    // adding duplicates.
    if (!updater_) {
        updater_ = new DrawUpdater(this);
        connect(updater_, &DrawUpdater::dayApplied, this, [this](const QDate& day) {
            // The picker follows the day applied last, as far as its range allows.
            datenbankPage()->setEndDate(day);
        });
        connect(updater_, &DrawUpdater::statusText, this,
                [this](const QString& text) { setStatusPanel(0, text); });
        connect(updater_, &DrawUpdater::bodyReceived, this, [this](qint64 bytes) {
            setStatusPanel(0, [bytes] { return UpdateRules::receivedText(bytes); });
            setStatusPanel(1, [] { return UpdateRules::accuracyNote(); });
        });
        connect(updater_, &DrawUpdater::drawStored, this, [this](const Draw& draw) {
            session_.drawDate = draw.datum;
            shownDraw_ = draw;
            shownFirstRecord_ = true;
            showDrawLine();
            session_.workingDate = draw.datum;
        });
        connect(updater_, &DrawUpdater::finished, this,
                [this](const QString& message, const QDate& nextDay, int added) {
                    // What the last day said stays beside the count; a text
                    // made from the text table is made again after a language
                    // switch, the engine's own words stay as they came.
                    const QString last = statusPanel(0);
                    // Taken before endUpdate runs, so the panel's text and its source are read as
                    // the update left them.
                    const std::function<QString()> lastSource = statusSources_[0];
                    endUpdate(message, nextDay);
                    // A bare loading text says nothing worth repeating beside the count.
                    const bool sayLast = !last.isEmpty() && last != UpdateRules::loadingText();
                    // Kept as a source rather than a string, so the count and the last day's text
                    // are composed again in the new language.
                    setStatusPanel(0, [this, added, sayLast, last, lastSource] {
                        QString status = text(TextLine::DrawsAdded).arg(added);
                        if (sayLast)
                            status += QStringLiteral(" – ") + (lastSource ? lastSource() : last);
                        return status;
                    });
                });
    }
    // The update appends as it goes: the lock is held until it ends.
    updateLock_ = lockDatabase();
    // lockDatabase has already shown why the lock was refused; no activity has begun, so nothing
    // needs undoing.
    if (!updateLock_)
        return;
    DrawUpdater::Limits limits;
    limits.idleTimeoutMs = updateIdleTimeoutMs;
    limits.totalTimeoutMs = updateTotalTimeoutMs;
    // Set on every start, so changed timeout settings apply to the next update.
    updater_->setLimits(limits);

    beginActivity(Activity::Updating, [this] { updater_->stop(); });
    datenbankPage()->setUpdateEnabled(false);
    lottotippPage()->setUpdateEnabled(false);
    datenbankPage()->setStopButtonShown(true);
    updater_->start(service, databasePath(), first, today,
                    [this](QNetworkProxy& proxy) { return proxyFor(proxy); });
}

QString TForm1::proxyFor(QNetworkProxy& proxy)
{
    return DrawSources::proxyFor(internetPage()->proxyHost(), internetPage()->proxyPort(), proxy);
}

void TForm1::updateFromFile(const QUrl& address)
{
    if (!historyDownload_)
        historyDownload_ = new HistoryDownload(this);
    // The finished handler captures this call's address, so earlier connections are dropped first;
    // otherwise one download would run historyDownloaded once for each earlier call.
    historyDownload_->disconnect(this);
    connect(historyDownload_, &HistoryDownload::finished, this,
            [this, address](bool complete, const QByteArray& body, const QString& message) {
                historyDownloaded(address, complete, body, message);
            });
    connect(historyDownload_, &HistoryDownload::progress, this, [this](qint64 bytes) {
        setStatusPanel(0, [bytes] { return UpdateRules::receivedText(bytes); });
    });
    HistoryDownload::Limits limits;
    limits.idleTimeoutMs = updateIdleTimeoutMs;
    // The whole-file download gets at least the default total timeout of its Limits, even when the
    // configured one is shorter.
    limits.totalTimeoutMs = std::max(updateTotalTimeoutMs, limits.totalTimeoutMs);
    limits.maxBodyBytes = historyMaxBytes;
    historyDownload_->setLimits(limits);

    beginActivity(Activity::Updating, [this] { historyDownload_->stop(); });
    datenbankPage()->setUpdateEnabled(false);
    lottotippPage()->setUpdateEnabled(false);
    datenbankPage()->setStopButtonShown(true);
    const QString shown = address.toDisplayString();
    setStatusPanel(0, [this, shown] { return text(TextLine::SourceLoading).arg(shown); });
    historyDownload_->start(address, [this](QNetworkProxy& proxy) { return proxyFor(proxy); });
}

void TForm1::historyDownloaded(const QUrl& address, bool complete, const QByteArray& body,
                               const QString& message)
{
    // An aborted or failed download shows its message through endUpdate and leaves the picker
    // where it is.
    if (!complete) {
        setStatusPanel(0, QString());
        endUpdate(message, QDate());
        return;
    }
    HistoryMerge result;
    {
        // The lock covers only the merge, and it is released before endUpdate recalculates from
        // the file.
        const std::unique_ptr<DatabaseLock> lock = lockDatabase();
        // The refusal was shown by lockDatabase, so endUpdate gets no message of its own.
        if (!lock) {
            setStatusPanel(0, QString());
            endUpdate(QString(), QDate());
            return;
        }
        result = mergeHistory(body, DrawFile(databasePath()), address.toDisplayString());
    }
    if (!result.error.isEmpty()) {
        setStatusPanel(0, QString());
        endUpdate(result.error, QDate());
        return;
    }
    // The latest draw becomes current, as after the day-by-day update.
    if (result.merge.added > 0 && !result.merge.draws.empty()) {
        // The last merged draw is taken as the newest one.
        const Draw& newest = result.merge.draws.back();
        session_.drawDate = newest.datum;
        shownDraw_ = newest;
        shownFirstRecord_ = true;
        showDrawLine();
        session_.workingDate = newest.datum;
    }
    QString differing;
    if (!result.merge.differing.isEmpty())
        differing = differingDatesText(result.merge.differing);
    // The picker moves to the day after the newest stored draw; without one it stays.
    endUpdate(differing, result.newest.isValid() ? result.newest.addDays(1) : QDate());
    const int added = result.merge.added;
    const int completed = result.merge.completed;
    const QDate newest = result.newest;
    setStatusPanel(0, [this, added, completed, newest] {
        return text(TextLine::SourceUpdated).arg(added).arg(completed).arg(shownDate(newest));
    });
}

void TForm1::endUpdate(const QString& message, const QDate& nextDay)
{
    // Released first, so the recalculation below reads a file that no one is writing; after a file
    // download the pointer is already empty.
    updateLock_.reset();
    if (!message.isEmpty())
        dialogs().showMessage(this, message);
    if (activity() == Activity::Updating)
        endActivity();
    datenbankPage()->setUpdateEnabled(true);
    lottotippPage()->setUpdateEnabled(true);
    datenbankPage()->setStopButtonShown(false);
    lottotippPage()->setDrawLine(datenbankPage()->drawLine());
    // The chosen date now lies after the last stored draw, so the rating
    // makes the latest draw current; a day before the picker's range would
    // pick an old draw instead.
    if (nextDay.isValid()) {
        const QDateEdit* picker = datenbankPage()->endDatePicker();
        // A day before the picker's minimum would be refused or clamped, so today is used, which
        // also lies past the last draw.
        datenbankPage()->setEndDate(nextDay < picker->minimumDate() ? QDate::currentDate() : nextDay);
    }
    SpeedButton5Click();
}

std::unique_ptr<DatabaseLock> TForm1::lockDatabase()
{
    // Waits up to databaseLockWaitMs for the lock; a refusal is shown here, and the caller only
    // sees null.
    auto lock = std::make_unique<DatabaseLock>(databasePath(), databaseLockWaitMs);
    if (lock->locked())
        return lock;
    dialogs().showMessage(this, lock->refusal());
    return nullptr;
}

QString TForm1::currentDatabaseStamp() const
{
    const QFileInfo info(databasePath());
    if (!info.exists())
        return {};
    // A file of 4096 bytes gives "4096/" followed by its modification time in milliseconds; any
    // change to size or time changes the stamp.
    return QString::number(info.size()) + u'/'
           + QString::number(info.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch());
}

void TForm1::noticeDatabaseChange()
{
    // Skipped while busy, since a running update changes the file itself, and skipped when no
    // stamp has been recorded yet.
    if (isBusy() || databaseStamp_.isEmpty() || currentDatabaseStamp() == databaseStamp_)
        return;
    // Past the last stored draw: the rating makes the latest draw current.
    datenbankPage()->setEndDate(QDate::currentDate());
    SpeedButton5Click();
    lottotippPage()->setDrawLine(datenbankPage()->drawLine());
}

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Checked each time the window becomes active, which is when an outside change to the database
    // can be noticed.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        noticeDatabaseChange();
}
