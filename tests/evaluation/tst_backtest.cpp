/*
 * Checks how backtest passes are counted and reported. `BacktestCounts::addPass` files each pass's
 * hit statistics under weekend or other days and returns the number of rows with three or more
 * hits. It also keeps the rated board rows for the comparison with chance. `Backtest::report`
 * turns the counts into lines: one per hit count, per-era prize-class blocks with chance figures,
 * the pass count, the chance verdict and, when stopped, a stop line. The helpers build a
 * `Statistik` and a `BoardRows` from short literals.
 */
#include "evaluation/Backtest.h"

#include "text/TextLine.h"
#include "text/UiText.h"

#include "DrawFixture.h"

#include <QTest>

namespace {

// Each tuple sets how many rows had k hits, without (bonus 0) or with (bonus 1) the bonus number.
// For example, {3, 1, 1} is one row with three hits plus the bonus, and entries not listed stay 0.
Statistik statistik(std::initializer_list<std::tuple<int, int, int>> entries) // k, bonus, rows
{
    Statistik s{};
    for (const auto& [k, bonus, rows] : entries)
        s[std::size_t(k)][std::size_t(bonus)] = rows;
    return s;
}

// Fills one board row per list and six cells per row; `value()` turns missing cells into empty
// strings.
BoardRows board(std::initializer_list<QStringList> rows)
{
    BoardRows board;
    std::size_t r = 0;
    for (const QStringList& cells : rows) {
        for (std::size_t k = 0; k < 6; ++k)
            board[r][k] = cells.value(int(k));
        ++r;
    }
    return board;
}

} // namespace

class TestBacktest : public QObject {
    Q_OBJECT
private slots:
    void passesSplitByWeekday_data();
    void passesSplitByWeekday();
    void advance_data();
    void advance();
    void passesKeepTheRatedRowsForTheTest();
    void reportText();
    void prizeClasses_data();
    void prizeClasses();
    void classesByEraWithChance();
    void stoppedRunSaysSoLast();
};

void TestBacktest::passesSplitByWeekday_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("weekend");
    // Saturday and Sunday count as weekend; every other day goes to `otherDays`.
    QTest::newRow("Saturday") << QDate(2020, 12, 5) << true;
    QTest::newRow("Sunday") << QDate(2020, 12, 6) << true;
    QTest::newRow("Wednesday") << QDate(2020, 12, 9) << false;
    QTest::newRow("Tuesday") << QDate(2020, 12, 8) << false;
}

void TestBacktest::passesSplitByWeekday()
{
    QFETCH(QDate, date);
    QFETCH(bool, weekend);
    BacktestCounts counts;
    const Statistik pass = statistik({{0, 0, 5}, {1, 1, 2}, {3, 0, 2}, {3, 1, 1}, {6, 0, 1}});
    // The rows with three or more hits, bonus or not, decide on the next pass.
    QCOMPARE(counts.addPass(pass, makeDraw(date, {1, 2, 3, 4, 5, 6}, 7), {}), 4);
    QCOMPARE(counts.addPass(statistik({{2, 0, 12}}), makeDraw(date, {1, 2, 3, 4, 5, 6}, 7), {}), 0);
    QCOMPARE(counts.passes, 2);
    const Statistik& filled = weekend ? counts.weekend : counts.otherDays;
    const Statistik& empty = weekend ? counts.otherDays : counts.weekend;
    QCOMPARE(filled[3][0], 2);
    QCOMPARE(filled[3][1], 1);
    QCOMPARE(filled[2][0], 12);
    QCOMPARE(filled[6][0], 1);
    QCOMPARE(empty, Statistik{});
    // Both passes' rows, 11 + 12 = 23, count as rows with bonus, and both draws were made with
    // bonus 7.
    QCOMPARE(counts.observed.rowsWithBonus, qint64(23));
    QCOMPARE(counts.observed.rows[2][0], qint64(12));
}

void TestBacktest::advance_data()
{
    QTest::addColumn<bool>("saturdays");
    QTest::addColumn<bool>("wednesdays");
    QTest::addColumn<int>("days");
    // The step is 3 days only when both Saturdays and Wednesdays are chosen, and 6 otherwise,
    // including when neither is.
    QTest::newRow("both") << true << true << 3;
    QTest::newRow("Saturdays") << true << false << 6;
    QTest::newRow("Wednesdays") << false << true << 6;
    QTest::newRow("none") << false << false << 6;
}

void TestBacktest::advance()
{
    QFETCH(bool, saturdays);
    QFETCH(bool, wednesdays);
    QFETCH(int, days);
    QCOMPARE(Backtest::advanceDays(saturdays, wednesdays), days);
}

void TestBacktest::passesKeepTheRatedRowsForTheTest()
{
    // The test against chance sees the rows the rating counted, as rated:
    // a row with an empty cell is left out, a repeated number counts twice.
    BacktestCounts counts;
    // Of the four board rows, the second has an empty cell and is dropped, leaving three. The
    // first row and the third (1, 1, 2) each count three hits against 1, 2, 3, and the last row
    // hits nothing, so 2 rows are observed.
    counts.addPass(statistik({{3, 0, 1}}), makeDraw(QDate(2020, 12, 5), {1, 2, 3, 4, 5, 6}, 7),
                   board({{"1", "2", "3", "40", "41", "42"},
                          {"1", "2", "3", "40", "41", ""},
                          {"1", "1", "2", "40", "41", "42"},
                          {"7", "8", "9", "10", "11", "12"}}));
    QCOMPARE(counts.observed.passes.size(), std::size_t(1));
    QCOMPARE(counts.observed.passes[0].rows.size(), std::size_t(3));
    QCOMPARE(Chance::threeOrMoreTest(counts.observed.passes, 0).observed, qint64(2));
    // The report's second argument holds the header, the pass-count line and an empty stop line.
    // The final false marks a run that was not stopped.
    const QStringList lines = Backtest::report(counts, {QStringLiteral("Kopf"), UiText::line(TextLine::BacktestPasses), QString()}, false);
    // The report ends with exactly one of the two verdicts on chance.
    QVERIFY2(lines.constLast() == UiText::line(TextLine::ChanceBetter)
                 || lines.constLast() == UiText::line(TextLine::ChanceNotBetter),
             qPrintable(lines.constLast()));
    QVERIFY2(lines[lines.size() - 2].startsWith(QStringLiteral("Erzielt: 2 von 3 Reihen; ")),
             qPrintable(lines[lines.size() - 2]));
}

void TestBacktest::reportText()
{
    BacktestCounts counts;
    // The Saturday pass and the Wednesday pass fill the two count columns of the hit lines.
    // Neither draw has a bonus, so the 5 + bonus row counts as five hits in the classes.
    counts.addPass(statistik({{0, 0, 6}, {1, 0, 3}, {3, 0, 17}, {2, 1, 1}}), makeDraw(QDate(2020, 12, 5), {1, 2, 3, 4, 5, 6}, 0), {});
    counts.addPass(statistik({{3, 0, 4}, {5, 1, 1}}), makeDraw(QDate(2020, 12, 9), {1, 2, 3, 4, 5, 6}, 0), {});
    const QStringList lines = Backtest::report(counts, {QStringLiteral("Kopf"), UiText::line(TextLine::BacktestPasses), QString()}, false);
    // Without a ticket super number, each class splits its rows as 1/10 with SZ and 9/10 without.
    // For example, the 17 three-hit Saturday rows give 1,7 and 15,3. Chance is rows × P(hits) ×
    // that share: 27 Saturday rows × 0,01765 × 0,9 ≈ 0,429 for class 8.
    const QStringList expected{
        "Kopf",
        "0x\t=>\t6\t=>\t0",
        "0x + Bonus\t=>\t0\t=>\t0",
        "1x\t=>\t3\t=>\t0",
        "1x + Bonus\t=>\t0\t=>\t0",
        "2x\t=>\t0\t=>\t0",
        "2x + Bonus\t=>\t1\t=>\t0",
        "3x\t=>\t17\t=>\t4",
        "3x + Bonus\t=>\t0\t=>\t0",
        "4x\t=>\t0\t=>\t0",
        "4x + Bonus\t=>\t0\t=>\t0",
        "5x\t=>\t0\t=>\t0",
        "5x + Bonus\t=>\t0\t=>\t1",
        "6x\t=>\t0\t=>\t0",
        UiText::line(TextLine::BacktestEraSuper).arg(QStringLiteral("04.05.2013")),
        "Gewinnklasse 1 (6 + SZ)\t=>\t0,0\t=>\t0,0\tZufall: 0,000000193 | 0,000000036",
        "Gewinnklasse 2 (6)\t=>\t0,0\t=>\t0,0\tZufall: 0,00000174 | 0,000000322",
        "Gewinnklasse 3 (5 + SZ)\t=>\t0,0\t=>\t0,1\tZufall: 0,0000498 | 0,00000922",
        "Gewinnklasse 4 (5)\t=>\t0,0\t=>\t0,9\tZufall: 0,000448 | 0,0000830",
        "Gewinnklasse 5 (4 + SZ)\t=>\t0,0\t=>\t0,0\tZufall: 0,00262 | 0,000484",
        "Gewinnklasse 6 (4)\t=>\t0,0\t=>\t0,0\tZufall: 0,0235 | 0,00436",
        "Gewinnklasse 7 (3 + SZ)\t=>\t1,7\t=>\t0,4\tZufall: 0,0477 | 0,00883",
        "Gewinnklasse 8 (3)\t=>\t15,3\t=>\t3,6\tZufall: 0,429 | 0,0794",
        "Gewinnklasse 9 (2 + SZ)\t=>\t0,1\t=>\t0,0\tZufall: 0,357 | 0,0662",
        UiText::line(TextLine::BacktestClassesByChance),
        "",
        "2 Durchgänge",
    };
    QCOMPARE(lines.mid(0, expected.size()), expected);
    // The comparison with chance follows and ends the report; these passes
    // recorded no board to test.
    QCOMPARE(lines[expected.size()], QString());
    QCOMPARE(lines.constLast(), QStringLiteral("Ohne bewertete Reihen ist kein Vergleich mit dem Zufall möglich."));
    // Draws without a bonus number leave the seven classes of hits alone,
    // and the caveat counts them.
    QVERIFY(lines.contains(UiText::line(TextLine::ChanceDescribeOnly).arg(7)));
}

void TestBacktest::prizeClasses_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("bonus");
    QTest::addColumn<int>("super");
    QTest::addColumn<int>("ticketSuper");
    QTest::addColumn<QStringList>("classLines"); // the lines between "6x" and the blank line

    const QString ticket = UiText::line(TextLine::BacktestClassesTicket);
    const QString chance = UiText::line(TextLine::BacktestClassesByChance);
    // The era's heading and its classes with their rules; the expected
    // counts beside them are left to classesByEraWithChance.
    const QStringList superRules{"6 + SZ", "6", "5 + SZ", "5", "4 + SZ", "4", "3 + SZ", "3", "2 + SZ"};
    const QStringList bonusRules{"6 + SZ", "6", "5 + ZZ", "5", "4 + ZZ", "4", "3 + ZZ", "3"};
    // Nine counts select the super-number era and eight the bonus era. The other-days column is
    // expected as "0" or "0,0", following the format of the given count.
    const auto classes = [&](std::initializer_list<const char*> counts) {
        const bool superEra = counts.size() == 9;
        QStringList lines{superEra ? UiText::line(TextLine::BacktestEraSuper).arg(QStringLiteral("04.05.2013"))
                                   : UiText::line(TextLine::BacktestEraBonus).arg(QStringLiteral("04.05.2013"))};
        int c = 0;
        for (const char* count : counts) {
            lines << QStringLiteral("Gewinnklasse %1 (%2)\t=>\t%3\t=>\t")
                             .arg(c + 1)
                             .arg((superEra ? superRules : bonusRules)[c], QLatin1String(count))
                         + (QLatin1String(count).contains(QLatin1Char(',')) ? QStringLiteral("0,0") : QStringLiteral("0"));
            ++c;
        }
        return lines;
    };
    // The pass: one row with 6 hits, two with 3, one with 5 and the bonus
    // number (which counts only where a bonus was drawn), four with 2, on a
    // Saturday.
    QTest::newRow("today's rules, ticket's super number drawn")
        << QDate(2020, 12, 5) << 0 << 8 << 8
        << classes({"1", "0", "1", "0", "0", "0", "2", "0", "4"}) + QStringList{ticket.arg(8)};
    // Ticket 3 misses: the six-hit row goes to class 2, five to 4 and three to 8, and two hits
    // without SZ win nothing.
    QTest::newRow("today's rules, another super number")
        << QDate(2020, 12, 5) << 0 << 8 << 3
        << classes({"0", "1", "0", "1", "0", "0", "0", "2", "0"}) + QStringList{ticket.arg(3)};
    // A stored 0 is the drawn super number.
    QTest::newRow("today's rules, super number 0")
        << QDate(2020, 12, 5) << 0 << 0 << 0
        << classes({"1", "0", "1", "0", "0", "0", "2", "0", "4"}) + QStringList{ticket.arg(0)};
    // Without a ticket number each row is split 1/10 and 9/10; the four two-hit rows give 0,4 in
    // class 9.
    QTest::newRow("today's rules, no ticket number: 1/10")
        << QDate(2020, 12, 5) << 0 << 8 << -1
        << classes({"0,1", "0,9", "0,1", "0,9", "0,0", "0,0", "0,2", "1,8", "0,4"}) + QStringList{chance};
    // In the bonus era the drawn bonus 7 makes the five-hit bonus row class 3 (5 + ZZ). Two hits
    // have no class, and only six hits depend on the super number.
    QTest::newRow("bonus rules, no ticket number")
        << QDate(2013, 4, 27) << 7 << 9 << -1
        << classes({"0,1", "0,9", "1,0", "0,0", "0,0", "0,0", "0,0", "2,0"}) + QStringList{chance};
    QTest::newRow("bonus rules, ticket's super number drawn")
        << QDate(2013, 4, 27) << 7 << 9 << 9
        << classes({"1", "0", "1", "0", "0", "0", "0", "2"}) + QStringList{ticket.arg(9)};
    // Before the first class table's date, the report shows only the `NoClassTable` line in place
    // of the classes.
    QTest::newRow("before the first class table") << QDate(1999, 5, 15) << 7 << 9 << 9
                                                   << QStringList{UiText::line(TextLine::NoClassTable)};
}

void TestBacktest::prizeClasses()
{
    QFETCH(QDate, date);
    QFETCH(int, bonus);
    QFETCH(int, super);
    QFETCH(int, ticketSuper);
    QFETCH(QStringList, classLines);
    BacktestCounts counts;
    counts.ticketSuper = ticketSuper;
    counts.addPass(statistik({{6, 0, 1}, {3, 0, 2}, {5, 1, 1}, {2, 0, 4}}),
                   makeDraw(date, {1, 2, 3, 4, 5, 6}, bonus, super), {});
    const QStringList lines = Backtest::report(counts, {QStringLiteral("Kopf"), UiText::line(TextLine::BacktestPasses), QString()}, false);
    // The class lines start after the "6x" line (one Saturday row, none on other days) and run to
    // the next blank line.
    const qsizetype first = lines.indexOf(QStringLiteral("6x\t=>\t1\t=>\t0")) + 1;
    QVERIFY(first > 0);
    QStringList shown = lines.mid(first, lines.indexOf(QString(), first) - first);
    // Lines with five tabs carry a "Zufall" figure; cutting them to the first five fields leaves
    // it out of the comparison.
    for (QString& line : shown)
        if (line.count(QLatin1Char('\t')) == 5)
            line = line.section(QLatin1Char('\t'), 0, 4);
    QCOMPARE(shown, classLines);
}

void TestBacktest::classesByEraWithChance()
{
    // Twelve rows on a Saturday under each era of rules: the classes 3, 5
    // and 7 mean "+ ZZ" in the first block and "+ SZ" in the second, and
    // each class shows what twelve random rows would score there.
    BacktestCounts counts;
    // The 2020 draw's super 8 matches the ticket; the 2013 draw has bonus 7 and super 2.
    counts.ticketSuper = 8;
    counts.addPass(statistik({{3, 0, 2}, {2, 0, 10}}), makeDraw(QDate(2020, 12, 5), {1, 2, 3, 4, 5, 6}, 0, 8), {});
    counts.addPass(statistik({{3, 1, 1}, {1, 0, 11}}), makeDraw(QDate(2013, 4, 27), {1, 2, 3, 4, 5, 6}, 7, 2), {});
    const QStringList lines = Backtest::report(counts, {QStringLiteral("Kopf"), UiText::line(TextLine::BacktestPasses), QString()}, false);
    const qsizetype bonusBlock = lines.indexOf(UiText::line(TextLine::BacktestEraBonus).arg(QStringLiteral("04.05.2013")));
    const qsizetype superBlock = lines.indexOf(UiText::line(TextLine::BacktestEraSuper).arg(QStringLiteral("04.05.2013")));
    // The bonus block follows the "6x" line directly, and its heading and eight classes put the
    // super-number block nine lines later.
    QCOMPARE(bonusBlock, lines.indexOf(QStringLiteral("6x\t=>\t0\t=>\t0")) + 1);
    QCOMPARE(superBlock, bonusBlock + 9);
    // Without a bonus number drawn, P(3 hits) = 0,01765 and P(2) = 0,1324;
    // the ticket's super number is the drawn one, so "3" and "2" stay empty.
    QCOMPARE(lines[superBlock + 7], QStringLiteral("Gewinnklasse 7 (3 + SZ)\t=>\t2\t=>\t0\tZufall: 0,212 | 0"));
    QCOMPARE(lines[superBlock + 8], QStringLiteral("Gewinnklasse 8 (3)\t=>\t0\t=>\t0\tZufall: 0 | 0"));
    QCOMPARE(lines[superBlock + 9], QStringLiteral("Gewinnklasse 9 (2 + SZ)\t=>\t10\t=>\t0\tZufall: 1,59 | 0"));
    // With the bonus number: 3 of the 43 others are among a 3-hit row's rest.
    QCOMPARE(lines[bonusBlock + 7], QStringLiteral("Gewinnklasse 7 (3 + ZZ)\t=>\t1\t=>\t0\tZufall: 0,0148 | 0"));
    QCOMPARE(lines[bonusBlock + 8], QStringLiteral("Gewinnklasse 8 (3)\t=>\t0\t=>\t0\tZufall: 0,197 | 0"));
    // The ticket line follows the last class of the super-number block.
    QCOMPARE(lines[superBlock + 10], UiText::line(TextLine::BacktestClassesTicket).arg(8));

    // One era alone: one block.
    BacktestCounts later;
    // A single pass from 2020 yields only the super-number era's block.
    later.addPass(statistik({{2, 0, 12}}), makeDraw(QDate(2020, 12, 5), {1, 2, 3, 4, 5, 6}, 0, 8), {});
    const QStringList one = Backtest::report(later, {QStringLiteral("Kopf"), UiText::line(TextLine::BacktestPasses), QString()}, false);
    QVERIFY(one.contains(UiText::line(TextLine::BacktestEraSuper).arg(QStringLiteral("04.05.2013"))));
    QVERIFY(!one.contains(UiText::line(TextLine::BacktestEraBonus).arg(QStringLiteral("04.05.2013"))));
}

void TestBacktest::stoppedRunSaysSoLast()
{
    BacktestCounts counts;
    counts.addPass(statistik({{0, 0, 12}}), makeDraw(QDate(2020, 12, 5), {1, 2, 3, 4, 5, 6}, 7), {});
    // The stop text's "{%1:pass|passes}" picks its form by count, and true marks the run as
    // stopped.
    const QStringList lines = Backtest::report(
        counts, {QStringLiteral("Kopf"), UiText::line(TextLine::BacktestPasses), QStringLiteral("Stopped after %1 {%1:pass|passes}.")}, true);
    // The stop line is the interface language's, as in the status bar, with
    // its count's form.
    QCOMPARE(lines.constLast(), QStringLiteral("Stopped after 1 pass."));
    // The pass count still appears in the report, in its singular form.
    QVERIFY(lines.contains(QStringLiteral("1 Durchgang")));
}

QTEST_APPLESS_MAIN(TestBacktest)
#include "tst_backtest.moc"
