/*
 * Checks the rules behind the per-day update from the draw service. `parseLine` splits one answer
 * line into numbers, bonus, digit games and super number, or returns the failing text. `recordFor`
 * turns that into a `Draw` dated with the requested day, and `readAnswer` accepts or refuses a
 * whole body for that day using `bodyLines`. `classify` maps HTTP statuses to the `Reply` cases.
 * `firstDay` picks where an update starts, and the remaining functions produce the query and
 * status texts.
 */
#include "draws/DateSerial.h"
#include "draws/UpdateRules.h"

#include <QTest>

using namespace UpdateRules;

class TestUpdateRules : public QObject {
    Q_OBJECT
private slots:
    void parsesLines_data();
    void parsesLines();
    void recordTakesTheRequestedDay();
    void answerOfADay_data();
    void answerOfADay();
    void splitsBodies_data();
    void splitsBodies();
    void classifiesStatus_data();
    void classifiesStatus();
    void firstDay_data();
    void firstDay();
    void texts();
};

// The expected column is either "n1 … n6 bonus", followed by SZ:, 77: and 6: tags when those are
// present, or the problem text. The problem text is the rest of the line from the field that
// failed (for example "drei,4,5,6,7;"). It is the whole line when a range, duplicate, end-of-line
// or super-number check fails.
void TestUpdateRules::parsesLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("numbersOrProblem"); // "n1 .. n6 b" or the text shown

    // `parseLine` does not check the first field. After the bonus, ';' separates the Spiel 77
    // digits (seven), the Super 6 digits (six) and the super number (0 to 9), and anything after
    // that is ignored.
    QTest::newRow("any first field, single ;") << "whatever,1,2,3,4,5,6,7;" << true << "1 2 3 4 5 6 7";
    QTest::newRow("with both games") << "20260822,7,16,22,28,30,31,0;0123456;654321;" << true
                                     << "7 16 22 28 30 31 0 77:0123456 6:654321";
    QTest::newRow("games and super number") << "x,7,16,22,28,30,31,0;0123456;654321;4" << true
                                            << "7 16 22 28 30 31 0 SZ:4 77:0123456 6:654321";
    QTest::newRow("super number without games, blanks around it")
        << "x,7,16,22,28,30,31,0;;; 3 " << true << "7 16 22 28 30 31 0 SZ:3";
    QTest::newRow("Super 6 only, fields after the super number ignored")
        << "x,7,16,22,28,30,31,0;;654321;9;later" << true << "7 16 22 28 30 31 0 SZ:9 6:654321";
    // Digit games of the wrong length or with non-digits are dropped without refusing the line;
    // only the draw numbers are kept.
    QTest::newRow("game of the wrong length: no game") << "x,1,2,3,4,5,6,7;123456;1234567;" << true
                                                       << "1 2 3 4 5 6 7";
    QTest::newRow("game with a letter: no game") << "x,1,2,3,4,5,6,7;12a4567;12345x;" << true << "1 2 3 4 5 6 7";
    // Unlike the games, a bad super number (10, a letter, or a negative value) refuses the whole
    // line.
    QTest::newRow("super number 10") << "x,1,2,3,4,5,6,0;;;10" << false << "x,1,2,3,4,5,6,0;;;10";
    QTest::newRow("super number not a digit") << "x,1,2,3,4,5,6,0;1234567;123456;S" << false
                                              << "x,1,2,3,4,5,6,0;1234567;123456;S";
    QTest::newRow("negative super number") << "x,1,2,3,4,5,6,0;;;-1" << false << "x,1,2,3,4,5,6,0;;;-1";
    // The numbers keep the order of the line; they are not sorted.
    QTest::newRow("line order kept") << "x,40,3,17,9,22,1,49;" << true << "40 3 17 9 22 1 49";
    QTest::newRow("blanks around numbers") << "x, 1, 2 ,3,4,5,6, 7 ;" << true << "1 2 3 4 5 6 7";
    QTest::newRow("plain-text notice") << "Wartungsarbeiten bis 18 Uhr" << false
                                       << "Wartungsarbeiten bis 18 Uhr";
    QTest::newRow("non-numeric field") << "x,1,2,drei,4,5,6,7;" << false << "drei,4,5,6,7;";
    QTest::newRow("hex is no decimal") << "x,1,2,$A,4,5,6,7;" << false << "$A,4,5,6,7;";
    QTest::newRow("too few numbers") << "x,1,2,3,4,5;" << false << "5;";
    QTest::newRow("bonus without ;") << "x,1,2,3,4,5,6,7" << false << "7";
    QTest::newRow("empty bonus") << "x,1,2,3,4,5,6,;" << false << ";";
    QTest::newRow("ends after the sixth number") << "x,1,2,3,4,5,6," << false << "x,1,2,3,4,5,6,";
    QTest::newRow("ends after the fifth number") << ",2,3,4,5,6," << false << ",2,3,4,5,6,";
    QTest::newRow("number 0") << "x,0,2,3,4,5,6,7;" << false << "x,0,2,3,4,5,6,7;";
    QTest::newRow("number 50") << "x,1,2,3,4,5,50,7;" << false << "x,1,2,3,4,5,50,7;";
    // 257 is refused, so the range check happens before any narrowing to `std::uint8_t`, whose low
    // byte would be 1.
    QTest::newRow("number 257 (low byte 1)") << "x,257,2,3,4,5,6,7;" << false << "x,257,2,3,4,5,6,7;";
    QTest::newRow("negative number") << "x,-3,2,3,4,5,6,7;" << false << "x,-3,2,3,4,5,6,7;";
    QTest::newRow("duplicate numbers") << "x,1,2,3,4,5,5,7;" << false << "x,1,2,3,4,5,5,7;";
    QTest::newRow("bonus 50") << "x,1,2,3,4,5,6,50;" << false << "x,1,2,3,4,5,6,50;";
    // A bonus of 0 means none was drawn and is accepted; 50 is out of range.
    QTest::newRow("bonus 0 (none drawn)") << "x,1,2,3,4,5,6,0;" << true << "1 2 3 4 5 6 0";
}

// Rebuilds the expected text from `ParsedLine`. The super number and the games are added only when
// they differ from 0 or from a value-initialised array, and game digits are joined without
// separators.
void TestUpdateRules::parsesLines()
{
    QFETCH(QString, line);
    QFETCH(bool, ok);
    QFETCH(QString, numbersOrProblem);

    const ParsedLine parsed = parseLine(line);
    QCOMPARE(parsed.ok, ok);
    if (!ok) {
        QCOMPARE(parsed.problem, numbersOrProblem);
        return;
    }
    QStringList values;
    for (int n : parsed.numbers)
        values << QString::number(n);
    values << QString::number(parsed.bonus);
    if (parsed.superNumber != 0)
        values << QStringLiteral("SZ:%1").arg(parsed.superNumber);
    const auto digits = [](const auto& game) {
        QString text;
        for (std::uint8_t d : game)
            text += QString::number(d);
        return text;
    };
    if (parsed.spiel77 != decltype(parsed.spiel77){})
        values << QStringLiteral("77:") + digits(parsed.spiel77);
    if (parsed.super6 != decltype(parsed.super6){})
        values << QStringLiteral("6:") + digits(parsed.super6);
    QCOMPARE(values.join(u' '), numbersOrProblem);
}

void TestUpdateRules::recordTakesTheRequestedDay()
{
    // The line's own date "01.01.1999" is ignored, and the record takes the requested day. Slot 7
    // (super) and the game and reserve arrays stay zero when the line has none.
    const Draw draw = recordFor(parseLine(QStringLiteral("01.01.1999,1,2,3,4,5,6,7;")), QDate(2026, 8, 22));
    QCOMPARE(draw.datum, DateSerial::fromDate(QDate(2026, 8, 22)));
    const std::array<std::uint8_t, 8> expected{1, 2, 3, 4, 5, 6, 7, 0};
    QCOMPARE(draw.zahlen, expected);
    QCOMPARE(draw.spiel77, (std::array<std::uint8_t, 7>{}));
    QCOMPARE(draw.super6, (std::array<std::uint8_t, 6>{}));
    QCOMPARE(draw.reserve, (std::array<std::uint8_t, 3>{}));

    // Game digits are stored one per byte in line order, leading 0 included, and the super number
    // 4 goes into slot 7.
    const Draw full = recordFor(parseLine(QStringLiteral("x,7,16,22,28,30,31,0;0123456;654321;4")), QDate(2026, 8, 22));
    QCOMPARE(full.zahlen, (std::array<std::uint8_t, 8>{7, 16, 22, 28, 30, 31, 0, 4}));
    QCOMPARE(full.spiel77, (std::array<std::uint8_t, 7>{0, 1, 2, 3, 4, 5, 6}));
    QCOMPARE(full.super6, (std::array<std::uint8_t, 6>{6, 5, 4, 3, 2, 1}));
}

void TestUpdateRules::answerOfADay_data()
{
    QTest::addColumn<QByteArray>("body");  // the answer for 22.08.2026
    QTest::addColumn<int>("records");       // stored from it
    QTest::addColumn<QString>("refusal");   // the start of the message; empty: none

    // Three refusal texts for 22.08.2026; the test checks only that the message starts with the
    // given text.
    const QString notADraw = QStringLiteral("Die Antwort des Ziehungsdienstes für den 22.08.2026 ist keine Ziehung");
    const QString otherDay = QStringLiteral("Die Antwort des Ziehungsdienstes für den 22.08.2026 nennt einen anderen Tag");
    const QString twice = QStringLiteral("Der Ziehungsdienst nennt für den 22.08.2026 mehr als eine Ziehung");
    // Both ISO and dd.MM.yyyy dates naming the requested day give one record without a problem.
    QTest::newRow("the day's draw") << QByteArray("2026-08-22,1,2,3,4,5,6,7;\r\n") << 1 << QString();
    QTest::newRow("German date") << QByteArray("22.08.2026,1,2,3,4,5,6,7;") << 1 << QString();
    // A body without lines means no draw yet, which is neither a record nor a problem.
    QTest::newRow("no draw yet") << QByteArray("\r\n") << 0 << QString();
    QTest::newRow("another day") << QByteArray("1999-01-02,1,2,3,4,5,6,7;") << 0 << otherDay;
    QTest::newRow("the day before") << QByteArray("2026-08-21,1,2,3,4,5,6,7;") << 0 << otherDay;
    // Non-date text, an impossible date (30 February) and a date without leading zeros are all
    // treated as naming another day.
    QTest::newRow("text for a date") << QByteArray("Wartung heute,1,2,3,4,5,6,7;") << 0 << otherDay;
    QTest::newRow("no such day") << QByteArray("2026-02-30,1,2,3,4,5,6,7;") << 0 << otherDay;
    QTest::newRow("date without its zeros") << QByteArray("2026-8-22,1,2,3,4,5,6,7;") << 0 << otherDay;
    // Two lines for the day are refused even when they are identical, and no record is kept.
    QTest::newRow("two draws") << QByteArray("2026-08-22,1,2,3,4,5,6,7;\n2026-08-22,8,9,10,11,12,13,0;") << 0
                               << twice;
    QTest::newRow("the same line twice") << QByteArray("2026-08-22,1,2,3,4,5,6,7;\n2026-08-22,1,2,3,4,5,6,7;")
                                         << 0 << twice;
    // One bad line spoils the whole answer: the good line before it is not stored either.
    QTest::newRow("a good line, then a bad one") << QByteArray("2026-08-22,1,2,3,4,5,6,7;\nWartung") << 0
                                                 << notADraw;
    QTest::newRow("a good line, then another day") << QByteArray("2026-08-22,1,2,3,4,5,6,7;\n2026-08-23,1,2,3,4,5,6,7;")
                                                   << 0 << otherDay;
}

void TestUpdateRules::answerOfADay()
{
    QFETCH(QByteArray, body);
    QFETCH(int, records);
    QFETCH(QString, refusal);

    const DayAnswer answer = readAnswer(body, QDate(2026, 8, 22));
    // The number of records and the problem are checked together, and every record must carry the
    // requested day.
    QCOMPARE(int(answer.records.size()), records);
    QVERIFY2(refusal.isEmpty() ? answer.problem.isEmpty() : answer.problem.startsWith(refusal),
             qPrintable(answer.problem));
    for (const Draw& draw : answer.records)
        QCOMPARE(draw.datum, DateSerial::fromDate(QDate(2026, 8, 22)));
}

// CR LF, LF and a lone CR all end a line, and empty lines are dropped, so an empty body or one
// with only a line break gives no lines.
void TestUpdateRules::splitsBodies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("only a line break") << QByteArray("\r\n") << QStringList();
    QTest::newRow("one line, no break") << QByteArray("a,1") << QStringList{"a,1"};
    QTest::newRow("CR LF, LF and CR") << QByteArray("a\r\nb\nc\rd\r\n") << QStringList{"a", "b", "c", "d"};
    QTest::newRow("blank line between") << QByteArray("a\r\n\r\nb") << QStringList{"a", "b"};
}

void TestUpdateRules::splitsBodies()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, lines);
    QCOMPARE(bodyLines(body), lines);
}

void TestUpdateRules::classifiesStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("reply");
    // Only 200 means draws and only 500 means "not yet". Other errors such as 204, 404 and 503 are
    // failures, and 100 is treated as nothing.
    QTest::newRow("200") << 200 << int(Reply::Draws);
    QTest::newRow("500") << 500 << int(Reply::NotYet);
    QTest::newRow("404") << 404 << int(Reply::Failed);
    QTest::newRow("204") << 204 << int(Reply::Failed);
    QTest::newRow("503") << 503 << int(Reply::Failed);
    QTest::newRow("100") << 100 << int(Reply::Nothing);
}

void TestUpdateRules::classifiesStatus()
{
    QFETCH(int, status);
    QFETCH(int, reply);
    QCOMPARE(int(classify(status)), reply);
}

void TestUpdateRules::firstDay_data()
{
    // A 0 in this column stands for a database without draws; the test then leaves the optional
    // empty.
    QTest::addColumn<double>("lastStored"); // 0: empty database
    QTest::addColumn<QDate>("chosen");
    QTest::addColumn<QDate>("first");

    const QDate chosen(2026, 12, 10);
    // Without a stored draw the update starts the day after the chosen date. Otherwise it starts
    // the day after the last stored draw, whatever date was chosen.
    QTest::newRow("empty database") << 0.0 << chosen << chosen.addDays(1);
    QTest::newRow("after the last draw") << DateSerial::fromDate(QDate(2026, 8, 22)) << chosen
                                         << QDate(2026, 8, 23);
    // The leap day 2024-02-29 rolls over to 2024-03-01.
    QTest::newRow("last draw at month end") << DateSerial::fromDate(QDate(2024, 2, 29)) << chosen
                                            << QDate(2024, 3, 1);
}

void TestUpdateRules::firstDay()
{
    QFETCH(double, lastStored);
    QFETCH(QDate, chosen);
    QFETCH(QDate, first);
    std::optional<Draw> last;
    if (lastStored > 0) {
        last = Draw{};
        last->datum = lastStored;
    }
    QCOMPARE(UpdateRules::firstDay(last, chosen), first);
}

void TestUpdateRules::texts()
{
    // The query carries the date as yyyyMMdd, while the "not yet" text shows it as dd.MM.yyyy.
    QCOMPARE(query(QDate(2026, 1, 3)), QStringLiteral("Programm=Orbisa&Datum=20260103"));
    QCOMPARE(notYetText(QDate(2026, 1, 3)), QStringLiteral("03.01.2026 noch nicht da!"));
    // The failure text joins the status code and the reason phrase after "Fehler:".
    QCOMPARE(failedText(404, QStringLiteral("Not Found")), QStringLiteral("Fehler: 404 Not Found"));
    QCOMPARE(receivedText(31), QStringLiteral("31 Bytes empfangen"));
}

QTEST_APPLESS_MAIN(TestUpdateRules)
#include "tst_updaterules.moc"
