/*
 * Drives the draws window through its buttons and checks what it shows, how it rates the tips and
 * which bytes end up in the database file. Each test writes a list of draws as the database,
 * builds and shows the window through WindowFixture, sets session fields or page controls, then
 * clicks a named button. It checks the session, the labels, the queued dialog answers and
 * messages, and the raw file. Dialogs and yes/no questions are answered by handlers queued in
 * dialogs_ before the click, so every queue must be filled before the button is pressed.
 */
#include "app/dialogs/TForm3.h"
#include "app/pages/DatenbankPage.h"
#include "app/pages/DiagrammPage.h"
#include "app/pages/LottotippPage.h"
#include "app/pages/TipBoard.h"
#include "draws/DateSerial.h"
#include "draws/DrawFile.h"
#include "draws/DrawText.h"
#include "platform/UpDown.h"

#include "WindowFixture.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

#include <map>

namespace {

// Encodes one draw into a 32-byte record, the unit the file comparisons are built from; expected
// file contents are these records joined in file order.
QByteArray recordBytes(const Draw& draw)
{
    QByteArray bytes(32, '\0');
    encodeDraw(draw, bytes.data());
    return bytes;
}

// Yields an empty array when the file cannot be opened, so a missing database compares equal to an
// empty one.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A draw whose hidden fields are all set, so a rewrite that loses or shifts
// any byte shows in a comparison of the file.
Draw fullDraw(const QDate& date, const std::array<int, 6>& numbers, int bonus, int seed)
{
    // The fourth makeDraw argument gets the last digit of seed. With seed 3 the spiel77 digits run
    // 3, 4, 5, …, the super6 digits run 9, 0, 1, … and the first reserve byte is 0xA3, so draws
    // made with different seeds differ in every hidden field.
    Draw draw = makeDraw(date, numbers, bonus, seed % 10);
    for (std::size_t i = 0; i < draw.spiel77.size(); ++i)
        draw.spiel77[i] = std::uint8_t((seed + int(i)) % 10);
    for (std::size_t i = 0; i < draw.super6.size(); ++i)
        draw.super6[i] = std::uint8_t((seed * 3 + int(i)) % 10);
    draw.reserve = {std::uint8_t(0xA0 + seed), 0x00, 0x7F};
    return draw;
}

// Consecutive draws on the weekdays given by letter (S Saturday, U Sunday,
// W Wednesday, T Tuesday), from January 2021 on; each has numbers of its own.
std::vector<Draw> drawsOnWeekdays(const QString& days)
{
    // Only the letters S, U, W and T are mapped; map::at throws on any other letter.
    const std::map<QChar, int> weekdays{{u'S', DateSerial::Saturday}, {u'U', DateSerial::Sunday},
                                        {u'W', DateSerial::Wednesday}, {u'T', DateSerial::Tuesday}};
    std::vector<Draw> draws;
    QDate date(2021, 1, 1);
    for (int i = 0; i < days.size(); ++i) {
        // Stepping one day before searching means two equal letters give dates a week apart
        // instead of the same day. "SWS" gives a Saturday, the Wednesday after it and the Saturday
        // after that.
        date = date.addDays(1);
        while (DateSerial::weekday(date) != weekdays.at(days.at(i)))
            date = date.addDays(1);
        // Draw i gets the numbers i+1 to i+6 and bonus 49, so each draw can be told apart by the
        // tip row set from it.
        draws.push_back(makeDraw(date, {i + 1, i + 2, i + 3, i + 4, i + 5, i + 6}, 49));
    }
    return draws;
}

// Builds the text the window is expected to show for a draw, using the short weekday names of
// index 0; firstRecord asks for the variant used for the file's first record.
QString germanLine(const Draw& draw, bool firstRecord = false)
{
    return drawLine(draw, shortWeekdayNames(0), firstRecord);
}

// Cells 1 to 6 of the row take the six numbers as text; cell 0 is left alone.
void setRow(TipBoard* board, int row, const std::array<int, 6>& numbers)
{
    for (int cell = 1; cell <= 6; ++cell)
        board->setCellText(row, cell, QString::number(numbers[std::size_t(cell - 1)]));
}

std::array<int, 6> numbersOf(const Draw& draw)
{
    std::array<int, 6> numbers{};
    for (int i = 0; i < 6; ++i)
        numbers[std::size_t(i)] = draw.number(i);
    return numbers;
}

// Types the numbers into the entry dialog and ends it with the given button.
int answerEntry(QDialog& dialog, const QDate& date, const QList<int>& typed, const char* button)
{
    dialog.show();
    dialog.findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))->setDate(date);
    for (int i = 0; i < typed.size(); ++i) {
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(i + 1));
        // Selecting first makes the typed digits replace the preset text instead of being added to
        // it.
        edit->selectAll();
        QTest::keyClicks(edit, QString::number(typed.at(i)));
        // Tab moves focus out of the field after typing, so the dialog sees the field as left
        // before the button click.
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    QTest::mouseClick(dialog.findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    // The dialog's result is passed back as the queued handler's answer.
    return dialog.result();
}

} // namespace

// Test class with one fixture per test function: init sets up the fixture and cleanup tears it
// down. The helpers below act on window_ and on the database path kept in database_.
class TestDrawsWindow : public QObject, private WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void steppingThroughALongHistoryShowsAndRatesEachDraw();
    void stepping_data();
    void stepping();
    void entry_data();
    void entry();
    void abortedEntryChangesNothing();
    void entryIntoEmptyDatabaseStartsFromToday();
    void entryShowsTheGamesTheTicketPlays();
    void impossibleEntryIsRefused_data();
    void impossibleEntryIsRefused();
    void drawWithoutBonusKeepsNone_data();
    void drawWithoutBonusKeepsNone();
    void deletion_data();
    void deletion();
    void deletionWithThePickerMovedNamesBothDates();
    void failedRewriteKeepsDatabase_data();
    void failedRewriteKeepsDatabase();
    void missingDatabaseIsReported_data();
    void missingDatabaseIsReported();

private:
    // The draws as the database, then the window on it, shown.
    void makeWindow(const std::vector<Draw>& draws);
    // Fails the test with the button's name when the button is missing.
    void click(const QString& buttonName);
    // Sets the position to one before the index and steps forward, so the draw is shown the way
    // the window shows it. Index 0 starts from position -1.
    void showDraw(int index); // by stepping forward onto it
    // Returns a placeholder naming the label when it is missing, so a comparison fails with a
    // readable value.
    QString label(const QString& name);
    QDate endDate() { return window_->datenbankPage()->endDate(); }

    // Path of the database file the fixture set up, read back after the window has written it.
    QString database_;
};

void TestDrawsWindow::init()
{
    // A failed setUp stops the test here, before any window is made.
    QVERIFY(setUp());
    database_ = databasePath();
}

void TestDrawsWindow::cleanup()
{
    tearDown();
}

// The draws are written before the window is created. Rating is switched on because several tests
// check the hits of tip row 1.
void TestDrawsWindow::makeWindow(const std::vector<Draw>& draws)
{
    QVERIFY(writeDraws(draws));
    window_ = WindowFixture::makeWindow();
    window_->session().ratingOn = true;
    window_->show();
}

void TestDrawsWindow::click(const QString& buttonName)
{
    auto* pages = window_->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    auto* button = pages->findChild<QAbstractButton*>(buttonName);
    QVERIFY2(button, qPrintable(buttonName));
    // Switches to the tab page that holds the button, so the button is on the current page when it
    // is clicked.
    for (int i = 0; i < pages->count(); ++i)
        if (pages->widget(i)->isAncestorOf(button))
            pages->setCurrentIndex(i);
    QTest::mouseClick(button, Qt::LeftButton);
}

void TestDrawsWindow::showDraw(int index)
{
    window_->session().position = index - 1;
    click(QStringLiteral("SpeedButton7"));
    QCOMPARE(window_->session().position, index);
}

QString TestDrawsWindow::label(const QString& name)
{
    auto* pages = window_->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    auto* found = pages->findChild<QLabel*>(name);
    return found ? found->text() : QStringLiteral("<no %1>").arg(name);
}

void TestDrawsWindow::steppingThroughALongHistoryShowsAndRatesEachDraw()
{
    // Wednesday and Saturday draws over fourteen years; one of them matches
    // the first tip row exactly.
    const int count = 3000;
    // The draw that matches the tip row is ten from the end, inside both the backward and the
    // forward stretch of steps, so its rating is checked more than once.
    const int matching = count - 10;
    std::vector<Draw> draws;
    QDate date(1995, 1, 4);
    // Eight number bands repeat, and none of them holds all six tip numbers, so only the replaced
    // draw can rate 6.
    for (int i = 0; i < count; ++i) {
        const int band = i % 8;
        draws.push_back(makeDraw(date, {band + 1, band + 9, band + 17, band + 25, band + 33, band + 41},
                                 i % 49 + 1, i % 10));
        // A Wednesday steps three days and any other day four, so starting from a Wednesday the
        // dates alternate Wednesday and Saturday.
        date = date.addDays(DateSerial::weekday(date) == DateSerial::Wednesday ? 3 : 4);
    }
    draws[matching] = makeDraw(DateSerial::toDate(draws[matching].datum), {2, 13, 24, 35, 46, 48}, 7, 3);
    makeWindow(draws);
    setRow(window_->tipBoard(), 1, {2, 13, 24, 35, 46, 48});
    window_->diagrammPage()->setStartDate(QDate(2001, 2, 3));
    // Starting at the latest draw, 2999, the first back step shows 2998.
    window_->session().position = count - 1;

    QList<int> expected;
    // Expected positions: 2998 down to 2979, then 2980 up to 2999, then 2999 twice more. A step
    // goes back only when the target is below the current position, so the last two entries are
    // forward clicks at the latest draw.
    for (int i = count - 2; i >= count - 21; --i)
        expected << i; // back twenty
    for (int i = count - 20; i < count; ++i)
        expected << i; // forward again to the latest ...
    expected << count - 1 << count - 1; // ... which the next step shows again

    for (int index : expected) {
        // The direction is chosen from the session's current position, which the previous click
        // moved.
        const bool back = index < window_->session().position;
        click(back ? QStringLiteral("SpeedButton6") : QStringLiteral("SpeedButton7"));
        const Draw& draw = draws[std::size_t(index)];
        QCOMPARE(window_->session().position, index);
        QCOMPARE(window_->session().drawDate, draw.datum);
        // Session numbers are stored from index 1, so session index i+1 holds draw field i for all
        // eight fields.
        for (int i = 0; i < 8; ++i)
            QCOMPARE(window_->session().numbers[std::size_t(i + 1)], int(draw.zahlen[std::size_t(i)]));
        QCOMPARE(label(QStringLiteral("Label29")), germanLine(draw));
        QCOMPARE(label(QStringLiteral("Label35")), germanLine(draw));
        QCOMPARE(label(QStringLiteral("Label13")), QStringLiteral("QS: %1").arg(draw.crossSum()));
        QCOMPARE(endDate(), DateSerial::toDate(draw.datum));
        // The diagram page's start date must survive every step unchanged as the session's working
        // date.
        QCOMPARE(window_->session().workingDate, DateSerial::fromDate(QDate(2001, 2, 3)));
        QCOMPARE(window_->tipBoard()->hitsText(1) == QLatin1String("6"), index == matching);
    }
    // The latest draw, of 2023, shows its super number and no bonus.
    QVERIFY(label(QStringLiteral("Label35")).endsWith(QLatin1String("  8  16  24  32  40  48 SZ:9")));
    QVERIFY(dialogs_.messages.isEmpty());
}

void TestDrawsWindow::stepping_data()
{
    // Each row names the draws by weekday letters, which days the checkboxes admit, the position
    // before the click, the direction, and the position that should be shown after it.
    QTest::addColumn<QString>("days");
    QTest::addColumn<bool>("saturdays");  // CheckBox16
    QTest::addColumn<bool>("wednesdays"); // CheckBox17
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("expected"); // -1: nothing shown

    QTest::newRow("previous steps back") << "SWSWS" << true << true << 3 << false << 2;
    // Stepping back from position 1 does not reach index 0 while other draws exist. The next row
    // shows index 0 when it is the only draw.
    QTest::newRow("previous at the oldest but one stays") << "SWSWS" << true << true << 1 << false << 1;
    QTest::newRow("previous shows the oldest only when it is alone") << "S" << true << true << 0 << false << 0;
    QTest::newRow("next at the latest shows it again") << "SWSWS" << true << true << 4 << true << 4;
    QTest::newRow("previous passes a Wednesday") << "SSWS" << true << false << 3 << false << 1;
    QTest::newRow("next passes a Wednesday") << "SWS" << true << false << 0 << true << 2;
    QTest::newRow("previous passes Saturday and Sunday") << "WWSUW" << false << true << 4 << false << 1;
    // With neither box checked, stepping back from the Wednesday lands on the Tuesday at index 1.
    QTest::newRow("Tuesday is never passed") << "STW" << false << false << 2 << false << 1;
    // Forward from index 1 cannot reach the excluded Wednesday at index 2, so index 1 stays shown.
    QTest::newRow("excluded latest: next lands before it") << "SSW" << true << false << 1 << true << 1;
    QTest::newRow("nothing earlier admitted: stays") << "WWWS" << true << false << 3 << false << 3;
    QTest::newRow("nothing later admitted: stays") << "SWW" << true << false << 0 << true << 0;
    QTest::newRow("no draw admitted at all") << "WWW" << true << false << 1 << false << 1;
    // With no draws, nothing may be shown, so the draw line must keep its text from before the
    // click.
    QTest::newRow("empty database") << "" << true << true << 0 << false << -1;
}

void TestDrawsWindow::stepping()
{
    QFETCH(QString, days);
    QFETCH(bool, saturdays);
    QFETCH(bool, wednesdays);
    QFETCH(int, position);
    QFETCH(bool, forward);
    QFETCH(int, expected);

    const std::vector<Draw> draws = drawsOnWeekdays(days);
    makeWindow(draws);
    window_->datenbankPage()->setSaturdays(saturdays);
    window_->datenbankPage()->setWednesdays(wednesdays);
    window_->session().position = position;
    // A marker text that can only survive if the click shows no draw.
    window_->lottotippPage()->setDrawLine(QStringLiteral("before"));
    // Tip row 1 is set to the expected draw's numbers, so a rating of 6 proves that draw was the
    // one rated.
    if (expected >= 0)
        setRow(window_->tipBoard(), 1, numbersOf(draws[std::size_t(expected)]));

    click(forward ? QStringLiteral("SpeedButton7") : QStringLiteral("SpeedButton6"));

    QVERIFY(dialogs_.messages.isEmpty());
    if (expected < 0) {
        QCOMPARE(label(QStringLiteral("Label35")), QStringLiteral("before"));
        return;
    }
    const Draw& shown = draws[std::size_t(expected)];
    QCOMPARE(window_->session().position, expected);
    QCOMPARE(window_->session().drawDate, shown.datum);
    QCOMPARE(label(QStringLiteral("Label35")), germanLine(shown));
    QCOMPARE(endDate(), DateSerial::toDate(shown.datum));
    // The tips are rated against the draw that is shown.
    QCOMPARE(window_->tipBoard()->hitsText(1), QStringLiteral("6"));
}

// Stored: an early Wednesday E and a Saturday S0 from 1985, then A (Sat),
// B (Wed), C (Sat) from 2021. The layout names the records of the file after
// the entry, N being the entered draw.
void TestDrawsWindow::entry_data()
{
    // The reference is the stored draw whose date is put into the end-date field before the entry
    // dialog opens.
    QTest::addColumn<QString>("reference"); // stored draw the end date shows
    QTest::addColumn<QDate>("date");        // typed into the dialog
    QTest::addColumn<QList<int>>("typed");  // six numbers and the bonus
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<QString>("afterNext"); // shown by the next step from the reference

    // Only the appending row keeps E in its layout; in every other row the rewritten file starts
    // at S0, or at N when N comes before S0.
    QTest::newRow("between two stored draws")
        << "A" << QDate(2021, 1, 4) << QList<int>{5, 6, 7, 8, 9, 10, 11}
        << QStringList{"S0", "A", "N", "B", "C"} << "N";
    // The date of B is entered again with unsorted numbers, so N takes B's place. Sorting the six
    // gives 1, 3, 9, 17, 22, 40, and 33 becomes the bonus.
    QTest::newRow("same date replaces, numbers sorted")
        << "B" << QDate(2021, 1, 6) << QList<int>{40, 3, 17, 9, 22, 1, 33}
        << QStringList{"S0", "A", "N", "C"} << "C";
    QTest::newRow("after the latest appends")
        << "C" << QDate(2021, 1, 13) << QList<int>{40, 3, 17, 9, 22, 1, 33}
        << QStringList{"E", "S0", "A", "B", "C", "N"} << "N";
    // The next step from C stays on C because C is still the latest draw.
    QTest::newRow("before the oldest")
        << "C" << QDate(1980, 1, 5) << QList<int>{1, 2, 3, 4, 5, 6, 7}
        << QStringList{"N", "S0", "A", "B", "C"} << "C";
}

void TestDrawsWindow::entry()
{
    QFETCH(QString, reference);
    QFETCH(QDate, date);
    QFETCH(QList<int>, typed);
    QFETCH(QStringList, layout);
    QFETCH(QString, afterNext);

    std::map<QString, Draw> stored{
        {QStringLiteral("E"), fullDraw(QDate(1985, 5, 1), {2, 4, 6, 8, 10, 12}, 14, 1)},
        {QStringLiteral("S0"), fullDraw(QDate(1985, 5, 4), {3, 5, 7, 9, 11, 13}, 15, 2)},
        {QStringLiteral("A"), fullDraw(QDate(2021, 1, 2), {11, 12, 13, 14, 15, 16}, 17, 3)},
        {QStringLiteral("B"), fullDraw(QDate(2021, 1, 6), {21, 22, 23, 24, 25, 26}, 27, 4)},
        {QStringLiteral("C"), fullDraw(QDate(2021, 1, 9), {31, 32, 33, 34, 35, 36}, 37, 5)},
    };
    // Stored in date order, since the layout strings list the records in file order.
    makeWindow({stored["E"], stored["S0"], stored["A"], stored["B"], stored["C"]});
    const Draw ref = stored[reference];
    window_->datenbankPage()->setEndDate(DateSerial::toDate(ref.datum));

    Draw presetSeen;
    // The handler records the draw the dialog was preset with before typing over it, then confirms
    // with BitBtn2.
    dialogs_.dialogAnswers.enqueue([&](QDialog& dialog) {
        presetSeen = static_cast<TForm3&>(dialog).draw();
        return answerEntry(dialog, date, typed, "BitBtn2");
    });
    click(QStringLiteral("BitBtn8"));
    // An empty queue proves the dialog was opened and the handler consumed.
    QVERIFY(dialogs_.dialogAnswers.isEmpty());
    QVERIFY(dialogs_.messages.isEmpty());
    // The preset comes from the draw shown by the end date, not from the latest one.
    QCOMPARE(presetSeen.datum, ref.datum);
    QCOMPARE(presetSeen.zahlen, ref.zahlen);

    // The entry keeps the reference draw's hidden values: super number
    // (unless its date had none), game digits and reserved bytes.
    Draw entered = ref;
    entered.datum = DateSerial::fromDate(date);
    // Only the row dated before the oldest draw reaches this cutoff, and that entry is expected
    // with index 7 set to 0.
    if (date < QDate(1991, 12, 7))
        entered.zahlen[7] = 0;
    QList<int> sorted = typed.mid(0, 6);
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 6; ++i)
        entered.zahlen[std::size_t(i)] = std::uint8_t(sorted.at(i));
    // Index 6 takes the seventh typed value, which is left out of the sort.
    entered.zahlen[6] = std::uint8_t(typed.at(6));
    stored[QStringLiteral("N")] = entered;

    QByteArray expectedBytes;
    for (const QString& name : layout)
        expectedBytes += recordBytes(stored[name]);
    QCOMPARE(fileBytes(database_), expectedBytes);

    // The reference draw stays current; the entry is reached by stepping.
    QCOMPARE(endDate(), DateSerial::toDate(ref.datum));
    QCOMPARE(window_->session().drawDate, ref.datum);
    // Stepping forward from the reference shows afterNext, which checks that the new draw is
    // placed where the window can step onto it.
    click(QStringLiteral("SpeedButton7"));
    QCOMPARE(label(QStringLiteral("Label35")), germanLine(stored[afterNext]));
}

void TestDrawsWindow::abortedEntryChangesNothing()
{
    const std::vector<Draw> draws = drawsOnWeekdays(QStringLiteral("SWS"));
    makeWindow(draws);
    const QByteArray before = fileBytes(database_);
    window_->datenbankPage()->setEndDate(DateSerial::toDate(draws[1].datum));
    dialogs_.dialogAnswers.enqueue([&](QDialog& dialog) {
        // BitBtn1 closes the dialog without storing; the file must match its earlier bytes and no
        // file with a trailing ~ may be left beside it.
        return answerEntry(dialog, QDate(2021, 1, 5), {1, 2, 3, 4, 5, 6, 7}, "BitBtn1");
    });
    click(QStringLiteral("BitBtn8"));
    QVERIFY(dialogs_.dialogAnswers.isEmpty());
    QCOMPARE(fileBytes(database_), before);
    QVERIFY(!QFile::exists(database_ + QLatin1Char('~')));
    QVERIFY(dialogs_.messages.isEmpty());
    QCOMPARE(endDate(), DateSerial::toDate(draws[1].datum));
}

void TestDrawsWindow::entryIntoEmptyDatabaseStartsFromToday()
{
    // An empty database, so the dialog has no draw to preset from.
    makeWindow({});
    QDate presetDate;
    QList<int> presetPositions;
    QStringList presetDigits;
    dialogs_.dialogAnswers.enqueue([&](QDialog& dialog) {
        presetDate = dialog.findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))->date();
        // UpDown1 to UpDown8 hold the preset positions, and S77_1–7 and SS_1–6 hold the thirteen
        // game digit fields.
        for (int i = 1; i <= 8; ++i)
            presetPositions << dialog.findChild<UpDown*>(QStringLiteral("UpDown%1").arg(i))->position();
        for (int i = 1; i <= 7; ++i)
            presetDigits << dialog.findChild<QLineEdit*>(QStringLiteral("S77_%1").arg(i))->text();
        for (int i = 1; i <= 6; ++i)
            presetDigits << dialog.findChild<QLineEdit*>(QStringLiteral("SS_%1").arg(i))->text();
        // Only six values are typed, so Edit7 keeps its preset and the stored draw takes 49 at
        // index 6 and 9 at index 7 from the UpDown presets.
        return answerEntry(dialog, presetDate, {4, 8, 15, 16, 23, 42}, "BitBtn2");
    });
    click(QStringLiteral("BitBtn8"));

    QCOMPARE(presetDate, QDate::currentDate());
    QCOMPARE(presetPositions, (QList<int>{49, 49, 49, 49, 49, 49, 49, 9}));
    QCOMPARE(presetDigits, QStringList(13, QString())); // no made-up game number
    QVERIFY(dialogs_.messages.isEmpty());

    const auto stored = DrawFile(database_).readAll();
    QVERIFY(stored);
    QCOMPARE(stored->size(), std::size_t(1));
    const Draw& draw = stored->front();
    QCOMPARE(draw.datum, DateSerial::today());
    const std::array<std::uint8_t, 8> numbers{4, 8, 15, 16, 23, 42, 49, 9};
    QCOMPARE(draw.zahlen, numbers);
    QCOMPARE(window_->session().drawDate, DateSerial::today());
}

void TestDrawsWindow::impossibleEntryIsRefused_data()
{
    QTest::addColumn<QList<int>>("typed"); // six numbers and the bonus
    QTest::addColumn<QString>("named");    // the number the message names

    // Each row is refused. The message must name the offending number as a whole word, which the
    // word boundaries in the expression below ensure, so 5 does not match inside 15.
    QTest::newRow("six times 49") << QList<int>{49, 49, 49, 49, 49, 49, 0} << "49";
    QTest::newRow("one number twice") << QList<int>{2, 4, 5, 5, 6, 7, 0} << "5";
    QTest::newRow("bonus among the numbers") << QList<int>{1, 2, 3, 4, 5, 6, 3} << "3";
}

void TestDrawsWindow::impossibleEntryIsRefused()
{
    QFETCH(QList<int>, typed);
    QFETCH(QString, named);

    makeWindow(drawsOnWeekdays(QStringLiteral("SWS")));
    const QByteArray before = fileBytes(database_);
    bool stillOpen = false;
    dialogs_.dialogAnswers.enqueue([&](QDialog& dialog) {
        const int result = answerEntry(dialog, QDate(2021, 1, 12), typed, "BitBtn2");
        // A refused entry leaves the dialog open. The handler records that and hides the dialog
        // itself before returning its result.
        stillOpen = dialog.isVisible();
        dialog.hide();
        return result;
    });

    click(QStringLiteral("BitBtn8"));

    QVERIFY(stillOpen);
    // Exactly one error message, and the file bytes stay as they were.
    QCOMPARE(dialogs_.errors.size(), 1);
    const QRegularExpression number(QStringLiteral("\\b%1\\b").arg(named));
    QVERIFY2(dialogs_.errors.first().contains(number), qPrintable(dialogs_.errors.first()));
    QCOMPARE(fileBytes(database_), before);
}

void TestDrawsWindow::drawWithoutBonusKeepsNone_data()
{
    // Value -1 leaves Edit7 untyped, so the stored bonus comes from the preset alone.
    QTest::addColumn<int>("typedBonus"); // -1: left as preset
    QTest::addColumn<int>("storedBonus");

    QTest::newRow("kept as none") << -1 << 0;
    QTest::newRow("a bonus typed in") << 7 << 7;
}

void TestDrawsWindow::entryShowsTheGamesTheTicketPlays()
{
    // Seed 1 gives a draw with bonus 0 and set game digits; the dialog is opened three times with
    // different ticket settings.
    const Draw recent = fullDraw(QDate(2021, 1, 2), {3, 11, 17, 25, 38, 44}, 0, 1);
    makeWindow({recent});
    window_->datenbankPage()->setEndDate(DateSerial::toDate(recent.datum));
    QList<bool> shown;
    const auto look = [&shown](QDialog& dialog) {
        shown << dialog.findChild<QLineEdit*>(QStringLiteral("S77_1"))->isVisibleTo(&dialog)
              << dialog.findChild<QLineEdit*>(QStringLiteral("SS_1"))->isVisibleTo(&dialog);
        // Rejecting makes each opening store nothing, so the same draw is offered all three times.
        return int(QDialog::Rejected);
    };
    dialogs_.dialogAnswers.enqueue(look);
    click(QStringLiteral("BitBtn8"));
    // Ticket flags are changed between openings. The expected list pairs S77_1 and SS_1 visibility
    // per opening: neither, then only S77_1, then only SS_1.
    window_->session().ticket.spiel77 = 1;
    dialogs_.dialogAnswers.enqueue(look);
    click(QStringLiteral("BitBtn8"));
    window_->session().ticket.spiel77 = 0;
    window_->session().ticket.super6 = 1;
    dialogs_.dialogAnswers.enqueue(look);
    click(QStringLiteral("BitBtn8"));
    QCOMPARE(shown, (QList<bool>{false, false, true, false, false, true}));
}

void TestDrawsWindow::drawWithoutBonusKeepsNone()
{
    QFETCH(int, typedBonus);
    QFETCH(int, storedBonus);

    // Since 2013 a draw has no bonus number: stored as 0.
    const Draw recent = fullDraw(QDate(2021, 1, 2), {3, 11, 17, 25, 38, 44}, 0, 1);
    makeWindow({recent});
    window_->datenbankPage()->setEndDate(DateSerial::toDate(recent.datum));
    QString shownBonus;
    dialogs_.dialogAnswers.enqueue([&](QDialog& dialog) {
        // The bonus field of a preset with bonus 0 must show keine before anything is typed.
        shownBonus = dialog.findChild<QLineEdit*>(QStringLiteral("Edit7"))->text();
        QList<int> typed{3, 11, 17, 25, 38, 44};
        if (typedBonus >= 0)
            typed << typedBonus;
        // The same date as the stored draw, so the entry replaces it and the file keeps one
        // record.
        return answerEntry(dialog, QDate(2021, 1, 2), typed, "BitBtn2");
    });

    click(QStringLiteral("BitBtn8"));

    QCOMPARE(shownBonus, QStringLiteral("keine"));
    QVERIFY(dialogs_.messages.isEmpty());
    const auto stored = DrawFile(database_).readAll();
    QVERIFY(stored && stored->size() == 1);
    QCOMPARE(int(stored->front().bonus()), storedBonus);
    // A draw of 2021 had no bonus number: the line shows none, whatever is stored.
    QVERIFY(label(QStringLiteral("Label35")).endsWith(QStringLiteral("  38  44 SZ:1")));
}

void TestDrawsWindow::deletion_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("confirmed");
    // The index refers to the draws list before the deletion. Deleting a draw shows the next later
    // one, or the one before when the latest was deleted.
    QTest::addColumn<int>("nowShown"); // index in the file before the deletion

    QTest::newRow("a draw in the middle: the next later one") << 1 << true << 2;
    QTest::newRow("the oldest: the next later one") << 0 << true << 1;
    QTest::newRow("the latest: the one before") << 3 << true << 2;
    QTest::newRow("answered No: nothing changes") << 2 << false << 2;
}

void TestDrawsWindow::deletion()
{
    QFETCH(int, shown);
    QFETCH(bool, confirmed);
    QFETCH(int, nowShown);

    std::vector<Draw> draws;
    for (int i = 0; i < 4; ++i)
        draws.push_back(fullDraw(QDate(2021, 1, 2).addDays(7 * i), {1 + i, 10, 20, 30, 40, 45}, 49, i));
    makeWindow(draws);
    showDraw(shown);
    // The answer to the delete question is queued before the click that asks it.
    dialogs_.yesNoAnswers.enqueue(confirmed);

    click(QStringLiteral("BitBtn6"));

    // One question naming the draw, No being the answer Enter gives.
    const QString day = DateSerial::toDate(draws[std::size_t(shown)].datum).toString(QStringLiteral("dd.MM.yyyy"));
    QCOMPARE(dialogs_.questions,
             QStringList{QStringLiteral("Ziehung löschen|Ziehung vom %1 löschen?").arg(day)});
    // The question's default answer must be No.
    QCOMPARE(dialogs_.questionDefaults, QList<Dialogs::Default>{Dialogs::Default::No});
    QByteArray expected;
    // With a Yes, every record except the shown one is kept in order; with a No, the file is
    // unchanged.
    for (int i = 0; i < 4; ++i)
        if (i != shown || !confirmed)
            expected += recordBytes(draws[std::size_t(i)]);
    QCOMPARE(fileBytes(database_), expected);
    QVERIFY(!QFile::exists(dir_->filePath(QStringLiteral("Zahlen.da~"))));
    // No override cursor may remain after the click, on either answer.
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(dialogs_.messages.isEmpty());
    QCOMPARE(window_->session().drawDate, draws[std::size_t(nowShown)].datum);
    // Located by date, the file's first record gets one blank more.
    if (confirmed)
        QCOMPARE(label(QStringLiteral("Label35")),
                 germanLine(draws[std::size_t(nowShown)], nowShown == 1 && shown == 0));
}

void TestDrawsWindow::deletionWithThePickerMovedNamesBothDates()
{
    std::vector<Draw> draws;
    for (int i = 0; i < 3; ++i)
        draws.push_back(fullDraw(QDate(2026, 8, 12).addDays(7 * i), {1 + i, 10, 20, 30, 40, 45}, 49, i));
    makeWindow(draws);
    showDraw(1); // 19.08.2026
    // The date field moved on without the draw being shown anew.
    window_->datenbankPage()->setEndDate(QDate(2026, 8, 26));
    QCOMPARE(window_->session().drawDate, draws[1].datum);
    dialogs_.yesNoAnswers.enqueue(true);

    click(QStringLiteral("BitBtn6"));

    // The question names the shown draw and also the differing date in the field.
    QCOMPARE(dialogs_.questions,
             QStringList{QStringLiteral("Ziehung löschen|Ziehung vom 19.08.2026 löschen?\n"
                                        "Das Datumsfeld zeigt den 26.08.2026, gelöscht wird aber "
                                        "die angezeigte Ziehung vom 19.08.2026.")});
    // The draw named is the one that went.
    QCOMPARE(fileBytes(database_), recordBytes(draws[0]) + recordBytes(draws[2]));
}

void TestDrawsWindow::failedRewriteKeepsDatabase_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("tempName");

    QTest::newRow("entry") << "BitBtn8" << "ZahlenOB.dat~";
    QTest::newRow("deletion") << "BitBtn6" << "Zahlen.da~";
}

void TestDrawsWindow::failedRewriteKeepsDatabase()
{
    QFETCH(QString, button);
    QFETCH(QString, tempName);

    const std::vector<Draw> draws = drawsOnWeekdays(QStringLiteral("SWS"));
    makeWindow(draws);
    showDraw(1);
    const QByteArray before = fileBytes(database_);
    // A folder where the temporary file must go: it cannot be written, for
    // any user, root included.
    QVERIFY(QDir(dir_->path()).mkpath(tempName + QStringLiteral("/inside")));
    // Both answers are queued for both rows; each row uses only the one its button asks for, and
    // neither queue is checked afterwards.
    dialogs_.dialogAnswers.enqueue([&](QDialog& dialog) {
        return answerEntry(dialog, QDate(2021, 1, 4), {1, 2, 3, 4, 5, 6, 7}, "BitBtn2");
    });
    dialogs_.yesNoAnswers.enqueue(true); // the deletion's question

    click(button);

    QCOMPARE(dialogs_.messages.size(), 1);
    // The database the user knows, not the temporary file beside it.
    QVERIFY2(dialogs_.messages.first().contains(QStringLiteral("ZahlenOB.dat“"))
                 && !dialogs_.messages.first().contains(tempName),
             qPrintable(dialogs_.messages.first()));
    QCOMPARE(fileBytes(database_), before);
    QVERIFY(!QGuiApplication::overrideCursor());
    // A failed rewrite must leave the shown draw in place, as well as the file bytes and the
    // cursor.
    QCOMPARE(window_->session().drawDate, draws[1].datum); // the shown draw stays
}

void TestDrawsWindow::missingDatabaseIsReported_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("previous") << "SpeedButton6";
    QTest::newRow("next") << "SpeedButton7";
    QTest::newRow("entry") << "BitBtn8";
    QTest::newRow("deletion") << "BitBtn6";
}

void TestDrawsWindow::missingDatabaseIsReported()
{
    QFETCH(QString, button);
    makeWindow(drawsOnWeekdays(QStringLiteral("SWS")));
    showDraw(1);
    // The database is removed after the window has loaded it, so each button meets a missing file.
    QVERIFY(QFile::remove(database_));
    // The queued answers would let the entry or deletion go ahead if either were offered. The
    // checks below show that the dialog answer stays unused.
    dialogs_.dialogAnswers.enqueue([](QDialog&) { return int(QDialog::Accepted); });
    dialogs_.yesNoAnswers.enqueue(true); // the deletion's question

    click(button);

    QCOMPARE(dialogs_.messages.size(), 1);
    QCOMPARE(dialogs_.dialogAnswers.size(), 1); // the entry dialog was not offered
    QVERIFY(!QFile::exists(database_));          // nor was an empty database made up
    // No step happens: the position stays where showDraw put it.
    QCOMPARE(window_->session().position, 1);
    QVERIFY(!QGuiApplication::overrideCursor());
}

// Generates main for the test class; the moc include below is needed because the class is declared
// in this source file with Q_OBJECT.
QTEST_MAIN(TestDrawsWindow)
#include "tst_draws_window.moc"
