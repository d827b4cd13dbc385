/*
 * Tests rating lotto system rows against draws: counting rows by hits and by prize class, and
 * handling Superzahl, Zusatzzahl and draws without a class table. Most cases use the full system
 * over 1 to 10 from `system010()`. One cross-check compares the summed counts of
 * `SystemRating::rate` with `Prize::rateRow` applied to each row. Further tests cover refusing
 * damaged draws, rating only the draws inside a ticket run, and a backtest that rates the system
 * beside seeded random rows.
 */
#include "evaluation/PrizeClasses.h"
#include "evaluation/TicketCost.h"
#include "evaluation/TicketRun.h"
#include "systems/LottoSystem.h"
#include "systems/SystemRating.h"

#include "DrawFixture.h"
#include "draws/DateSerial.h"

#include <QTest>

#include <bit>
#include <numeric>

namespace {

using Classes = std::array<int, 10>;

// The full system over ten numbers has C(10,6) = 210 rows, given as bit masks.
std::vector<NumberMask> system010()
{
    return Systems::fullSystem({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}).numberRows();
}

// Converts a calendar date to the serial number that `TicketRun` and the ratings use for dates.
double serial(int y, int m, int d)
{
    return DateSerial::fromDate(QDate(y, m, d));
}

} // namespace

class TestSystemRating : public QObject {
    Q_OBJECT

private slots:
    void system010AgainstOneToSix()
    {
        const auto rows = system010();
        // The ticket Superzahl is -1, meaning no Losnummer.
        const SystemDrawRating rating = SystemRating::rate(rows, makeDraw(QDate(2020, 1, 4), {1, 2, 3, 4, 5, 6}, 0, 7), -1);
        QVERIFY(rating.rated);
        // With six drawn numbers among the ten and four not drawn, rows with k hits number C(6,k)
        // × C(4,6−k). For example, five hits gives 6 × 4 = 24 and two hits gives 15 × 1 = 15.
        // Fewer than two hits is impossible.
        QCOMPARE(rating.perHits, (std::array<int, 7>{0, 0, 15, 80, 90, 24, 1}));
        // At 1.20 EUR a row.
        QCOMPARE(ticketCost(int(rows.size()), false, false, 1, 0).perDraw, 25200);
    }

    void system010Classes_data()
    {
        QTest::addColumn<Draw>("draw");
        QTest::addColumn<int>("ticketSuper");
        QTest::addColumn<bool>("classTable");
        QTest::addColumn<Classes>("classes");
        const Draw today = makeDraw(QDate(2020, 1, 4), {1, 2, 3, 4, 5, 6}, 0, 7);
        // Odd classes go with a matching Superzahl and even ones without. Six hits lands in class
        // 1, five in 3, four in 5, three in 7 and two in 9. Class 0 means no prize.
        QTest::newRow("Superzahl matches") << today << 7 << true << Classes{0, 1, 0, 24, 0, 90, 0, 80, 0, 15};
        // With a different Superzahl, every row drops one class, and the 15 two-hit rows win
        // nothing.
        QTest::newRow("other Superzahl") << today << 3 << true << Classes{15, 0, 1, 0, 24, 0, 90, 0, 80, 0};
        // No Losnummer counts like a Superzahl that does not match.
        QTest::newRow("no Losnummer") << today << -1 << true << Classes{15, 0, 1, 0, 24, 0, 90, 0, 80, 0};
        // Zusatzzahl 7: of the 24 rows with five hits 6 hold it, of 90 with four 45, of 80 with three 60.
        QTest::newRow("Zusatzzahl rules") << makeDraw(QDate(2010, 1, 2), {1, 2, 3, 4, 5, 6}, 7, 7) << 7 << true
                                          << Classes{15, 1, 0, 6, 18, 45, 45, 60, 20, 0};
        // A draw with no class table puts all 210 rows into class 0 while still being rated.
        QTest::newRow("no class table") << makeDraw(QDate(1998, 1, 3), {1, 2, 3, 4, 5, 6}, 7, 7) << 7 << false
                                        << Classes{210, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    }
    void system010Classes()
    {
        QFETCH(Draw, draw);
        QFETCH(int, ticketSuper);
        QFETCH(bool, classTable);
        QFETCH(Classes, classes);
        const SystemDrawRating rating = SystemRating::rate(system010(), draw, ticketSuper);
        QCOMPARE(rating.classTable, classTable);
        QCOMPARE(rating.perClass, classes);
    }

    // Counting rows by hits and bonus must give what rating every row on its own gives.
    void agreesWithRatingRowByRow_data()
    {
        QTest::addColumn<Draw>("draw");
        QTest::addColumn<int>("ticketSuper");
        QTest::newRow("today") << makeDraw(QDate(2024, 3, 2), {4, 9, 10, 13, 30, 41}, 0, 2) << 2;
        QTest::newRow("Zusatzzahl") << makeDraw(QDate(2005, 6, 4), {2, 9, 11, 12, 13, 40}, 10, 5) << 5;
        QTest::newRow("Zusatzzahl, no ticket") << makeDraw(QDate(2005, 6, 4), {2, 9, 11, 12, 13, 40}, 10, 5) << -1;
    }
    void agreesWithRatingRowByRow()
    {
        QFETCH(Draw, draw);
        QFETCH(int, ticketSuper);
        // Eleven numbers give C(11,6) = 462 rows. The draws hit them unevenly, so many classes get
        // counts.
        const LottoSystem system = Systems::fullSystem({2, 4, 9, 10, 11, 12, 13, 30, 40, 41, 44});
        Classes expected{};
        std::array<int, 7> hits{};
        for (const SixNumbers& row : system.sortedRows()) {
            const Prize::RowResult result = Prize::rateRow(row, draw, ticketSuper);
            ++expected[std::size_t(result.prizeClass)];
            ++hits[std::size_t(result.hits)];
        }
        const SystemDrawRating rating = SystemRating::rate(system.numberRows(), draw, ticketSuper);
        QCOMPARE(rating.perClass, expected);
        QCOMPARE(rating.perHits, hits);
    }

    void damagedRecordIsNotRated()
    {
        const auto rows = system010();
        // A zero, a repeated 5 and a 50 each make the draw invalid, so no rating is produced.
        QVERIFY(!SystemRating::rate(rows, makeDraw(QDate(2020, 1, 4), {1, 2, 3, 4, 5, 0}, 0, 7), 7).rated);
        QVERIFY(!SystemRating::rate(rows, makeDraw(QDate(2020, 1, 4), {1, 2, 3, 4, 5, 5}, 0, 7), 7).rated);
        QVERIFY(!SystemRating::rate(rows, makeDraw(QDate(2020, 1, 4), {1, 2, 3, 4, 5, 50}, 0, 7), 7).rated);
    }

    void ticketRun()
    {
        const std::vector<Draw> draws = {
            makeDraw(QDate(2020, 1, 1), {1, 2, 3, 4, 5, 6}, 0, 1),   // Wednesday before the run
            makeDraw(QDate(2020, 1, 4), {1, 2, 3, 7, 8, 9}, 0, 2),   // Saturday
            makeDraw(QDate(2020, 1, 8), {1, 2, 3, 11, 12, 13}, 0, 3), // Wednesday
            makeDraw(QDate(2020, 1, 11), {1, 2, 3, 4, 5, 6}, 0, 4),  // the next week: after the run
        };
        TicketRun run;
        // The run starts on Saturday 2020-01-04 and covers one week with both draw days, so only
        // the draws of January 4 and January 8 fall inside it.
        run.firstDate = serial(2020, 1, 4);
        run.weeks = 1;
        run.days = DrawDays::Both;
        const auto ratings = SystemRating::rateRun(system010(), draws, run, 2);
        QCOMPARE(ratings.size(), std::size_t(2));
        QCOMPARE(ratings[0].date, serial(2020, 1, 4));
        QCOMPARE(ratings[0].perHits[6], 1);
        // The row 1 2 3 7 8 9 lies inside the system, and the ticket Superzahl 2 matches the
        // draw's.
        QCOMPARE(ratings[0].perClass[1], 1); // 6 + SZ 2
        QCOMPARE(ratings[1].date, serial(2020, 1, 8));
        QCOMPARE(ratings[1].perHits[3], 35); // 1 2 3 and three of the seven others
        QCOMPARE(ratings[1].perClass[8], 35);
    }

    void backtestBesideRandomRows()
    {
        const std::vector<Draw> draws = {
            makeDraw(QDate(2019, 12, 28), {1, 2, 3, 4, 5, 6}, 0, 1),   // before the range
            makeDraw(QDate(2020, 1, 4), {1, 2, 3, 7, 8, 9}, 0, 2),
            makeDraw(QDate(2020, 1, 8), {1, 2, 3, 11, 12, 0}, 0, 3),   // damaged
            makeDraw(QDate(2020, 1, 11), {10, 20, 30, 40, 41, 42}, 0, 4),
            makeDraw(QDate(2020, 1, 15), {4, 5, 6, 30, 31, 32}, 0, 5), // the range's last day
            makeDraw(QDate(2020, 1, 18), {1, 2, 3, 4, 5, 6}, 0, 1),   // after it
        };
        const auto rows = system010();
        const SystemBacktest result =
            SystemRating::backtest(rows, draws, serial(2020, 1, 4), serial(2020, 1, 15), 2, 4711);
        QCOMPARE(result.system.draws, 3);
        QCOMPARE(result.skipped, 1);
        QCOMPARE(result.system.stakeCents, 3 * 210 * 100); // 1,00 € a row in January 2020
        QCOMPARE(result.random.stakeCents, result.system.stakeCents);
        // Each rated draw counts all 210 rows once, both by hits and by class.
        QCOMPARE(std::accumulate(result.system.perHits.begin(), result.system.perHits.end(), std::int64_t(0)), 3 * 210);
        QCOMPARE(std::accumulate(result.system.perClass.begin(), result.system.perClass.end(), std::int64_t(0)), 3 * 210);
        QCOMPARE(result.system.perClass[1], 1);
        QCOMPARE(result.system.perHits[6], 1);

        // The random rows: as many, six different numbers 1..49 each, rated on the same draws.
        QCOMPARE(result.randomRows.size(), rows.size());
        for (NumberMask row : result.randomRows) {
            QCOMPARE(std::popcount(row), 6);
            // `(1 << 50) − 2` sets bits 1 to 49, so each random row may use only the bits of
            // numbers 1 to 49. Bit 0 and bits above 49 must be clear.
            QCOMPARE(row & ~((NumberMask(1) << 50) - 2), NumberMask(0));
        }
        SystemTotals again;
        // Indexes 1 to 4 are the draws inside the range, including the damaged one. Equal totals
        // mean its unrated result adds no counts.
        for (std::size_t i = 1; i <= 4; ++i)
            again.add(SystemRating::rate(result.randomRows, draws[i], 2), rows.size());
        QCOMPARE(result.random.perHits, again.perHits);
        QCOMPARE(result.random.perClass, again.perClass);
        QCOMPARE(result.random.draws, 3);

        // The same seed must give the same rows, and another seed different rows.
        QCOMPARE(SystemRating::randomRows(50, 4711), SystemRating::randomRows(50, 4711));
        QVERIFY(SystemRating::randomRows(50, 4711) != SystemRating::randomRows(50, 4712));
    }
};

QTEST_GUILESS_MAIN(TestSystemRating)
#include "tst_systemrating.moc"
