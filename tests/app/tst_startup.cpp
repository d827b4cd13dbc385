/*
 * Checks the main window's start-up, save and database handling against settings files and draw
 * files that each case prepares in the folders WindowFixture provides. A case writes values with
 * SettingsStore, QSettings or raw bytes, or writes draws with writeDatabase. It then calls
 * startWindow, which builds the window and runs FormShow, the start-up, without showing the
 * window. Results are read from named controls, the window's public fields and session(), the
 * status panel, and the messages collected in dialogs_. Settings are written on close(), so a case
 * that checks what was stored closes the window before it opens the settings file again.
 */
#include "app/SignalCloser.h"
#include "app/pages/LottotippPage.h"
#include "app/pages/TipBoard.h"
#include "text/TextLine.h"
#include "draws/DateSerial.h"
#include "draws/DrawFile.h"
#include "platform/RadioGroup.h"
#include "platform/SettingsStore.h"
#include "platform/UpDown.h"

#include "FileBytes.h"
#include "PipeUnblocker.h"
#include "FileSizeLimit.h"
#include "WindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <sys/stat.h>

#include <cmath>
#include <csignal>
#include <cstring>
#include <limits>

namespace {

// kDesignStartDate is what DateTimePicker2 holds in the design state and after a start with no
// stored date. kEarliestDate is what startDateRule expects whenever a stored date is not kept.
const QDate kDesignStartDate(2015, 10, 7);
const QDate kEarliestDate(1994, 11, 19);
// The size makeWindow gives before any stored size is applied; storedSizeFitsTheScreen compares
// against exactly this.
const int kDesignWidth = 560;
const int kDesignHeight = 460;

// The window has no CheckBox33 and no UpDown19; their stored values are only
// carried along.
const QList<int> kCheckBoxes = [] {
    // The numbers 1 to 35 without 33, 34 in all. missingControls demands a CheckBox for each, and
    // the round trip flips each of them.
    QList<int> numbers;
    for (int i = 1; i <= 35; ++i)
        if (i != 33)
            numbers << i;
    return numbers;
}();
const QList<int> kUpDowns = [] {
    // The numbers 1 to 21 without 19, 20 spin fields in all.
    QList<int> numbers;
    for (int i = 1; i <= 21; ++i)
        if (i != 19)
            numbers << i;
    return numbers;
}();

// Every value the save sequence writes.
QStringList saveList()
{
    // Used only as a set of keys: the round trip checks that each one is stored, and the recorded
    // file must hold one key more than this list. Count: 2 + 34 box keys + 7 + 21 spin keys + 72
    // cells + 14 + 2 = 152.
    QStringList names{QStringLiteral("NeuerSchein"), QStringLiteral("Losnummer")};
    // Chekcbox33 is among the written keys although the window has no CheckBox33. Chekcbox21 is
    // not among them.
    for (int i = 1; i <= 35; ++i)
        if (i != 21)
            names << QStringLiteral("Chekcbox%1").arg(i);
    names << QStringLiteral("height") << QStringLiteral("width") << QStringLiteral("Sprache")
          << QStringLiteral("TippTop") << QStringLiteral("TippLeft")
          << QStringLiteral("RadioGroup1") << QStringLiteral("RadioGroup2");
    for (int i = 1; i <= 21; ++i)
        names << QStringLiteral("UpDown%1").arg(i);
    // Keeps cells 1–36, 43–54 and 56–79, that is 36 + 12 + 24 = 72 keys. Edit37 to Edit42 and
    // Edit55 are not written. The round trip uses the same filter to pick the cells it fills.
    for (int i = 1; i <= 79; ++i)
        if (i <= 36 || (i >= 43 && i <= 54) || i >= 56)
            names << QStringLiteral("Edit%1").arg(i);
    names << QStringLiteral("ZWEIPREIS") << QStringLiteral("EINPREIS") << QStringLiteral("Browser")
          << QStringLiteral("URLEdit") << QStringLiteral("ProxyHostEdit")
          << QStringLiteral("ProxyPortEdit") << QStringLiteral("DateTimePicker2")
          << QStringLiteral("Land") << QStringLiteral("Spiel77Ja") << QStringLiteral("Super6Ja")
          << QStringLiteral("GlueckJa") << QStringLiteral("ScheinTage") << QStringLiteral("ScheinWochen")
          << QStringLiteral("ScheinAb")
          // The update's source, appended after the ticket's run.
          << QStringLiteral("Quelle") << QStringLiteral("QuelleDatei");
    return names;
}

// Every control the start-up and save sequences address, by name.
QStringList missingControls(const QObject& window)
{
    // Every lookup below goes through PageControl1, so a control outside the tab widget counts as
    // missing. Without the tab widget nothing else is looked up, and only its name is returned.
    auto* pages = window.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    if (!pages)
        return {QStringLiteral("PageControl1")};
    QStringList missing;
    // QObject::inherits follows the meta-object class chain, so a child with the right name but a
    // different type is reported as missing too.
    auto need = [&](const char* type, const QString& name) {
        const QObject* found = pages->findChild<QObject*>(name);
        if (!found || !found->inherits(type))
            missing << name;
    };
    for (int i : kCheckBoxes)
        need("QCheckBox", QStringLiteral("CheckBox%1").arg(i));
    for (int i : kUpDowns)
        need("UpDown", QStringLiteral("UpDown%1").arg(i));
    // Only the Edit keys of the save list are demanded here. Edit81 and Edit82 are stored under
    // other keys (EINPREIS restores Edit82 in unguardedValuesOfWrongTypeKeepDesign), so they are
    // named separately below.
    for (const QString& name : saveList())
        if (name.startsWith(QLatin1String("Edit")))
            need("QLineEdit", name);
    for (const char* name : {"Edit81", "Edit82", "URLEdit", "ProxyHostEdit", "ProxyPortEdit"})
        need("QLineEdit", QLatin1String(name));
    for (const char* name : {"RadioGroup1", "RadioGroup2"})
        need("RadioGroup", QLatin1String(name));
    for (const char* name : {"DateTimePicker1", "DateTimePicker2"})
        need("QDateEdit", QLatin1String(name));
    return missing;
}

// A position other than the current one, inside the spin field's range.
int otherPosition(const UpDown* spin)
{
    // For a range of 0 to 10: position 10 gives 0, and position 3 gives 10. The result differs
    // from the current position only when minimum and maximum differ.
    return spin->position() == spin->maximum() ? spin->minimum() : spin->maximum();
}

} // namespace

class TestStartup : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstStartKeepsDesignValues();
    void firstStartCreatesEmptyDatabase();
    void existingDatabaseIsKept();
    void unwritableHomeIsReported();
    void damagedRecordsAreCountedOnce_data();
    void damagedRecordsAreCountedOnce();
    void dayStoredTwiceIsSaidOnce();
    void hugeDatabaseIsLeftUnread();
    void readOnlyProgramFolderDatabaseIsCopied();
    void copyOnAFullDiskLeavesNoPartialDatabase();
    void closeWritesEveryValueAndNextStartRestoresThem();
    void saveWritesTheRecordedFileAndLoadRestoresIt();
    void startDateRule_data();
    void startDateRule();
    void weekdayBoxes_data();
    void weekdayBoxes();
    void storedSizeFitsTheScreen_data();
    void storedSizeFitsTheScreen();
    void wrongTypeEndsOnlyItsGroup();
    void unguardedValuesOfWrongTypeKeepDesign();
    void olderBooleanNeuerScheinReadsAsOne();
    void unknownLanguageLeavesGermanTexts();
    void closeBeforeStartUpKeepsStoredSettings();
    void startUpRunsOnce();
    void settingsPipeIsNeitherReadNorWritten();
    void hugeSettingsFileIsNeitherReadNorWritten();
    void terminationSignalSavesSettings_data();
    void terminationSignalSavesSettings();

private:
    std::unique_ptr<TForm1> startWindow();
};

void TestStartup::init()
{
    // If init fails, QtTest marks the case failed and does not run its body.
    QVERIFY(setUp());
    // The cases below dereference these controls; without them nothing can be checked.
    const QStringList missing = missingControls(*makeWindow());
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("missing: ") + missing.join(u' ')));
}

void TestStartup::cleanup()
{
    tearDown();
}

std::unique_ptr<TForm1> TestStartup::startWindow()
{
    // The window has gone through start-up but is neither shown nor exposed. Cases that need a
    // real show event call show() themselves.
    auto window = makeWindow();
    window->FormShow();
    return window;
}

void TestStartup::firstStartKeepsDesignValues()
{
    auto design = makeWindow(); // never started: pure design state
    auto window = startWindow();

    // With no settings file and no database, start-up leaves each of these at its design value.
    QCOMPARE(control<QDateEdit>(*window, QStringLiteral("DateTimePicker2"))->date(),
             kDesignStartDate);
    QCOMPARE(control<QLineEdit>(*window, QStringLiteral("ProxyPortEdit"))->text(),
             QStringLiteral("80"));
    QCOMPARE(control<QLineEdit>(*window, QStringLiteral("Edit81"))->text(), QStringLiteral("0,50"));
    QCOMPARE(control<QLineEdit>(*window, QStringLiteral("Edit82"))->text(), QStringLiteral("1,00"));
    QVERIFY(control<QCheckBox>(*window, QStringLiteral("CheckBox16"))->isChecked());
    QVERIFY(control<QCheckBox>(*window, QStringLiteral("CheckBox17"))->isChecked());
    for (int i : kUpDowns) {
        const QString name = QStringLiteral("UpDown%1").arg(i);
        // Each spin field is compared with the never-started window, so no design position needs
        // to be repeated here.
        QCOMPARE(control<UpDown>(*window, name)->position(), control<UpDown>(*design, name)->position());
    }
    QCOMPARE(window->size(), design->size());
    // runLimit is derived from UpDown7's position times 1000; for example, position 5 gives 5000.
    QCOMPARE(window->session().runLimit, control<UpDown>(*window, QStringLiteral("UpDown7"))->position() * 1000);
    QCOMPARE(window->Sprache, 0);
    QCOMPARE(window->Land, 1);
    QCOMPARE(window->TippTop, 39);
    QCOMPARE(window->TippLeft, 47);
    QVERIFY(window->session().ticket.number.isEmpty());
    QVERIFY(window->session().ratingOn);
    // DateTimePicker1 is set to today, while the working date follows DateTimePicker2.
    QCOMPARE(control<QDateEdit>(*window, QStringLiteral("DateTimePicker1"))->date(),
             QDate::currentDate());
    QCOMPARE(window->session().workingDate, DateSerial::fromDate(kDesignStartDate));
    // Conversions use "," and "." whatever the machine's locale is.
    QCOMPARE(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1.234,5"));
    QVERIFY(dialogs_.messages.isEmpty());
}

void TestStartup::firstStartCreatesEmptyDatabase()
{
    // The window's database lives in the fixture's dir_; the file must not exist before start-up,
    // so the case proves that start-up creates it.
    const QString database = dir_->filePath(QStringLiteral("ZahlenOB.dat"));
    QVERIFY(!QFileInfo::exists(database));
    auto window = startWindow();
    QCOMPARE(window->databasePath(), database);
    QVERIFY(QFileInfo::exists(database));
    QCOMPARE(QFileInfo(database).size(), 0);
    // The board says where draws come from, not that a class table is missing.
    window->tipBoard()->setCellText(1, 1, QStringLiteral("1"));
    for (int k = 2; k <= 6; ++k)
        window->tipBoard()->setCellText(1, k, QString::number(k));
    window->Komplettcheck();
    QCOMPARE(window->lottotippPage()->ticketSummary(), window->text(TextLine::NoDrawsYet));
}

void TestStartup::existingDatabaseIsKept()
{
    // Two records make 64 bytes, so each record is 32 bytes. The unchanged size after start-up
    // shows the file was neither replaced by an empty one nor extended.
    const QString database = writeDatabase(
        dir_->path(), {makeDraw(QDate(2020, 1, 4), {1, 2, 3, 4, 5, 6}, 7),
                       makeDraw(QDate(2020, 1, 8), {8, 9, 10, 11, 12, 13}, 14)});
    QVERIFY(!database.isEmpty());
    auto window = startWindow();
    QCOMPARE(QFileInfo(database).size(), 64);
}

void TestStartup::unwritableHomeIsReported()
{
    // A regular file where the folder should be: the database cannot be created.
    QFile blocker(dir_->filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The home folder is a path through a regular file, so nothing can be created under it.
    auto window = makeWindow(blocker.fileName() + QLatin1Char('/'));
    window->FormShow();
    QVERIFY(!dialogs_.messages.isEmpty());
    QVERIFY(window->session().ratingOn); // start-up went on
}

void TestStartup::damagedRecordsAreCountedOnce_data()
{
    QTest::addColumn<QList<Draw>>("damaged"); // stored after two sound draws
    QTest::addColumn<QString>("said");

    // Every byte of the Draw is set to the same value. Whatever its fields then hold, the row
    // expects one damaged record.
    Draw bytes;
    std::memset(static_cast<void*>(&bytes), 0xF5, sizeof bytes); // random bytes, say
    // Each of these four differs from a sound draw in the one value its name gives; noDay has a
    // NaN day.
    Draw numberOutOfRange = makeDraw(QDate(2020, 2, 1), {3, 11, 17, 25, 38, 245}, 0);
    Draw bonusOutOfRange = makeDraw(QDate(2020, 2, 5), {3, 11, 17, 25, 38, 44}, 50);
    Draw superOutOfRange = makeDraw(QDate(2020, 2, 8), {3, 11, 17, 25, 38, 44}, 0, 10);
    Draw noDay = makeDraw(QDate(2020, 2, 12), {3, 11, 17, 25, 38, 44}, 0);
    noDay.datum = std::nan("");

    // An empty message means the panel must not mention damage at all.
    QTest::newRow("none") << QList<Draw>{} << QString();
    QTest::newRow("random bytes")
        << QList<Draw>{bytes} << "1 Datensatz von „ZahlenOB.dat“ ist beschädigt und wird übersprungen.";
    // The count picks the message form: one record gives "1 Datensatz … ist", and four give "4
    // Datensätze … sind".
    QTest::newRow("each value out of range")
        << QList<Draw>{numberOutOfRange, bonusOutOfRange, superOutOfRange, noDay}
        << "4 Datensätze von „ZahlenOB.dat“ sind beschädigt und werden übersprungen.";
}

void TestStartup::damagedRecordsAreCountedOnce()
{
    QFETCH(QList<Draw>, damaged);
    QFETCH(QString, said);

    // Two sound draws come first, so the damaged records follow valid ones in the file.
    std::vector<Draw> draws{makeDraw(QDate(2020, 1, 4), {1, 2, 3, 4, 5, 6}, 7, 3),
                            makeDraw(QDate(2020, 1, 8), {8, 9, 10, 11, 12, 13}, 0, 9)};
    draws.insert(draws.end(), damaged.begin(), damaged.end());
    const QString database = writeDatabase(dir_->path(), draws);
    QFile file(database);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    auto window = startWindow();
    if (said.isEmpty())
        QVERIFY2(!window->statusPanel(0).contains(QStringLiteral("beschädigt")),
                 qPrintable(window->statusPanel(0)));
    else
        QCOMPARE(window->statusPanel(0), said);
    // Said once: a later rating with the same file leaves the panel to others.
    window->setStatusPanel(0, QString());
    window->SpeedButton5Click();
    QCOMPARE(window->statusPanel(0), QString());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QVERIFY(dialogs_.messages.isEmpty());
}

void TestStartup::dayStoredTwiceIsSaidOnce()
{
    const QString database = writeDatabase(
        dir_->path(), {makeDraw(QDate(2026, 8, 1), {1, 2, 3, 4, 5, 6}, 0, 3),
                       makeDraw(QDate(2026, 8, 5), {8, 9, 10, 11, 12, 13}, 0, 9),
                       makeDraw(QDate(2026, 8, 5), {8, 9, 10, 11, 12, 14}, 0, 9)});
    QVERIFY(!database.isEmpty());
    auto window = startWindow();
    // The doubled day is reported in one dialog at start-up. After another rating there is still
    // one dialog, and the file keeps all three records (96 bytes), so the duplicate is not
    // removed.
    QCOMPARE(dialogs_.messages.size(), 1);
    QVERIFY2(dialogs_.messages.first().startsWith(QStringLiteral("Die Datenbank enthält den 05.08.2026 zweimal.")),
             qPrintable(dialogs_.messages.first()));
    window->SpeedButton5Click();
    QCOMPARE(dialogs_.messages.size(), 1);
    QCOMPARE(QFileInfo(database).size(), 96);
}

void TestStartup::hugeDatabaseIsLeftUnread()
{
    // A sparse file: 1 TiB to every reader, no room on the disk.
    const QString database = dir_->filePath(QStringLiteral("ZahlenOB.dat"));
    QFile file(database);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(qint64(1) << 40));
    file.close();

    auto window = startWindow();
    QVERIFY(window->session().ratingOn); // the start-up went on
    QCOMPARE(dialogs_.messages.size(), 1);
    for (const QString& message : std::as_const(dialogs_.messages))
        QVERIFY2(message.startsWith(QStringLiteral("Die Datenbank „%1“ ist 1048576 MiB groß")
                                        .arg(QDir::toNativeSeparators(database))),
                 qPrintable(message));
    QCOMPARE(QFileInfo(database).size(), qint64(1) << 40);
    // Entering a draw writes nothing either.
    window->BitBtn8Click();
    QCOMPARE(QFileInfo(database).size(), qint64(1) << 40);
}

void TestStartup::readOnlyProgramFolderDatabaseIsCopied()
{
    // The program folder holds the draws; the window writes into a folder of
    // its own, as it does when the program folder cannot be written.
    const std::vector<Draw> draws{makeDraw(QDate(2020, 1, 4), {1, 2, 3, 4, 5, 6}, 7),
                                  makeDraw(QDate(2020, 1, 8), {8, 9, 10, 11, 12, 13}, 14)};
    const QString delivered = writeDatabase(programDir_, draws);
    // Only the owner and group may read the file; nobody may write it.
    QVERIFY(QFile::setPermissions(delivered, QFile::ReadOwner | QFile::ReadGroup));
    const QString user = dir_->filePath(QStringLiteral("user")) + QLatin1Char('/');
    QVERIFY(QDir().mkpath(user));

    auto window = makeWindow(user);
    window->FormShow();

    QCOMPARE(window->databasePath(), user + QStringLiteral("ZahlenOB.dat"));
    // A count of 2 means both draws were copied; drawDate equals the later draw's day.
    QCOMPARE(DrawFile(window->databasePath()).recordCount(), 2);
    QVERIFY(QFileInfo(window->databasePath()).isWritable());
    QCOMPARE(window->session().drawDate, draws[1].datum); // the latest copied draw is shown
    QVERIFY2(window->statusPanel(0).contains(QDir::toNativeSeparators(delivered)),
             qPrintable(window->statusPanel(0)));
    // No file named like the database with "~" appended remains beside the copy.
    QVERIFY(!QFileInfo::exists(window->databasePath() + QLatin1Char('~')));
    QVERIFY(dialogs_.messages.isEmpty());
    window.reset();

    // The copy is the database from now on: it is neither copied nor announced again.
    QVERIFY(DrawFile(user + QStringLiteral("ZahlenOB.dat")).append({makeDraw(QDate(2020, 1, 11), {1, 2, 3, 4, 5, 7}, 8)}).isEmpty());
    auto second = makeWindow(user);
    second->FormShow();
    QCOMPARE(DrawFile(second->databasePath()).recordCount(), 3);
    QVERIFY2(!second->statusPanel(0).contains(QDir::toNativeSeparators(delivered)),
             qPrintable(second->statusPanel(0)));
}

void TestStartup::copyOnAFullDiskLeavesNoPartialDatabase()
{
    const QString delivered = writeDatabase(programDir_, {makeDraw(QDate(2020, 1, 4), {1, 2, 3, 4, 5, 6}, 7)});
    const QString user = dir_->filePath(QStringLiteral("user")) + QLatin1Char('/');
    QVERIFY(QDir().mkpath(user));

    auto window = makeWindow(user);
    {
        // The limit of 0 is held only while this block runs. Any write that grows a file then
        // fails with EFBIG, and the message must contain that error's text along with the
        // delivered path.
        const FileSizeLimit full(0);
        window->FormShow();
    }
    QCOMPARE(dialogs_.messages.size(), 1);
    const QString message = dialogs_.messages.first();
    QVERIFY2(message.contains(QDir::toNativeSeparators(delivered)) && message.contains(QString::fromLocal8Bit(std::strerror(EFBIG))),
             qPrintable(message));
    // The empty database the start-up then makes, and nothing half copied.
    QCOMPARE(QDir(user).entryList(QDir::Files | QDir::Hidden), QStringList{"ZahlenOB.dat"});
    QCOMPARE(QFileInfo(user + QStringLiteral("ZahlenOB.dat")).size(), 0);
}

void TestStartup::closeWritesEveryValueAndNextStartRestoresThem()
{
    {
        // UpDown19 has no control, so 77 survives the close only if the save carries the stored
        // value along.
        SettingsStore store(settingsPath_);
        store.writeInt(QStringLiteral("UpDown19"), 77);
        store.sync();
    }
    auto first = startWindow();
    QMap<QString, QString> cells;
    int n = 0;
    for (int i = 1; i <= 79; ++i) {
        if (i <= 36 || (i >= 43 && i <= 54) || i >= 56) {
            auto* cell = control<QLineEdit>(*first, QStringLiteral("Edit%1").arg(i));
            // ++n % 49 + 1 runs 2, 3, …, 49, 1, 2, …, so each cell holds a number from 1 to 49.
            cell->setText(QString::number(++n % 49 + 1));
            cells[cell->objectName()] = cell->text();
        }
    }
    QCOMPARE(cells.size(), 72);
    QMap<QString, int> positions;
    for (int i : kUpDowns) {
        auto* spin = control<UpDown>(*first, QStringLiteral("UpDown%1").arg(i));
        // Each spin field is moved to a position it did not have, so a value that is not restored
        // shows up as a difference.
        spin->setPosition(otherPosition(spin));
        positions[spin->objectName()] = spin->position();
    }
    QMap<QString, bool> boxes;
    for (int i : kCheckBoxes) {
        auto* box = control<QCheckBox>(*first, QStringLiteral("CheckBox%1").arg(i));
        // Each box is flipped except CheckBox16, which is forced on. weekdayBoxes shows that two
        // cleared weekday boxes come back checked, which would hide a lost value.
        box->setChecked(i == 16 || !box->isChecked()); // one weekday box must stay on
        boxes[box->objectName()] = box->isChecked();
    }
    auto* radio1 = control<RadioGroup>(*first, QStringLiteral("RadioGroup1"));
    auto* radio2 = control<RadioGroup>(*first, QStringLiteral("RadioGroup2"));
    radio1->setItemIndex(1);
    radio2->setItemIndex(0);
    control<QDateEdit>(*first, QStringLiteral("DateTimePicker2"))->setDate(QDate(2020, 2, 29));
    control<QLineEdit>(*first, QStringLiteral("Edit81"))->setText(QStringLiteral("0,75"));
    control<QLineEdit>(*first, QStringLiteral("Edit82"))->setText(QStringLiteral("1,50"));
    control<QLineEdit>(*first, QStringLiteral("URLEdit"))->setText(QStringLiteral("http://a/b"));
    control<QLineEdit>(*first, QStringLiteral("ProxyHostEdit"))->setText(QStringLiteral("proxy.lan"));
    control<QLineEdit>(*first, QStringLiteral("ProxyPortEdit"))->setText(QStringLiteral("3128"));
    first->resize(first->width() + 40, first->height() + 30);
    const QSize size = first->size();
    // 9 is kept across starts even though no language has it (see
    // unknownLanguageLeavesGermanTexts).
    first->Sprache = 9;
    first->session().ticket.number = QStringLiteral("1234567");
    first->Land = 5;
    first->session().ticket.newTicket = 1;
    first->session().ticket.spiel77 = 1;
    first->session().ticket.super6 = 1;
    first->session().ticket.gluecksSpirale = 1;
    first->session().ticket.days = 2;
    first->session().ticket.weeks = 0;
    first->session().ticket.firstDate = DateSerial::fromDate(QDate(2021, 3, 6));
    first->TippTop = 3;
    first->TippLeft = 4;
    // close() runs the save sequence into settingsPath_.
    first->close();

    {
        const SettingsStore stored(settingsPath_);
        for (const QString& name : saveList())
            QVERIFY2(stored.contains(name), qPrintable(name));
        // Values without a control in this window are carried, not reset.
        QCOMPARE(stored.readInt(QStringLiteral("UpDown19")).value, 77);
    }

    // The second window's start-up reads only what the first window's close wrote.
    auto next = startWindow();
    for (auto it = cells.cbegin(); it != cells.cend(); ++it)
        QCOMPARE(control<QLineEdit>(*next, it.key())->text(), it.value());
    for (auto it = positions.cbegin(); it != positions.cend(); ++it)
        QCOMPARE(control<UpDown>(*next, it.key())->position(), it.value());
    for (auto it = boxes.cbegin(); it != boxes.cend(); ++it)
        QCOMPARE(control<QCheckBox>(*next, it.key())->isChecked(), it.value());
    QCOMPARE(control<RadioGroup>(*next, QStringLiteral("RadioGroup1"))->itemIndex(), 1);
    QCOMPARE(control<RadioGroup>(*next, QStringLiteral("RadioGroup2"))->itemIndex(), 0);
    QCOMPARE(control<QDateEdit>(*next, QStringLiteral("DateTimePicker2"))->date(), QDate(2020, 2, 29));
    QCOMPARE(control<QLineEdit>(*next, QStringLiteral("Edit81"))->text(), QStringLiteral("0,75"));
    QCOMPARE(control<QLineEdit>(*next, QStringLiteral("Edit82"))->text(), QStringLiteral("1,50"));
    QCOMPARE(control<QLineEdit>(*next, QStringLiteral("URLEdit"))->text(), QStringLiteral("http://a/b"));
    QCOMPARE(control<QLineEdit>(*next, QStringLiteral("ProxyHostEdit"))->text(), QStringLiteral("proxy.lan"));
    QCOMPARE(control<QLineEdit>(*next, QStringLiteral("ProxyPortEdit"))->text(), QStringLiteral("3128"));
    QCOMPARE(next->size(), size);
    QCOMPARE(next->Sprache, 9);
    QCOMPARE(next->session().ticket.number, QStringLiteral("1234567"));
    QCOMPARE(next->Land, 5);
    QCOMPARE(next->session().ticket.newTicket, 1);
    QCOMPARE(next->session().ticket.spiel77, 1);
    QCOMPARE(next->session().ticket.super6, 1);
    QCOMPARE(next->session().ticket.gluecksSpirale, 1);
    QCOMPARE(next->session().ticket.days, 2);
    QCOMPARE(next->session().ticket.weeks, 0);
    QCOMPARE(next->session().ticket.firstDate, DateSerial::fromDate(QDate(2021, 3, 6)));
    // The ticket panel shows the restored ticket.
    QCOMPARE(control<QLineEdit>(*next, QStringLiteral("LosnummerEdit"))->text(), QStringLiteral("1234567"));
    QVERIFY(control<QCheckBox>(*next, QStringLiteral("Spiel77Box"))->isChecked());
    QVERIFY(control<QCheckBox>(*next, QStringLiteral("Super6Box"))->isChecked());
    QVERIFY(control<QCheckBox>(*next, QStringLiteral("WednesdayBox"))->isChecked());
    QVERIFY(!control<QCheckBox>(*next, QStringLiteral("SaturdayBox"))->isChecked());
    QCOMPARE(control<QDateEdit>(*next, QStringLiteral("TicketFirstDate"))->date(), QDate(2021, 3, 6));
    QCOMPARE(control<QComboBox>(*next, QStringLiteral("TicketWeeks"))->currentIndex(), 5);
    QCOMPARE(next->TippTop, 3);
    QCOMPARE(next->TippLeft, 4);
    // runLimit is derived again from the restored UpDown7 position.
    QCOMPARE(next->session().runLimit, positions.value(QStringLiteral("UpDown7")) * 1000);
}

// A save of a window started from the recorded file, written before the
// settings were declared in one table. Every value in it differs from the
// design state, so a value the start-up fails to restore, or the save fails
// to write, changes the file.
void TestStartup::saveWritesTheRecordedFileAndLoadRestoresIt()
{
    const QString recorded = qEnvironmentVariable("NUMERANT_SOURCE_DIR")
                             + QStringLiteral("/tests/app/data/saved-settings.ini");
    const QByteArray expected = readBytes(recorded);
    // An empty result means the recorded file is missing or empty; the check then names its path.
    QVERIFY2(!expected.isEmpty(), qPrintable(recorded));
    QVERIFY(writeBytes(settingsPath_, expected));

    auto window = startWindow();
    // The save must write every value from the window, not carry the file's.
    QVERIFY(QFile::remove(settingsPath_));
    window->close();
    // Comparing lists of lines makes a failure report the index of the first line that differs.
    QCOMPARE(readBytes(settingsPath_).split('\n'), expected.split('\n'));
    window.reset();

    // Second pass: with no settings file, start-up keeps design values and the close writes them,
    // giving a design file to compare each recorded key against.
    QVERIFY(QFile::remove(settingsPath_));
    startWindow()->close();
    const QSettings design(settingsPath_, QSettings::IniFormat);
    const QSettings restored(recorded, QSettings::IniFormat);
    // 152 names plus one key, so 153 keys.
    QCOMPARE(restored.allKeys().size(), saveList().size() + 1); // and ServiceUrlEdit
    for (const QString& key : restored.allKeys()) {
        if (key == u"Chekcbox33" || key == u"UpDown19")
            continue; // no control: carried, or 0 on a first save
        if (key == u"Chekcbox16")
            continue; // on, as designed: one weekday must stay on
        QVERIFY2(design.value(key) != restored.value(key), qPrintable(key));
    }
}

// stored: "days:N" for today + N, "none", "text", "short", "nan".
void TestStartup::startDateRule_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QDate>("expected");

    const QDate today = QDate::currentDate();
    QTest::newRow("absent: design date") << "none" << kDesignStartDate;
    // Offsets from −6 to +365 days all give kEarliestDate, while −7 and −8 keep the stored day.
    // The line between them lies between six and seven days before today.
    QTest::newRow("yesterday: earliest") << "days:-1" << kEarliestDate;
    QTest::newRow("today: earliest") << "days:0" << kEarliestDate;
    QTest::newRow("next year: earliest") << "days:365" << kEarliestDate;
    QTest::newRow("six days ago: earliest") << "days:-6" << kEarliestDate;
    QTest::newRow("seven days ago stays") << "days:-7" << today.addDays(-7);
    QTest::newRow("eight days ago stays") << "days:-8" << today.addDays(-8);
    QTest::newRow("text: earliest") << "text" << kEarliestDate;
    QTest::newRow("four bytes: earliest") << "short" << kEarliestDate;
    QTest::newRow("not a number: earliest") << "nan" << kEarliestDate;
}

void TestStartup::startDateRule()
{
    QFETCH(QString, stored);
    QFETCH(QDate, expected);
    {
        SettingsStore store(settingsPath_);
        const QString name = QStringLiteral("DateTimePicker2");
        // "days:-7" gives mid(5) = "-7", so the stored serial is today's minus 7. "none" and
        // "short" write nothing here.
        if (stored.startsWith(QLatin1String("days:")))
            store.writeDate(name, DateSerial::today() + stored.mid(5).toInt());
        else if (stored == QLatin1String("text"))
            store.writeString(name, QStringLiteral("07.10.2015"));
        else if (stored == QLatin1String("nan"))
            store.writeDate(name, std::numeric_limits<double>::quiet_NaN());
        store.sync();
    }
    // The four-byte value is written through QSettings only after the store is synced and
    // destroyed, so nothing from the store follows it.
    if (stored == QLatin1String("short"))
        QSettings(settingsPath_, QSettings::IniFormat)
            .setValue(QStringLiteral("DateTimePicker2"), QByteArray("abcd"));

    auto window = startWindow();
    QCOMPARE(control<QDateEdit>(*window, QStringLiteral("DateTimePicker2"))->date(), expected);
    // The session's working date follows whatever date the picker ends up with.
    QCOMPARE(window->session().workingDate, DateSerial::fromDate(expected));
}

void TestStartup::weekdayBoxes_data()
{
    QTest::addColumn<bool>("stored16");
    QTest::addColumn<bool>("stored17");
    QTest::addColumn<bool>("checked16");
    QTest::addColumn<bool>("checked17");
    // If both weekday boxes are stored cleared, both are checked again. A single stored box is
    // restored as stored.
    QTest::newRow("both cleared: both checked") << false << false << true << true;
    QTest::newRow("only Saturday") << true << false << true << false;
    QTest::newRow("only Wednesday") << false << true << false << true;
}

void TestStartup::weekdayBoxes()
{
    QFETCH(bool, stored16);
    QFETCH(bool, stored17);
    QFETCH(bool, checked16);
    QFETCH(bool, checked17);
    {
        SettingsStore store(settingsPath_);
        store.writeBool(QStringLiteral("Chekcbox16"), stored16);
        store.writeBool(QStringLiteral("Chekcbox17"), stored17);
        store.sync();
    }
    auto window = startWindow();
    QCOMPARE(control<QCheckBox>(*window, QStringLiteral("CheckBox16"))->isChecked(), checked16);
    QCOMPARE(control<QCheckBox>(*window, QStringLiteral("CheckBox17"))->isChecked(), checked17);
}

void TestStartup::storedSizeFitsTheScreen_data()
{
    QTest::addColumn<int>("storedWidth");
    QTest::addColumn<int>("storedHeight");
    QTest::addColumn<bool>("fits");
    // most is the largest 32-bit int, for both dimensions or the height alone.
    const int most = std::numeric_limits<qint32>::max();
    QTest::newRow("a little larger than designed") << kDesignWidth + 40 << kDesignHeight + 30 << true;
    QTest::newRow("far beyond the screen") << 100000 << 100000 << false;
    QTest::newRow("largest number") << most << most << false;
    QTest::newRow("only the height too large") << kDesignWidth << most << false;
}

// A size beyond the screen, once stored, used to bring down every start.
void TestStartup::storedSizeFitsTheScreen()
{
    QFETCH(int, storedWidth);
    QFETCH(int, storedHeight);
    QFETCH(bool, fits);
    {
        SettingsStore store(settingsPath_);
        store.writeInt(QStringLiteral("width"), storedWidth);
        store.writeInt(QStringLiteral("height"), storedHeight);
        store.sync();
    }
    window_ = makeWindow();
    const QSize design = window_->size();
    QCOMPARE(design, QSize(kDesignWidth, kDesignHeight));
    showWindow();
    QVERIFY(window_->screen());
    const QSize available = window_->screen()->availableSize();
    // Each dimension's limit is the larger of the available screen size and the design size. On a
    // 1920×1040 screen the limit is 1920×1040; on a 500×400 screen the limit stays at the design
    // 560×460.
    const QSize limit(std::max(available.width(), design.width()), std::max(available.height(), design.height()));
    if (fits) {
        if (storedWidth > limit.width() || storedHeight > limit.height())
            QSKIP("the screen is smaller than this case needs");
        QCOMPARE(window_->size(), QSize(storedWidth, storedHeight));
    } else {
        // For example, 100000×100000 on a 1920×1040 screen gives 1920×1040. With only the height
        // too large, the width stays 560 and the height is clamped.
        QCOMPARE(window_->size(), QSize(std::min(storedWidth, limit.width()), std::min(storedHeight, limit.height())));
    }
    window_->repaint(); // painting at the restored scale must work too
}

void TestStartup::wrongTypeEndsOnlyItsGroup()
{
    auto design = makeWindow();
    // Design values are read first and the opposites are stored, so an applied value is visible as
    // a change.
    const bool box1 = control<QCheckBox>(*design, QStringLiteral("CheckBox1"))->isChecked();
    const bool box3 = control<QCheckBox>(*design, QStringLiteral("CheckBox3"))->isChecked();
    auto* spin1 = control<UpDown>(*design, QStringLiteral("UpDown1"));
    auto* spin2 = control<UpDown>(*design, QStringLiteral("UpDown2"));
    const QString cell1 = control<QLineEdit>(*design, QStringLiteral("Edit1"))->text();
    {
        SettingsStore store(settingsPath_);
        // First group: CheckBox1 applied, the broken CheckBox2 ends it.
        store.writeBool(QStringLiteral("Chekcbox1"), !box1);
        store.writeString(QStringLiteral("Chekcbox2"), QStringLiteral("kaputt"));
        store.writeBool(QStringLiteral("Chekcbox3"), !box3);
        store.writeInt(QStringLiteral("Land"), 7);
        store.writeInt(QStringLiteral("height"), design->height() + 50);
        // Next group: UpDown1 applied, UpDown2 broken, the cells not read.
        store.writeInt(QStringLiteral("UpDown1"), otherPosition(spin1));
        store.writeString(QStringLiteral("UpDown2"), QStringLiteral("zwölf"));
        store.writeString(QStringLiteral("Edit1"), QStringLiteral("17"));
        // Later groups are read as usual.
        store.writeString(QStringLiteral("Losnummer"), QStringLiteral("42"));
        store.writeString(QStringLiteral("ProxyHostEdit"), QStringLiteral("proxy.lan"));
        store.writeString(QStringLiteral("ProxyPortEdit"), QStringLiteral("8080"));
        store.sync();
    }

    auto window = startWindow();
    // CheckBox1, stored before the broken entry, is applied. CheckBox3, Land and height, stored
    // after it in the same group, keep their design values, so Land stays 1.
    QCOMPARE(control<QCheckBox>(*window, QStringLiteral("CheckBox1"))->isChecked(), !box1);
    QCOMPARE(control<QCheckBox>(*window, QStringLiteral("CheckBox3"))->isChecked(), box3);
    QCOMPARE(window->Land, 1);
    QCOMPARE(window->height(), design->height());
    // In the second group, UpDown1 is applied, while UpDown2 and Edit1 keep their design values.
    QCOMPARE(control<UpDown>(*window, QStringLiteral("UpDown1"))->position(), otherPosition(spin1));
    QCOMPARE(control<UpDown>(*window, QStringLiteral("UpDown2"))->position(), spin2->position());
    QCOMPARE(control<QLineEdit>(*window, QStringLiteral("Edit1"))->text(), cell1);
    // The ticket number and proxy fields belong to later groups and are read normally.
    QCOMPARE(window->session().ticket.number, QStringLiteral("42"));
    QCOMPARE(control<QLineEdit>(*window, QStringLiteral("ProxyHostEdit"))->text(), QStringLiteral("proxy.lan"));
    QCOMPARE(control<QLineEdit>(*window, QStringLiteral("ProxyPortEdit"))->text(), QStringLiteral("8080"));
}

void TestStartup::unguardedValuesOfWrongTypeKeepDesign()
{
    auto design = makeWindow();
    const int item1 = control<RadioGroup>(*design, QStringLiteral("RadioGroup1"))->itemIndex();
    {
        SettingsStore store(settingsPath_);
        store.writeString(QStringLiteral("RadioGroup1"), QStringLiteral("eins"));
        store.writeInt(QStringLiteral("RadioGroup2"), 0);
        store.writeDate(QStringLiteral("Losnummer"), 1.0); // binary where text belongs
        store.writeString(QStringLiteral("EINPREIS"), QStringLiteral("2,00"));
        store.sync();
    }
    auto window = startWindow();
    // RadioGroup1 keeps its design index, while RadioGroup2 takes the stored 0. Losnummer stored
    // as a date value leaves the ticket number empty. EINPREIS fills Edit82 with "2,00", although
    // its design text is "1,00".
    QCOMPARE(control<RadioGroup>(*window, QStringLiteral("RadioGroup1"))->itemIndex(), item1);
    QCOMPARE(control<RadioGroup>(*window, QStringLiteral("RadioGroup2"))->itemIndex(), 0);
    QVERIFY(window->session().ticket.number.isEmpty());
    QCOMPARE(control<QLineEdit>(*window, QStringLiteral("Edit82"))->text(), QStringLiteral("2,00"));
}

void TestStartup::olderBooleanNeuerScheinReadsAsOne()
{
    QFile file(settingsPath_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A raw INI file holds "true" where the ticket flag is now stored as an integer; it is read as
    // 1.
    file.write("[General]\nNeuerSchein=true\n");
    file.close();
    auto window = startWindow();
    QCOMPARE(window->session().ticket.newTicket, 1);
}

void TestStartup::unknownLanguageLeavesGermanTexts()
{
    {
        SettingsStore store(settingsPath_);
        store.writeInt(QStringLiteral("Sprache"), 9);
        store.sync();
    }
    auto window = startWindow();
    QCOMPARE(window->Sprache, 9);
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    QVERIFY(tabs);
    // Tabs 0 and 4 keep their German captions.
    QCOMPARE(tabs->tabText(0), QStringLiteral("Lottotipp"));
    QCOMPARE(tabs->tabText(4), QStringLiteral("Internet-Optionen"));
    QVERIFY(dialogs_.messages.isEmpty());
}

void TestStartup::closeBeforeStartUpKeepsStoredSettings()
{
    {
        SettingsStore store(settingsPath_);
        store.writeInt(QStringLiteral("Sprache"), 3);
        store.writeString(QStringLiteral("Edit1"), QStringLiteral("17"));
        store.sync();
    }
    // The window is closed without FormShow. The stored values remain afterwards, so a close
    // before start-up does not write design values over them.
    makeWindow()->close();
    const SettingsStore stored(settingsPath_);
    QCOMPARE(stored.readInt(QStringLiteral("Sprache")).value, 3);
    QCOMPARE(stored.readString(QStringLiteral("Edit1")).value, QStringLiteral("17"));
}

void TestStartup::startUpRunsOnce()
{
    auto window = startWindow();
    auto* cell = control<QLineEdit>(*window, QStringLiteral("Edit1"));
    // Edit1 is changed after start-up. A real show event and a second FormShow follow, and the
    // cell keeps "23", so neither of them loaded the settings again.
    cell->setText(QStringLiteral("23"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();
    window->FormShow();
    QCOMPARE(cell->text(), QStringLiteral("23"));
}

// A pipe in place of the settings file used to block the start for good,
// with the window black and deaf to SIGTERM.
void TestStartup::settingsPipeIsNeitherReadNorWritten()
{
    // Any existing settings file is removed first, because mkfifo fails if the path already
    // exists.
    QVERIFY(QFile::remove(settingsPath_) || !QFileInfo::exists(settingsPath_));
    QVERIFY(::mkfifo(QFile::encodeName(settingsPath_).constData(), 0600) == 0);
    // The guard is given the pipe's path and ten seconds. finish() returning true means the pipe
    // was opened, which the check below treats as a failure.
    PipeUnblocker guard(settingsPath_, std::chrono::seconds(10));

    auto window = startWindow();
    // The pipe was not read, so the design values hold: Sprache 0 and no ticket number.
    QCOMPARE(window->Sprache, 0);
    QVERIFY(window->session().ticket.number.isEmpty());
    // An edit is made before the close, so the save has something to write and must still leave
    // the pipe alone.
    control<QLineEdit>(*window, QStringLiteral("Edit1"))->setText(QStringLiteral("17"));
    window->close();
    QVERIFY2(!guard.finish(), "the settings were opened although they are a pipe");

    // Exactly one message is shown, and its error names the path. The FIFO is still there and was
    // not replaced by a regular file.
    QCOMPARE(dialogs_.messages.size(), 1);
    QVERIFY2(dialogs_.errors.value(0).contains(settingsPath_), qPrintable(dialogs_.messages.first()));
    QVERIFY(QFileInfo(settingsPath_).exists() && !QFileInfo(settingsPath_).isFile());
}

void TestStartup::hugeSettingsFileIsNeitherReadNorWritten()
{
    // 2 << 20 = 2097152 bytes of ';' follow the header, which is over the 1 MiB limit named in the
    // message. The Sprache=1 in the header must not be read, so Sprache stays 0.
    const QByteArray content = "[General]\nSprache=1\n" + QByteArray(2 << 20, ';');
    QVERIFY(writeBytes(settingsPath_, content));

    auto window = startWindow();
    QCOMPARE(window->Sprache, 0);
    window->close();
    QCOMPARE(dialogs_.messages.size(), 1);
    QCOMPARE(dialogs_.errors.value(0),
             QStringLiteral("Die Einstellungsdatei „%1“ kann nicht verwendet werden: sie ist größer als 1 MiB. "
                            "Das Programm startet mit den Grundeinstellungen und schreibt nichts hinein.")
                 .arg(QDir::toNativeSeparators(settingsPath_)));
    // The file's bytes are unchanged, so the close wrote nothing into it.
    QCOMPARE(readBytes(settingsPath_), content);
}

void TestStartup::terminationSignalSavesSettings_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void TestStartup::terminationSignalSavesSettings()
{
    QFETCH(int, signalNumber);
    // The window is shown and exposed, so the close caused by the signal acts on a visible window;
    // isVisible is checked afterwards.
    auto window = startWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    control<QLineEdit>(*window, QStringLiteral("Edit1"))->setText(QStringLiteral("31"));

    SignalCloser closer(window.get());
    QVERIFY(closer.isInstalled());
    QSignalSpy closed(&closer, &SignalCloser::closedOnSignal);
    // std::raise delivers the signal to this process. QTRY_COMPARE runs the event loop until
    // closedOnSignal arrives or its default timeout ends.
    std::raise(signalNumber);
    QTRY_COMPARE(closed.count(), 1);
    // The signal's argument carries the number of the signal that caused the close.
    QCOMPARE(closed.first().first().toInt(), signalNumber);
    QVERIFY(!window->isVisible());

    // The value typed before the signal is in the settings file, so the close caused by the signal
    // ran the save.
    const SettingsStore stored(settingsPath_);
    QCOMPARE(stored.readString(QStringLiteral("Edit1")).value, QStringLiteral("31"));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
