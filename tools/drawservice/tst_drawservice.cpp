/*
 * Tests DrawService on a fixed five-draw CSV. Table rows map each query to an expected status and
 * body, and a bad file must be refused with its failing line named. A round trip sends each draw's
 * answer through UpdateRules and expects the very record the CSV produced. Every history format
 * must read back as itself with every draw. Each test loads its own service from kCsv.
 */
#include "DrawService.h"

#include "draws/DateSerial.h"
#include "draws/DrawCsv.h"
#include "draws/UpdateRules.h"

#include <QTest>
#include <QUrlQuery>

class TestDrawService : public QObject {
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void refusesABadFile();
    void updateStoresWhatTheFileHolds();
    void wholeFileInEachFormat_data();
    void wholeFileInEachFormat();
};

namespace {

// The rows cover the cases drawLine tells apart: bonus only, bonus with super number, Super 6 only
// with an empty bonus, both games, and a newest draw with the super number alone. An empty bonus
// appears as 0 in the answer line.
const QByteArray kCsv = "date,n1,n2,n3,n4,n5,n6,bonus,super,spiel77,super6\n"
                        "1991-11-30,1,2,3,4,5,6,7,,,\n"
                        "2013-05-01,5,11,24,30,41,49,17,3,,\n"
                        "2026-08-15,3,23,31,33,35,47,,6,,654321\n"
                        "2026-08-19,3,23,31,33,35,47,,6,0123456,654321\n"
                        "2026-08-22,7,16,22,28,30,31,,4,,\n";

} // namespace

void TestDrawService::answers_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");

    // Shows the field order: the empty bonus becomes 0, then come Spiel 77, Super 6 and the super
    // number 6, each after a semicolon.
    QTest::newRow("both games and the super number") << "Programm=Orbisa&Datum=20260819" << 200
                              << QByteArray("2026-08-19,3,23,31,33,35,47,0;0123456;654321;6\r\n");
    QTest::newRow("Super 6 only") << "Programm=Orbisa&Datum=20260815" << 200
                                  << QByteArray("2026-08-15,3,23,31,33,35,47,0;;654321;6\r\n");
    QTest::newRow("bonus and super number") << "Programm=Orbisa&Datum=20130501" << 200
                                << QByteArray("2013-05-01,5,11,24,30,41,49,17;;;3\r\n");
    QTest::newRow("before the super number: the old line") << "Programm=Orbisa&Datum=19911130" << 200
                                << QByteArray("1991-11-30,1,2,3,4,5,6,7;;;\r\n");
    QTest::newRow("newest day") << "Programm=Orbisa&Datum=20260822" << 200
                                << QByteArray("2026-08-22,7,16,22,28,30,31,0;;;4\r\n");
    // 2026-08-20 lies between two draws, so the answer is an empty 200 rather than 500.
    QTest::newRow("past day without draw") << "Programm=Orbisa&Datum=20260820" << 200 << QByteArray();
    QTest::newRow("before the first draw") << "Programm=Orbisa&Datum=19500101" << 200 << QByteArray();
    // 2026-08-23 is one day past the newest draw, 2026-08-22.
    QTest::newRow("after the newest draw") << "Programm=Orbisa&Datum=20260823" << 500 << QByteArray();
    QTest::newRow("no date") << "Programm=Orbisa" << 400 << QByteArray();
    QTest::newRow("not a calendar day") << "Programm=Orbisa&Datum=20260230" << 400 << QByteArray();
    QTest::newRow("short date") << "Programm=Orbisa&Datum=2026082" << 400 << QByteArray();
    QTest::newRow("other program") << "Programm=X&Datum=20260819" << 400 << QByteArray();
}

void TestDrawService::answers()
{
    QFETCH(QString, query);
    QFETCH(int, status);
    QFETCH(QByteArray, body);

    DrawService service;
    QString error;
    QVERIFY2(service.load(kCsv, &error), qPrintable(error));
    const DrawService::Answer answer = service.answer(QUrlQuery(query));
    QCOMPARE(answer.status, status);
    // The body is checked only for non-400 rows, because a 400 carries a usage message that the
    // table does not spell out.
    if (status != 400)
        QCOMPARE(answer.body, body);
}

void TestDrawService::refusesABadFile()
{
    DrawService service;
    QString error;
    // The second line lists 7 twice among its numbers; the test only requires the report to begin
    // with that line's number.
    QVERIFY(!service.load("2026-08-19,3,23,31,33,35,47,,6\n2026-08-22,7,7,22,28,30,31,,4\n", &error));
    QVERIFY2(error.startsWith(QLatin1String("line 2:")), qPrintable(error));
}

void TestDrawService::updateStoresWhatTheFileHolds()
{
    // What the update makes of each answer is the record the file holds.
    DrawService service;
    QString error;
    QVERIFY2(service.load(kCsv, &error), qPrintable(error));
    // The expected records come from parsing kCsv again, independently of the service's map.
    for (const Draw& draw : parseDrawCsv(kCsv).draws) {
        const QDate day = DateSerial::toDate(draw.datum);
        const DrawService::Answer answer =
            service.answer(QUrlQuery(QStringLiteral("Programm=Orbisa&Datum=") + day.toString(QStringLiteral("yyyyMMdd"))));
        const QStringList lines = UpdateRules::bodyLines(answer.body);
        QCOMPARE(lines.size(), 1);
        const UpdateRules::ParsedLine parsed = UpdateRules::parseLine(lines.first());
        QVERIFY2(parsed.ok, qPrintable(parsed.problem));
        const Draw stored = UpdateRules::recordFor(parsed, day);
        // Compares the first 32 bytes of each Draw byte for byte, so every field stored there must
        // match, not only the numbers.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&stored), 32),
                 QByteArray(reinterpret_cast<const char*>(&draw), 32));
    }
}

void TestDrawService::wholeFileInEachFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bonus");
    // The bonus column says whether the format keeps the bonus number; for the archive formats the
    // expected records drop it along with the game digits.
    QTest::newRow("own") << "own" << true;
    QTest::newRow("archive CSV") << "archive-csv" << false;
    QTest::newRow("archive JSON") << "archive-json" << false;
}

void TestDrawService::wholeFileInEachFormat()
{
    // Each format is recognised by its content and holds every draw; only
    // the archives lose the bonus number (and the digit games).
    QFETCH(QString, name);
    QFETCH(bool, bonus);
    DrawService service;
    QString error;
    QVERIFY2(service.load(kCsv, &error), qPrintable(error));
    const std::optional<HistoryFormat> format = DrawService::formatNamed(name);
    QVERIFY(format);
    const HistoryRead read = parseDrawHistory(service.wholeFile(*format));
    QVERIFY(read.problems.empty());
    // The format is detected from the file's content, not passed in, so this checks that each
    // output is recognizable as the format it was written in.
    QCOMPARE(read.format, *format);
    std::vector<Draw> expected = parseDrawCsv(kCsv).draws;
    for (Draw& draw : expected) {
        if (!bonus) {
            // Index 6 of zahlen holds the bonus number, and 0 means none.
            draw.zahlen[6] = 0;
            draw.spiel77 = {};
            draw.super6 = {};
        }
    }
    QCOMPARE(read.draws.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&read.draws[i]), 32),
                 QByteArray(reinterpret_cast<const char*>(&expected[i]), 32));
    // Any name outside the three known ones yields no format.
    QVERIFY(!DrawService::formatNamed(QStringLiteral("xml")));
}

// An appless main creates no QCoreApplication; these tests use no event loop.
QTEST_APPLESS_MAIN(TestDrawService)
#include "tst_drawservice.moc"
