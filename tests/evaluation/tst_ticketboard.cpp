/*
 * Tests how ticket rows are rated against draws and how TicketReport turns the ratings into German
 * report lines. A list of string rows is padded by board() into a BoardRows grid, rated by
 * rateBoard together with a TicketPlay of {Losnummer, Spiel 77 played, Super 6 played}, and the
 * resulting BoardRating is checked per row and passed to TicketReport::classesText. The digit
 * games go through rateTicket with no rows, while costLines and runReport combine rows, a
 * TicketRun and a fee string. All amounts are formatted with one shared German locale, so expected
 * texts use a decimal comma and a thousands dot.
 */
#include "draws/DateSerial.h"
#include "evaluation/BoardRating.h"
#include "evaluation/TicketReport.h"

#include "DrawFixture.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// 04.05.2013: the first draw without the bonus number.
Draw superEraDraw()
{
    // The rows below show that the last argument is compared with the last digit of the Losnummer:
    // "1234568" ends in 8 and gives class 5, while "1234563" gives class 6 with the same four
    // hits.
    Draw draw = makeDraw(QDate(2013, 5, 4), {5, 7, 11, 21, 22, 48}, 0, 8);
    // Spiel 77 is checked from the right: "9999567" shares only the last three digits 5, 6, 7 and
    // gets class 5, while "1234567" shares all seven and gets the jackpot.
    draw.spiel77 = {1, 2, 3, 4, 5, 6, 7};
    // "0999999" shares its last six digits with these six nines, which gives Super 6 class 1.
    draw.super6 = {9, 9, 9, 9, 9, 9};
    return draw;
}

// Turns string rows into the fixed grid rateBoard takes; rows past the twelfth are dropped, and
// value(k) fills missing cells with empty strings, so a short row counts as a broken one.
BoardRows board(const QList<QStringList>& rows)
{
    BoardRows out;
    for (int r = 0; r < rows.size() && r < 12; ++r)
        for (int k = 0; k < 6; ++k)
            out[std::size_t(r)][std::size_t(k)] = rows[r].value(k);
    return out;
}

// Shared by every text check; the expected amounts such as "100.000,00 €" depend on this locale's
// separators.
const QLocale german(QLocale::German, QLocale::Germany);

} // namespace

class TestTicketBoard : public QObject {
    Q_OBJECT
private slots:
    void rowClasses_data();
    void rowClasses();
    void classesStayWithTheirRows();
    void digitGameTexts_data();
    void digitGameTexts();
    void costLines_data();
    void costLines();
    void runReportListsTheRunsDraws();
};

// Each case names its hits against the draw numbers. "4, invalid number" still gets class 6 from
// its four hits, while an empty Losnummer drops two hits plus digit down to class 0. The row with
// 0 keeps only 7, 11 and 21 as hits, which with the matching digit gives class 7.
void TestTicketBoard::rowClasses_data()
{
    QTest::addColumn<Draw>("draw");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QString>("losnummer");
    QTest::addColumn<int>("prizeClass");

    const QStringList four{"5", "7", "11", "21", "30", "40"};
    QTest::newRow("4 + SZ") << superEraDraw() << four << "1234568" << 5;
    QTest::newRow("4, other SZ") << superEraDraw() << four << "1234563" << 6;
    QTest::newRow("4, invalid number") << superEraDraw() << four << "123456" << 6;
    QTest::newRow("2 + SZ") << superEraDraw() << QStringList{"1", "2", "3", "4", "5", "7"} << "0000008" << 9;
    QTest::newRow("2 + SZ, no number") << superEraDraw() << QStringList{"1", "2", "3", "4", "5", "7"} << ""
                                       << 0;
    QTest::newRow("5 + ZZ, older rules")
        << makeDraw(QDate(2013, 5, 1), {9, 12, 15, 16, 22, 28}, 5, 9)
        << QStringList{"5", "9", "12", "15", "16", "22"} << "1234567" << 3;
    // A 0 on the ticket is an unused place: it does not meet a 0 in a damaged record.
    QTest::newRow("0 in row and record")
        << makeDraw(QDate(2013, 5, 4), {0, 7, 11, 21, 22, 48}, 0, 8)
        << QStringList{"0", "7", "11", "21", "30", "40"} << "1234568" << 7;
    // Even six hits give class 0 here, because the draw is older than the class table.
    QTest::newRow("no table before 22.05.1999")
        << makeDraw(QDate(1999, 5, 15), {1, 2, 3, 4, 5, 6}, 7, 1) << QStringList{"1", "2", "3", "4", "5", "6"}
        << "0000001" << 0;
}

void TestTicketBoard::rowClasses()
{
    QFETCH(Draw, draw);
    QFETCH(QStringList, row);
    QFETCH(QString, losnummer);
    QFETCH(int, prizeClass);

    // Only board row 0 is filled. perClass counts rows by class with class 0 included, so a row
    // without a win still adds 1 at index 0.
    const BoardRating rating = rateBoard(board({row}), draw, {losnummer, false, false});
    QCOMPARE(rating.rows[0].prize.prizeClass, prizeClass);
    QCOMPARE(rating.ticket.perClass[std::size_t(prizeClass)], 1);
    QCOMPARE(rating.validRows, 1);
}

// Empty and broken rows are not on the ticket, and every class is shown on
// the row that won it, not on the n-th row of the board.
void TestTicketBoard::classesStayWithTheirRows()
{
    // Row 0 is empty and row 2 has a blank cell, so neither counts; rows 1, 3 and 4 are the three
    // valid rows. Row 3 holds the hits 5, 7, 11 and 21 in reverse order.
    const Draw draw = superEraDraw();
    const BoardRows rows = board({{},
                                  {"1", "2", "3", "4", "5", "7"},
                                  {"5", "7", "", "21", "30", "40"},
                                  {"40", "30", "21", "11", "7", "5"},
                                  {"10", "20", "30", "40", "41", "42"}});
    const BoardRating rating = rateBoard(rows, draw, {"1234568", false, false});
    QCOMPARE(rating.validRows, 3);
    QCOMPARE(rating.rows[1].prize.prizeClass, 9);
    QCOMPARE(rating.rows[2].prize.prizeClass, 0);
    QCOMPARE(rating.rows[3].prize.prizeClass, 5);
    QCOMPARE(rating.rows[4].prize.prizeClass, 0);
    // The flags follow the row in ascending order: sorted to 5, 7, 11, 21, 30, 40, the first four
    // are drawn, although the row lists 40 and 30 first.
    QCOMPARE(rating.rows[3].cellState, (std::array<quint8, 6>{1, 1, 1, 1, 0, 0}));
    QCOMPARE(TicketReport::classesText(rating.ticket), QStringLiteral("Gewinnklassen: Kl. 5 ×1, Kl. 9 ×1 (5,00 €)")); // class 9 pays a fixed amount

    const BoardRating none = rateBoard(board({{"10", "20", "30", "40", "41", "42"}}), draw,
                                       {"1234568", false, false});
    // A ticket with no winning row gets "keine" instead of an empty list.
    QCOMPARE(TicketReport::classesText(none.ticket), QStringLiteral("Gewinnklassen: keine"));
    const Draw old = makeDraw(QDate(1990, 1, 6), {1, 2, 3, 4, 5, 6}, 7, 0);
    // A default TicketPlay has no Losnummer, and the 1990 draw is older than the class table, so
    // the text names the date from which classes exist.
    const BoardRating early = rateBoard(board({{"1", "2", "3", "4", "5", "40"}}), old, {});
    QVERIFY(TicketReport::classesText(early.ticket).contains(QStringLiteral("22.05.1999")));
    // Six hits are a win without a class table too, and said so.
    const BoardRating six = rateBoard(board({{"1", "2", "3", "4", "5", "6"}}), old, {});
    QCOMPARE(TicketReport::classesText(six.ticket),
             QStringLiteral("6 Richtige (keine Gewinnklassentabelle für dieses Datum)"));
    QVERIFY(six.ticket.won());
}

void TestTicketBoard::digitGameTexts_data()
{
    QTest::addColumn<QString>("losnummer");
    QTest::addColumn<bool>("digits");
    QTest::addColumn<QString>("spiel77");
    QTest::addColumn<QString>("super6");

    QTest::newRow("last digits match") << "9999567" << true << "Spiel 77: Kl. 5, 77,00 €"
                                       << "Super 6: kein Gewinn";
    QTest::newRow("all seven: the jackpot") << "1234567" << true << "Spiel 77: Kl. 1, Jackpot"
                                            << "Super 6: kein Gewinn";
    QTest::newRow("super 6 class 1") << "0999999" << true << "Spiel 77: kein Gewinn"
                                     << "Super 6: Kl. 1, 100.000,00 €";
    QTest::newRow("draw without the games")
        << "1234567" << false << "Spiel 77: Die Ziehung enthält keine Zahlen für dieses Spiel."
        << "Super 6: Die Ziehung enthält keine Zahlen für dieses Spiel.";
    QTest::newRow("invalid number") << "12345" << true << "Spiel 77: ohne gültige Losnummer nicht auszuwerten"
                                    << "Super 6: ohne gültige Losnummer nicht auszuwerten";
}

void TestTicketBoard::digitGameTexts()
{
    QFETCH(QString, losnummer);
    QFETCH(bool, digits);
    QFETCH(QString, spiel77);
    QFETCH(QString, super6);

    // Clearing both digit lists turns each text into the note that the draw holds no numbers for
    // that game.
    Draw draw = superEraDraw();
    if (!digits) {
        draw.spiel77 = {};
        draw.super6 = {};
    }
    const TicketPlay play{losnummer, true, true};
    // With no rows only the two digit games are rated; the texts depend on the TicketPlay passed
    // to them, not on the result alone.
    const TicketDrawResult result = rateTicket(std::vector<TicketRow>{}, draw, play);
    QCOMPARE(TicketReport::spiel77Text(result, play, draw, german), spiel77);
    QCOMPARE(TicketReport::super6Text(result, play, draw, german), super6);
    // A game the ticket does not play says nothing.
    const TicketPlay neither{losnummer, false, false};
    QVERIFY(TicketReport::spiel77Text(result, neither, draw, german).isEmpty());
    QVERIFY(TicketReport::super6Text(result, neither, draw, german).isEmpty());
}

void TestTicketBoard::costLines_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("games");
    QTest::addColumn<int>("weeks");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("fee");
    QTest::addColumn<QStringList>("lines");

    // 12 × 1,20 € = 14,40 €, plus 2,50 € and 1,25 € for the games, is 18,15 €; 4 weeks on both
    // days make 8 draws, and 8 × 18,15 € + 1,00 € = 146,20 €.
    QTest::newRow("12 rows, both games, 4 weeks Wed + Sat")
        << 12 << true << 4 << int(DrawDays::Both) << "1,00"
        << QStringList{"Einsatz je Ziehung: 12 Reihen × 1,20 € + 2,50 € (Spiel 77) + 1,25 € (Super 6) = 18,15 €",
                       "Einsatz für 8 Ziehungen: 8 × 18,15 € + 1,00 € Gebühr = 146,20 €"};
    QTest::newRow("one row on Saturdays")
        << 1 << false << 1 << int(DrawDays::Saturday) << "0,50"
        << QStringList{"Einsatz je Ziehung: 1 Reihe × 1,20 € = 1,20 €",
                       "Einsatz für 1 Ziehung: 1 × 1,20 € + 0,50 € Gebühr = 1,70 €"};
    // Zero weeks is an open-ended run, so the sum covers one week: 2 draws × 2,40 € + 1,00 € =
    // 5,80 €. The fee "1" is read as 1,00 €.
    QTest::newRow("until changed: per week")
        << 2 << false << 0 << int(DrawDays::Both) << "1"
        << QStringList{"Einsatz je Ziehung: 2 Reihen × 1,20 € = 2,40 €",
                       "Bis auf Widerruf, je Woche 2 Ziehungen: 2 × 2,40 € + 1,00 € Gebühr = 5,80 €"};
    // An unreadable fee adds a warning line first and is then counted as 0,00 €, so 2 × 1,20 € =
    // 2,40 €.
    QTest::newRow("a fee that is no amount")
        << 1 << false << 2 << int(DrawDays::Wednesday) << "zwei Euro"
        << QStringList{"Die Gebühr „zwei Euro“ ist kein Betrag; der Einsatz ist ohne Gebühr gerechnet.",
                       "Einsatz je Ziehung: 1 Reihe × 1,20 € = 1,20 €",
                       "Einsatz für 2 Ziehungen: 2 × 1,20 € + 0,00 € Gebühr = 2,40 €"};
}

void TestTicketBoard::costLines()
{
    QFETCH(int, rows);
    QFETCH(bool, games);
    QFETCH(int, weeks);
    QFETCH(int, days);
    QFETCH(QString, fee);
    QFETCH(QStringList, lines);

    // The start date is 0 because these cost lines name no date.
    const TicketRun run{0.0, weeks, DrawDays(days)};
    QCOMPARE(TicketReport::costLines(rows, {"1234567", games, games}, run, fee, german), lines);
}

// 12 rows for 4 weeks on Wednesday and Saturday: the report has exactly the
// run's eight stored draws, with the classes of each.
void TestTicketBoard::runReportListsTheRunsDraws()
{
    std::vector<Draw> draws;
    // Draws are made for each Wednesday and Saturday from 24.06 to 05.08, one week on each side of
    // the run, so the report must pick out its own eight. Only the draw of 04.07 has 7 as its last
    // argument, matching the Losnummer ending in 7.
    const QDate first(2026, 7, 1); // a Wednesday
    for (QDate day = first.addDays(-7); day <= first.addDays(35); day = day.addDays(1))
        if (day.dayOfWeek() == Qt::Wednesday || day.dayOfWeek() == Qt::Saturday)
            draws.push_back(makeDraw(day, {1, 2, 3, 4, 5, 6}, 0, day == first.addDays(3) ? 7 : 1));
    // Each row hits 1, 2 and 3 of every draw, so every row gets class 7 on 04.07, where the digit
    // matches, and class 8 on the other dates.
    const std::vector<TicketRow> rows(12, TicketRow{1, 2, 3, 7, 8, 9});
    const TicketRun run{DateSerial::fromDate(first), 4, DrawDays::Both};

    const QStringList report = TicketReport::runReport(rows, draws, run, {"0000007", false, false}, "1,00", german);
    QCOMPARE(report.first(), QStringLiteral("Schein mit 12 Reihen, Losnummer 0000007, ab 01.07.2026, "
                                            "Mittwoch + Samstag, 4 Wochen"));
    // Only lines starting with a dd.MM.yyyy date and a colon are draw lines; the heading and the
    // cost lines are left out.
    const QStringList drawLines = report.filter(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}: ")));
    QCOMPARE(drawLines.size(), 8);
    QCOMPARE(drawLines.first(), QStringLiteral("01.07.2026: Gewinnklassen: Kl. 8 ×12"));
    QCOMPARE(drawLines.at(1), QStringLiteral("04.07.2026: Gewinnklassen: Kl. 7 ×12"));
    QCOMPARE(drawLines.last(), QStringLiteral("25.07.2026: Gewinnklassen: Kl. 8 ×12"));
    // 12 × 1,20 € = 14,40 € per draw; 8 × 14,40 € + 1,00 € = 116,20 €.
    QVERIFY(report.contains(QStringLiteral("Einsatz für 8 Ziehungen: 8 × 14,40 € + 1,00 € Gebühr = 116,20 €")));

    // The games played, but no draw of the run holds their digits: the sum
    // line says they could not be checked instead of a sum of nothing won.
    const QStringList unchecked = TicketReport::runReport(rows, draws, run, {"0000007", true, true}, "1,00", german);
    QVERIFY(unchecked.contains(QStringLiteral("Feste Gewinne aus Spiel 77 und Super 6: nicht feststellbar, "
                                              "weil sich die Spiele in keiner Ziehung prüfen ließen.")));
    // No "0,00 €" may appear at all, so the unchecked games are not summed as a zero win.
    QVERIFY(unchecked.filter(QStringLiteral("0,00 €")).isEmpty());
    // The week's summary (numerant-check) says the same.
    const TicketPlay both{"0000007", true, true};
    const std::vector<TicketDrawResult> results = rateTicketRun(rows, draws, run, both);
    const QStringList summary = TicketReport::summaryLines(results, draws, both, TicketCost{}, german);
    QVERIFY(summary.contains(unchecked.filter(QStringLiteral("nicht feststellbar")).value(0)));
    QVERIFY(summary.filter(QStringLiteral("Feste Gewinne insgesamt")).isEmpty());
    // One draw with the digits: the sum is a checked one again.
    std::vector<Draw> withDigits = draws;
    // Index 2 is 01.07.2026, the run's first draw, because the list starts with 24.06 and 27.06.
    withDigits[2].spiel77 = {9, 9, 9, 9, 9, 9, 9};
    withDigits[2].super6 = {9, 9, 9, 9, 9, 9};
    QVERIFY(TicketReport::runReport(rows, withDigits, run, {"0000007", true, true}, "1,00", german)
                .contains(QStringLiteral("Feste Gewinne insgesamt: 0,00 €")));

    // This run starts after every stored draw, so the report only says no draw exists yet.
    const TicketRun later{DateSerial::fromDate(QDate(2027, 1, 2)), 1, DrawDays::Saturday};
    QVERIFY(TicketReport::runReport(rows, draws, later, {}, "0,50", german)
                .contains(QStringLiteral("Noch keine Ziehung des Scheins in der Datenbank.")));
}

// No QApplication is made, since these tests use no widgets.
QTEST_APPLESS_MAIN(TestTicketBoard)
#include "tst_ticketboard.moc"
