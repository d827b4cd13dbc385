/*
 * Drives the main window's chart controls through simulated mouse clicks, then checks the
 * resulting bars, bar colours, value-axis limits, bottom caption and which page ends up in front.
 * For each test, init writes a five-draw history through the fixture, makes and shows a fresh
 * window, and sets the selection window to 2020; cleanup tears the fixture down again. The click,
 * pageOf and drawnAxisSpan helpers find controls by object name below PageControl1 and read the
 * chart as drawn. The messages recorded in dialogs_ show whether a run reported a problem, so most
 * tests expect that list to stay empty.
 */
#include "WindowFixture.h"
#include "app/pages/DatenbankPage.h"
#include "app/pages/DiagrammPage.h"
#include "app/pages/LottotippPage.h"
#include "app/pages/TipBoard.h"
#include "draws/DateSerial.h"
#include "platform/Chart1.h"

#include <QFileInfo>
#include <QAction>
#include <QChart>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QChartView>
#include <QFile>
#include <QGraphicsTextItem>
#include <QTabWidget>
#include <QTest>
#include <QValueAxis>

// The chart controls of the window, driven as a user would: which control
// starts which chart, what lands in the chart, where the window ends up.
// The counting itself is covered where the statistics live.
class StatsWindowTest : public QObject, private WindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void chartControls_data();
    void chartControls();
    void singleDrawThroughTheWindow();
    void emptySelection_data();
    void emptySelection();
    void superNumbersNeverBeforeAugust1995();
    void tipDistributionFromTheBoard();
    void countsLeaveTheLastSelectedDraw_data();
    void countsLeaveTheLastSelectedDraw();
    void captionsFollowTheTextTable();
    void missingDatabase_data();
    void missingDatabase();
    void chartCanBeKept();
    void valueAxisTitleIsWholeAtTheDesignSize();

private:
    void useDraws(const std::vector<Draw>& draws);
    void setWindow(const QDate& start, const QDate& end);
    void click(const QString& name);
    QWidget* pageOf(const QString& name) const;
    // Dereferences window_->chart() with no null check, so this is only valid once init has made
    // window_.
    Chart1& chart() const { return *window_->chart(); }
    double drawnAxisSpan() const;
};

namespace {

// Shared by chartControls_data and emptySelection_data, because this caption stays the same
// whatever the counts are.
const QString kOverdueCaption =
    QStringLiteral("Welche Zahl ist überfällig, wurde also seit wie vielen Ziehungen nicht gezogen?");
const QString kSuperCaption = QStringLiteral("Welche Superzahl wurde am längsten nicht gezogen?");

// init uses these bounds as the selection window, and smallHistory places its dates around them.
const QDate kStart(2020, 1, 1);
const QDate kEnd(2020, 12, 31);

// Before the window, on its start date, two inside, one after its end.
std::vector<Draw> smallHistory()
{
    // makeDraw takes the date, the six numbers, the bonus and then the super number; the Button8
    // chart reads that fourth argument, as superNumbersNeverBeforeAugust1995 shows.
    return {
        makeDraw(QDate(2019, 12, 28), {40, 41, 42, 43, 44, 45}, 46, 9),
        makeDraw(kStart, {1, 2, 3, 4, 5, 6}, 7, 3),
        makeDraw(QDate(2020, 1, 4), {5, 6, 7, 8, 20, 40}, 41, 1),
        makeDraw(QDate(2020, 1, 8), {2, 3, 5, 7, 11, 13}, 17, 1),
        makeDraw(QDate(2021, 1, 2), {10, 11, 12, 13, 14, 15}, 16, 2),
    };
}

// Membership in the fixed list of primes up to 47 is enough here, since every x tested is a
// lottery number from 1 to 49 and 49 is not prime.
bool isPrime(int n)
{
    for (int p : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47})
        if (n == p)
            return true;
    return false;
}

} // namespace

// The draws are written before the window is made and shown. Messages are cleared afterwards, so
// anything reported while starting up is not counted by the tests that expect an empty list.
void StatsWindowTest::init()
{
    QVERIFY(setUp());
    useDraws(smallHistory());
    window_ = makeWindow();
    showWindow();
    dialogs_.messages.clear();
    // Comes last so the chosen window replaces whatever dates the pages hold after start-up.
    setWindow(kStart, kEnd);
}

void StatsWindowTest::cleanup()
{
    tearDown();
}

// A failing QVERIFY only returns from this helper; the calling test keeps running, but it is still
// recorded as failed.
void StatsWindowTest::useDraws(const std::vector<Draw>& draws)
{
    QVERIFY(writeDraws(draws));
}

// The start date lives on the Diagramm page and the end date on the Datenbank page; chartControls
// reads both back from the session as workingDate and windowEnd.
void StatsWindowTest::setWindow(const QDate& start, const QDate& end)
{
    window_->diagrammPage()->setStartDate(start);
    window_->datenbankPage()->setEndDate(end);
}

// Brings the control's tab (and sub-tab) to the front first, as a user must.
void StatsWindowTest::click(const QString& name)
{
    // Searches the whole tab tree, so the name must be unique under PageControl1; if it is
    // missing, QVERIFY2 fails with the name and the click never happens.
    QWidget* control = window_->PageControl1->findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    // A QTabWidget keeps its pages inside an internal stack, so a widget counts as a tab page when
    // its grandparent is a QTabWidget that indexes it. Each such level is brought to the front,
    // outermost last, so nested sub-tabs show as well.
    for (QWidget* page = control; page; page = page->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr);
            tabs && tabs->indexOf(page) >= 0)
            tabs->setCurrentWidget(page);
    // The click goes to the centre of the control, which is only reachable once its tabs are
    // current.
    QTest::mouseClick(control, Qt::LeftButton);
}

// Returns the top-level page of PageControl1 that holds the control, or nullptr if there is none;
// tests use it as the expected front page when a control should leave the user where they were.
QWidget* StatsWindowTest::pageOf(const QString& name) const
{
    QWidget* control = window_->PageControl1->findChild<QWidget*>(name);
    for (QWidget* page = control; page; page = page->parentWidget())
        if (window_->PageControl1->indexOf(page) >= 0)
            return page;
    return nullptr;
}

// The value axis as drawn, which must never collapse to nothing.
double StatsWindowTest::drawnAxisSpan() const
{
    // refresh comes first so the QChart reflects the bars set just before; without it, the axis of
    // the previous chart would be measured.
    chart().refresh();
    auto* view = chart().findChild<QChartView*>(QStringLiteral("Chart1View"));
    const auto axes = view->chart()->axes(Qt::Vertical);
    auto* axis = axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.first());
    // Gives 0 when there is no vertical axis or it is not a QValueAxis, so a missing axis fails
    // the caller's greater-than-zero check just like a collapsed one.
    return axis ? axis->max() - axis->min() : 0.0;
}

// Each row holds a control, the bar count, the x of the first bar (bars are consecutive from
// there), probe points, whether bars get prime colours, whether the left axis is automatic, its
// fixed limits, the caption and whether the Diagramm page ends in front. Several controls share
// one row because they start the same chart from different pages.
void StatsWindowTest::chartControls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("barCount");
    QTest::addColumn<double>("firstX");
    QTest::addColumn<QList<QPointF>>("probes"); // (x, y) of single bars
    QTest::addColumn<bool>("primeColours");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<double>("axisMin");
    QTest::addColumn<double>("axisMax");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("toDiagramm");

    // The draw on the start date counts here only: 1 is in it alone, 7 is
    // its bonus. Average cross sum (21 + 86 + 41) / 3 = 49.3.
    const QList<QPointF> distribution{{1, 1}, {5, 3}, {7, 3}, {40, 1}, {41, 1}, {49, 0}};
    const QString distributionCaption =
        QStringLiteral("Zahlenverteilung     Ziehungen: 3    Quersumme: 49");
    // Counted over all three draws from the start date to the window end: 5 is in each of them,
    // giving the fixed axis maximum of 3. Both controls leave their own page in front.
    for (const char* control : {"SpeedButton200", "SpeedButton26"})
        QTest::newRow(control) << control << 49 << 1.0 << distribution << true << false << 0.0
                               << 3.0 << distributionCaption << false;

    // 1 was drawn only on the start date, so it counts as never drawn.
    const QList<QPointF> overdue{{1, 3}, {2, 1}, {17, 1}, {6, 2}, {41, 2}, {49, 3}};
    // Counts the draws after the start date back to the latest one holding the number, bonus
    // included. Numbers in 8 January count 1, and those last in 4 January count 2 (6, and 41 as
    // its bonus). A number not drawn after the start date counts one more than the two draws,
    // which is 3.
    for (const char* control : {"SpeedButton9", "Button5", "SpeedButton22"})
        QTest::newRow(control) << control << 49 << 1.0 << overdue << true << false << 1.0 << 3.0
                               << kOverdueCaption << true;

    // Sums 86 and 41; the average 63.5 rounds to the even 64.
    const QList<QPointF> crossSums{{41, 1}, {42, 0}, {86, 1}};
    const QString crossCaption =
        QStringLiteral("Quersummenverteilung     Ziehungen: 2    Quersumme: 64");
    // Bars run from sum 41 to sum 86, which is 46 bars; only the two draws after the start date
    // count. 5+6+7+8+20+40 is 86 and 2+3+5+7+11+13 is 41.
    QTest::newRow("SpeedButton900") << "SpeedButton900" << 46 << 41.0 << crossSums << false << true
                                    << 0.0 << 1.0 << crossCaption << false;
    for (const char* control : {"SpeedButton17", "Label88"})
        QTest::newRow(control) << control << 46 << 41.0 << crossSums << false << true << 0.0 << 1.0
                               << crossCaption << true;

    // Super numbers 0 to 9 count like overdue numbers. Both 4 and 8 January have super number 1,
    // so 1 counts 1; 3 only came on the start date, and 0 and 9 never came, so they count 2, one
    // more than the two draws.
    QTest::newRow("Button8") << "Button8" << 10 << 0.0
                             << QList<QPointF>{{0, 2}, {1, 1}, {3, 2}, {9, 2}} << false << false
                             << 1.0 << 2.0 << kSuperCaption << true;

    // The probes fit runs of consecutive numbers inside one draw, placed at their lowest number. 5
    // 6 7 8 holds 5-6, 6-7 and 7-8, and 2 3 5 7 11 13 holds 2-3: four pairs at 2, 5, 6 and 7, with
    // 48 possible starts.
    const QList<QPointF> pairs{{1, 0}, {2, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 0}, {48, 0}};
    for (const char* control : {"Button2", "SpeedButton1", "SpeedButton21", "SpeedButton23", "Label89"})
        QTest::newRow(control) << control << 48 << 1.0 << pairs << false << false << 0.0 << 1.0
                               << QStringLiteral("Ziehungen: 2     Paare gefunden: 4") << true;
    // The triples are 5-6-7 and 6-7-8, so the bars at 5 and 6 are 1.
    const QList<QPointF> triples{{2, 0}, {5, 1}, {6, 1}, {7, 0}, {47, 0}};
    for (const char* control : {"Button3", "SpeedButton3", "SpeedButton27", "SpeedButton24", "Label91"})
        QTest::newRow(control) << control << 47 << 1.0 << triples << false << false << 0.0 << 1.0
                               << QStringLiteral("Ziehungen: 2     Dreier gefunden: 2") << true;
    // The single quad 5 6 7 8 is counted at 5.
    const QList<QPointF> quads{{5, 1}, {6, 0}, {49, 0}};
    for (const char* control : {"Button4", "SpeedButton2", "SpeedButton28", "SpeedButton25", "Label90"})
        QTest::newRow(control) << control << 49 << 1.0 << quads << false << true << 0.0 << 1.0
                               << QStringLiteral("Ziehungen: 2     Vierer gefunden: 1") << true;

    // 5, 6, 7, 8, 20, 40 holds 2 primes, 2 odd, 4 even numbers;
    // 2, 3, 5, 7, 11, 13 holds 6 primes, 5 odd, 1 even.
    for (const char* control : {"Button9", "SpeedButton29"})
        QTest::newRow(control)
            << control << 7 << 0.0 << QList<QPointF>{{0, 0}, {2, 1}, {6, 1}} << false << false << 0.0
            << 1.0 << QStringLiteral("Anzahl der Primzahlen pro Tipp bei 2 Ziehungen. 67% waren Primzahlen.")
            << true;
    // The two draws hold twelve numbers: 8 primes give the 67% in the prime caption, and 7 odd
    // numbers give 58% here. Bars run from 0 to 6 numbers per draw.
    for (const char* control : {"Button10", "SpeedButton32"})
        QTest::newRow(control)
            << control << 7 << 0.0 << QList<QPointF>{{2, 1}, {5, 1}, {6, 0}} << false << false << 0.0
            << 1.0
            << QStringLiteral("Anzahl der ungeraden Zahlen pro Tipp bei 2 Ziehungen.  58% waren Ungerade.")
            << true;
    // 5 even numbers out of 12 give 42%; the bar at 0 is empty because each draw holds at least
    // one even number.
    for (const char* control : {"Button11", "SpeedButton31"})
        QTest::newRow(control)
            << control << 7 << 0.0 << QList<QPointF>{{1, 1}, {4, 1}, {0, 0}} << false << false << 0.0
            << 1.0
            << QStringLiteral("Anzahl der geraden Zahlen pro Tipp bei 2 Ziehungen.  42% waren Gerade.")
            << true;
}

void StatsWindowTest::chartControls()
{
    QFETCH(QString, control);
    QFETCH(int, barCount);
    QFETCH(double, firstX);
    QFETCH(QList<QPointF>, probes);
    QFETCH(bool, primeColours);
    QFETCH(bool, automatic);
    QFETCH(double, axisMin);
    QFETCH(double, axisMax);
    QFETCH(QString, caption);
    QFETCH(bool, toDiagramm);

    // Something stale in the other series, which must not show.
    chart().setBars(Chart1::Series1, {{1, 99, QColor()}});
    // Goes through the tab-switching helper, so the front page afterwards reflects the control's
    // own behaviour rather than where the test stood before.
    click(control);

    // An empty list means the chart was made without any dialog.
    QVERIFY(dialogs_.messages.isEmpty());
    QVERIFY(chart().isActive(Chart1::Series2));
    QVERIFY(!chart().isActive(Chart1::Series1));
    const QVector<ChartBar>& bars = chart().bars(Chart1::Series2);
    QCOMPARE(bars.size(), barCount);
    // Every bar's x follows from the first, so no value is skipped or repeated.
    for (int i = 0; i < bars.size(); ++i)
        QCOMPARE(bars[i].x, firstX + i);
    // The probe's x minus firstX is its index; for example the super-number x 3 with firstX 0
    // reads bars[3].
    for (const QPointF& probe : probes)
        QCOMPARE(bars[int(probe.x() - firstX)].y, probe.y());
    for (const ChartBar& bar : bars) {
        // With prime colours, primes are red (255, 0, 0) and the rest green (0, 128, 0); otherwise
        // every bar takes the colour of Series2.
        const QColor expected = !primeColours ? chart().seriesColor(Chart1::Series2)
                                : isPrime(int(bar.x)) ? QColor(255, 0, 0)
                                                      : QColor(0, 128, 0);
        QCOMPARE(bar.color, expected);
    }
    QCOMPARE(chart().leftAxisAutomatic(), automatic);
    QCOMPARE(chart().leftMinimum(), axisMin);
    QCOMPARE(chart().leftMaximum(), axisMax);
    QCOMPARE(chart().bottomCaption(), caption);
    // The Diagramm page comes to the front only where the row asks for it; otherwise the control's
    // own top-level page must stay current.
    QCOMPARE(window_->PageControl1->currentWidget(),
             toDiagramm ? static_cast<QWidget*>(window_->diagrammPage()) : pageOf(control));
    // With these dates, no chart moves the session's start or end.
    QCOMPARE(window_->session().workingDate, DateSerial::fromDate(kStart));
    QCOMPARE(window_->session().windowEnd, DateSerial::fromDate(kEnd));
}

void StatsWindowTest::singleDrawThroughTheWindow()
{
    // Writing after the window exists means the counts come from the database as stored when the
    // control is clicked. The single draw has numbers 1 to 6 and bonus 7.
    useDraws({makeDraw(QDate(2020, 3, 14), {1, 2, 3, 4, 5, 6}, 7)});

    click(QStringLiteral("SpeedButton200"));
    const QVector<ChartBar> distribution = chart().bars(Chart1::Series2);
    click(QStringLiteral("SpeedButton9"));
    const QVector<ChartBar> overdue = chart().bars(Chart1::Series2);

    QCOMPARE(distribution.size(), 49);
    QCOMPARE(overdue.size(), 49);
    // 1 to 7 are in the only draw, so they count 1 in both charts; every other number counts 0 in
    // the distribution and 2 as overdue, one more than the single draw.
    for (int n = 1; n <= 49; ++n) {
        QCOMPARE(distribution[n - 1].y, n <= 7 ? 1.0 : 0.0);
        QCOMPARE(overdue[n - 1].y, n <= 7 ? 1.0 : 2.0);
    }
    // Clicked again because the overdue chart replaced the caption; 1+2+3+4+5+6 gives the cross
    // sum 21.
    click(QStringLiteral("SpeedButton200"));
    QCOMPARE(chart().bottomCaption(), QStringLiteral("Zahlenverteilung     Ziehungen: 1    Quersumme: 21"));
}

// Two ways to leave nothing to count: the history cut down to one draw on the start date, or both
// weekday boxes cleared while smallHistory stays stored.
void StatsWindowTest::emptySelection_data()
{
    QTest::addColumn<bool>("weekdays");  // false: both weekday boxes cleared
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("barCount");
    QTest::addColumn<double>("barValue"); // every bar; -1: not all equal
    QTest::addColumn<QString>("caption");

    // Only the draw on the start date is stored: the distribution alone counts it.
    QTest::newRow("start date: distribution") << true << "SpeedButton200" << 49 << -1.0
        << QStringLiteral("Zahlenverteilung     Ziehungen: 1    Quersumme: 21");
    // No draw after the start date, so every number counts 0 + 1 = 1.
    QTest::newRow("start date: overdue") << true << "SpeedButton9" << 49 << 1.0 << kOverdueCaption;
    // The cross-sum chart has no bars at all here, but its axis must still span something.
    QTest::newRow("start date: cross sums") << true << "SpeedButton900" << 0 << 0.0
        << QStringLiteral("Quersummenverteilung     Ziehungen: 0    Quersumme: 0");
    QTest::newRow("start date: super number") << true << "Button8" << 10 << 0.0 << kSuperCaption;
    QTest::newRow("start date: pairs") << true << "Button2" << 48 << 0.0
        << QStringLiteral("Ziehungen: 0     Paare gefunden: 0");
    QTest::newRow("start date: primes") << true << "Button9" << 7 << 0.0
        << QStringLiteral("Anzahl der Primzahlen pro Tipp bei 0 Ziehungen. 0% waren Primzahlen.");

    // Clearing the weekdays drops even the start-date draw, which the distribution counted in the
    // previous group.
    QTest::newRow("no weekday: distribution") << false << "SpeedButton200" << 49 << 0.0
        << QStringLiteral("Zahlenverteilung     Ziehungen: 0    Quersumme: 0");
    QTest::newRow("no weekday: overdue") << false << "SpeedButton9" << 49 << 1.0 << kOverdueCaption;
    QTest::newRow("no weekday: triples") << false << "Button3" << 47 << 0.0
        << QStringLiteral("Ziehungen: 0     Dreier gefunden: 0");
    QTest::newRow("no weekday: quads") << false << "Button4" << 49 << 0.0
        << QStringLiteral("Ziehungen: 0     Vierer gefunden: 0");
    QTest::newRow("no weekday: even") << false << "Button11" << 7 << 0.0
        << QStringLiteral("Anzahl der geraden Zahlen pro Tipp bei 0 Ziehungen.  0% waren Gerade.");
}

void StatsWindowTest::emptySelection()
{
    QFETCH(bool, weekdays);
    QFETCH(QString, control);
    QFETCH(int, barCount);
    QFETCH(double, barValue);
    QFETCH(QString, caption);

    // Replacing the history keeps the weekday boxes as init left them; the other branch keeps the
    // history and clears the boxes.
    if (weekdays) {
        useDraws({makeDraw(kStart, {1, 2, 3, 4, 5, 6}, 7, 4)});
    } else {
        window_->datenbankPage()->setSaturdays(false);
        window_->datenbankPage()->setWednesdays(false);
    }
    click(control);

    QVERIFY(dialogs_.messages.isEmpty());
    const QVector<ChartBar>& bars = chart().bars(Chart1::Series2);
    QCOMPARE(bars.size(), barCount);
    // barValue -1 skips this loop for the distribution, where 1 to 7 count 1 and the rest 0.
    if (barValue >= 0)
        for (const ChartBar& bar : bars)
            QCOMPARE(bar.y, barValue);
    QCOMPARE(chart().bottomCaption(), caption);
    // Every chart here has only zero or equal values, and the axis must still not collapse.
    QVERIFY(drawnAxisSpan() > 0.0);
}

void StatsWindowTest::superNumbersNeverBeforeAugust1995()
{
    useDraws({
        makeDraw(QDate(1995, 7, 29), {1, 2, 3, 4, 5, 6}, 7, 5),
        makeDraw(QDate(1995, 8, 5), {1, 2, 3, 4, 5, 6}, 7, 8),
        makeDraw(QDate(1995, 8, 9), {1, 2, 3, 4, 5, 6}, 7, 2),
    });
    // The window starts long before the first stored draw.
    setWindow(QDate(1994, 11, 19), kEnd);

    click(QStringLiteral("Button8"));

    const QVector<ChartBar>& bars = chart().bars(Chart1::Series2);
    QCOMPARE(bars.size(), 10);
    for (int digit = 0; digit <= 9; ++digit)
        QCOMPARE(bars[digit].y, digit == 2 ? 1.0 : 2.0); // two draws count, not three
    // Clicking moved the session's start from the chosen 19 November 1994 to 1 August 1995.
    QCOMPARE(window_->session().workingDate, DateSerial::fromDate(QDate(1995, 8, 1)));
}

void StatsWindowTest::tipDistributionFromTheBoard()
{
    TipBoard* board = window_->tipBoard();
    const int rows[3][6] = {{2, 3, 4, 5, 6, 7}, {3, 4, 10, 20, 30, 49}, {1, 1, 1, 1, 1, 1}};
    // Cells are addressed from 1 for both row and column.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 6; ++c)
            board->setCellText(r + 1, c + 1, QString::number(rows[r][c]));
    // Row 3 stays empty, which ends the reading: row 4 does not count.
    for (int c = 0; c < 6; ++c)
        board->setCellText(4, c + 1, QString::number(rows[2][c]));
    // The tip chart must work without the database: no message appears.
    QFile::remove(databasePath()); // reads no draws at all

    click(QStringLiteral("Button6"));

    QVERIFY(dialogs_.messages.isEmpty());
    const QVector<ChartBar>& bars = chart().bars(Chart1::Series2);
    QCOMPARE(bars.size(), 49);
    // 3 and 4 are in both rows, so they count 2; 2, 10 and 49 are in one row; 1 is only in row 4,
    // which is not read, so it counts 0; 48 is in neither.
    const QList<QPointF> probes{{1, 0}, {2, 1}, {3, 2}, {4, 2}, {10, 1}, {49, 1}, {48, 0}};
    for (const QPointF& probe : probes)
        QCOMPARE(bars[int(probe.x()) - 1].y, probe.y());
    // bars[2] is number 3, a prime, so red; bars[3] is 4, so green.
    QCOMPARE(bars[2].color, QColor(255, 0, 0));
    QCOMPARE(bars[3].color, QColor(0, 128, 0));
    QVERIFY(!chart().leftAxisAutomatic());
    QCOMPARE(chart().leftMinimum(), 0.0);
    // The fixed axis ends at the highest count, 2.
    QCOMPARE(chart().leftMaximum(), 2.0);
    QCOMPARE(chart().bottomCaption(), QStringLiteral("Zahlenverteilung des Tippes"));
    QCOMPARE(window_->PageControl1->currentWidget(), window_->diagrammPage());
}

void StatsWindowTest::countsLeaveTheLastSelectedDraw_data()
{
    QTest::addColumn<QString>("control");
    for (const char* control : {"Button2", "Button3", "Button4", "Button9", "Button10", "Button11"})
        QTest::newRow(control) << control;
}

void StatsWindowTest::countsLeaveTheLastSelectedDraw()
{
    QFETCH(QString, control);
    // The window ends before the latest stored draw.
    setWindow(kStart, QDate(2020, 1, 5));
    // Index 0 is 0, then the six numbers, the bonus at index 7 and the super number at index 8;
    // these values are the draw of 28 December 2019, which lies outside the window.
    window_->session().numbers = {0, 40, 41, 42, 43, 44, 45, 46, 9};
    window_->datenbankPage()->setDrawLine(QStringLiteral("shown draw"));
    window_->lottotippPage()->setDrawLine(QStringLiteral("shown draw"));

    click(control);

    // With the window ending on 5 January, the last counted draw is 4 January: 5 6 7 8 20 40,
    // bonus 41, super number 1.
    const std::array<qint32, 9> lastSelected{0, 5, 6, 7, 8, 20, 40, 41, 1};
    QCOMPARE(window_->session().numbers, lastSelected);
    // The session numbers change, but the draw lines shown on both pages keep their text.
    QCOMPARE(window_->datenbankPage()->drawLine(), QStringLiteral("shown draw"));
    QCOMPARE(window_->lottotippPage()->drawLine(), QStringLiteral("shown draw"));

    // A rating after the count compares against that draw.
    window_->Zettelcheck(QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                         QStringLiteral("8"), QStringLiteral("20"), QStringLiteral("41"));
    // Five of the six tips match 5 6 7 8 20 40, and the sixth tip 41 is that draw's bonus.
    QCOMPARE(int(window_->session().lastRating.gewinn), 5);
    QVERIFY(window_->session().lastRating.zusatz);
}

void StatsWindowTest::captionsFollowTheTextTable()
{
    // The pair caption is built from entries 1, 9 and 10 of the text table, with the count after
    // the first entry and the pair count after the last.
    QStringList lines = window_->textTable.lines();
    lines[1] = QStringLiteral("Draws");
    lines[9] = QStringLiteral("Pairs");
    lines[10] = QStringLiteral("found");
    window_->textTable.setLines(lines);

    click(QStringLiteral("Button2"));

    QCOMPARE(chart().bottomCaption(), QStringLiteral("Draws: 2     Pairs found: 4"));
}

void StatsWindowTest::missingDatabase_data()
{
    QTest::addColumn<QString>("control");
    for (const char* control : {"SpeedButton200", "SpeedButton9", "SpeedButton900", "Button8",
                                "Button2", "Button3", "Button4", "Button9", "Button10", "Button11"})
        QTest::newRow(control) << control;
}

// Every counting chart is tried with the database gone.
void StatsWindowTest::missingDatabase()
{
    QFETCH(QString, control);
    QFile::remove(databasePath());
    // Bars and caption are set beforehand so a chart that partly redraws would show up.
    const QVector<ChartBar> before{{1, 4, QColor(1, 2, 3)}};
    chart().setBars(Chart1::Series2, before);
    chart().setBottomCaption(QStringLiteral("before"));
    const auto zahl = window_->session().numbers;

    click(control);

    // Exactly one message, with text: the error is reported once and not silently.
    QCOMPARE(dialogs_.messages.size(), 1);
    QVERIFY(!dialogs_.messages.first().isEmpty());
    QCOMPARE(chart().bars(Chart1::Series2).size(), 1);
    QCOMPARE(chart().bars(Chart1::Series2).first().y, 4.0);
    QCOMPARE(chart().bottomCaption(), QStringLiteral("before"));
    QCOMPARE(window_->session().numbers, zahl);
    // The click must not switch to the Diagramm page when nothing could be drawn.
    QCOMPARE(window_->PageControl1->currentWidget(), pageOf(control));
    // The click does not leave a new database file behind.
    QVERIFY(!QFile::exists(databasePath()));
}

// Not a check: with NUMERANT_SHOTS set to a folder, grabs the window showing
// each chart over a long synthetic history, for a person to look at.
void StatsWindowTest::chartCanBeKept()
{
    // Every number drawn six or seven times: counts far from 0, so a zoomed
    // axis is cut.
    std::vector<Draw> draws;
    // The draws fall weekly from 4 January 2020; draw i takes numbers i+1 to i+6, wrapping past
    // 49, bonus i+21 wrapped, and super number i modulo 10.
    for (int i = 0; i < 49; ++i) {
        std::array<int, 6> numbers{};
        for (int k = 0; k < 6; ++k)
            numbers[std::size_t(k)] = (i + k) % 49 + 1;
        draws.push_back(makeDraw(kStart.addDays(3 + 7 * i), numbers, (i + 20) % 49 + 1, i % 10));
    }
    useDraws(draws);
    click(QStringLiteral("SpeedButton200"));
    DiagrammPage& page = *window_->diagrammPage();

    // Counts from zero unless the user asks for the zoom, which says so.
    chart().refresh();
    // refresh before reading drawnLeftMinimum, so the value comes from the drawn axis.
    QCOMPARE(chart().drawnLeftMinimum(), 0.0);
    page.zoomBox()->click();
    QVERIFY(chart().zoomed());
    chart().refresh();
    QVERIFY(chart().drawnLeftMinimum() > 0.0);
    const QString title = chart().findChild<QChartView*>()->chart()->title();
    // Text 101 takes the drawn minimum as its argument, so the chart title names where the zoomed
    // axis starts.
    QVERIFY2(title.contains(window_->text(101).arg(chart().drawnLeftMinimum())), qPrintable(title));
    // A second click on the box turns the zoom off again.
    page.zoomBox()->click();
    QVERIFY(!chart().zoomed());
    // What the axes and colours mean, in the interface language.
    QCOMPARE(chart().bottomTitle(), window_->text(87));
    // Axis titles come from text-table entries 87 and 88.
    QCOMPARE(chart().leftTitle(), window_->text(88));
    QCOMPARE(chart().legend().size(), 2);
    // The note gives the start date as day.month.year.
    QVERIFY(chart().note().contains(QStringLiteral("01.01.2020")));

    const QString svg = dir_->filePath(QStringLiteral("chart.svg"));
    const QString png = dir_->filePath(QStringLiteral("chart.png"));
    // Three Save runs use the three queued answers in order: the SVG path, the PNG path and an
    // empty string.
    dialogs_.fileAnswers << svg << png << QString();
    for (int i = 0; i < 3; ++i)
        page.keepAction(DiagrammPage::Keep::Save)->trigger();
    QCOMPARE(dialogs_.fileDialogs.size(), 3);
    // The filter alternates a description and a pattern, separated by "|": PNG first, then SVG.
    QCOMPARE(dialogs_.fileDialogs.first().filter, window_->text(102) + "|*.png|" + window_->text(103) + "|*.svg");
    // A name is offered (what the chart shows, today's date), and the next
    // dialog opens where the last chart went.
    const QString offered = dialogs_.fileDialogs.first().proposedName;
    // A name of just the ISO date plus ".png" has 14 characters, so more than 15 means text comes
    // before the date.
    QVERIFY2(offered.endsWith(QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(".png")), qPrintable(offered));
    QVERIFY2(offered.size() > 15, qPrintable(offered));
    // The second dialog opens in the folder where the SVG was saved.
    QCOMPARE(dialogs_.fileDialogs[1].directory, QFileInfo(svg).absolutePath());
    QFile svgFile(svg);
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    QVERIFY(svgFile.readAll().contains("<svg"));
    QImage picture;
    QVERIFY(picture.load(png, "PNG"));
    // The PNG has the same pixel size as the chart widget.
    QCOMPARE(picture.size(), chart().size());

    const QString pdf = dir_->filePath(QStringLiteral("chart.pdf"));
    // The print dialog answer is a file path, so the printout lands as a PDF there.
    dialogs_.printAnswers << pdf;
    page.keepAction(DiagrammPage::Keep::Print)->trigger();
    QFile printed(pdf);
    QVERIFY(printed.open(QIODevice::ReadOnly));
    QVERIFY(printed.readAll().startsWith("%PDF"));

    page.keepAction(DiagrammPage::Keep::Copy)->trigger();
    // Copy puts an image on the application clipboard.
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasImage());

    // A folder that cannot be written: the system's reason, nothing else.
    dialogs_.fileAnswers << dir_->filePath(QStringLiteral("missing/chart.png"));
    page.keepAction(DiagrammPage::Keep::Save)->trigger();
    // The missing folder leads to exactly one error dialog.
    QCOMPARE(dialogs_.errors.size(), 1);
    QVERIFY(dialogs_.messages.size() == 1);
}

// The longest German axis title at the design size, and in a larger window:
// the title as drawn is the whole text, not cut with "...".
void StatsWindowTest::valueAxisTitleIsWholeAtTheDesignSize()
{
    // The window starts at the design size 560 × 460.
    QCOMPARE(window_->size(), QSize(560, 460));
    click(QStringLiteral("SpeedButton9"));
    QCOMPARE(chart().leftTitle(), window_->text(89));
    // Refreshes, then looks for a visible text item in the scene starting with the title's first
    // nine characters. It returns that item's whole text, so a shortened title with "..." fails
    // the comparison, and an empty string means no such item was found.
    const auto drawnTitle = [this] {
        chart().refresh();
        const auto items = chart().findChild<QChartView*>()->scene()->items();
        for (QGraphicsItem* item : items)
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(item);
                text && text->isVisible() && text->toPlainText().startsWith(window_->text(89).left(9)))
                return text->toPlainText();
        return QString();
    };
    QCOMPARE(drawnTitle(), window_->text(89));
    const QSize designChart = chart().size();

    window_->resize(1280, 800);
    // QTRY waits until the resize has gone through before the title is measured.
    QTRY_COMPARE(window_->height(), 800);
    QCOMPARE(drawnTitle(), window_->text(89));
    window_->resize(560, 460);
    QTRY_COMPARE(window_->height(), 460);
    // Waits until the chart is back at its first size, so the last check sees the same layout as
    // the first.
    QTRY_COMPARE(chart().size(), designChart);
    QCOMPARE(drawnTitle(), window_->text(89));
}

// Generates main, which creates the application object and runs every private slot, with init and
// cleanup around each; the moc include is needed because the Q_OBJECT class is declared in this
// file.
QTEST_MAIN(StatsWindowTest)
#include "tst_stats_window.moc"
