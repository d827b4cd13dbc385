/*
 * Checks how draw histories are read, written back and merged. `parseDrawHistory` recognises three
 * layouts: the own CSV (with or without a header, and with optional digit-game columns), the
 * archive CSV and the archive JSON. On the first problem it rejects the whole input and reports
 * the line. `mergeDraws` and `mergeHistory` then fold the parsed draws into stored ones, and the
 * latter writes them to a `DrawFile`. The `describe` helpers turn draws into one readable string
 * each, so a failed `QCOMPARE` shows the date and all eight number slots.
 */
#include "DrawFixture.h"
#include "draws/DateSerial.h"
#include "draws/DrawCsv.h"
#include "draws/DrawFile.h"
#include "draws/DrawHistory.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Joins the ISO date and the eight `zahlen` slots: the six numbers, then the bonus at index 6,
// then the super number at index 7. For example, the 2026 draw from `eras()` becomes "2026-07-22 3
// 5 10 14 25 49 0 3".
QString describe(const Draw& d)
{
    QStringList values;
    for (int i = 0; i < 8; ++i)
        values << QString::number(d.zahlen[std::size_t(i)]);
    return DateSerial::toDate(d.datum).toString(Qt::ISODate) + u' ' + values.join(u' ');
}

// Describes each draw in input order, so comparing two lists also compares their order.
QStringList describe(const std::vector<Draw>& draws)
{
    QStringList out;
    for (const Draw& d : draws)
        out << describe(d);
    return out;
}

// Three draws over the eras: with bonus before the super number, with both,
// with the super number only.
std::vector<Draw> eras()
{
    // The `makeDraw` arguments are the date, the six numbers, the bonus and, where given, the
    // super number.
    return {makeDraw(QDate(1990, 3, 3), {1, 2, 3, 4, 5, 6}, 7),
            makeDraw(QDate(2000, 1, 8), {8, 9, 10, 11, 12, 13}, 14, 5),
            makeDraw(QDate(2026, 7, 22), {3, 5, 10, 14, 25, 49}, 0, 3)};
}

} // namespace

// QtTest runs each private slot as a test, and feeds each slot whose name ends in `_data` to the
// slot of the same name row by row.
class TestDrawHistory : public QObject {
    Q_OBJECT
private slots:
    void recognisesTheFormat_data();
    void recognisesTheFormat();
    void refusesWithTheLine_data();
    void refusesWithTheLine();
    void writtenArchivesReadBack();
    void archiveWithoutBonusMergesWithoutDifferences();
    void mergeIntoTheDatabase();
};

// Each row holds the raw bytes, the expected `HistoryFormat` as an int, and the draws as
// `describe` writes them. An empty bonus or super field reads as 0, and the JSON dates are
// dd.MM.yyyy.
void TestDrawHistory::recognisesTheFormat_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("format");
    QTest::addColumn<QStringList>("draws");

    // The three own-format rows must all give the same two draws, whatever their header or line
    // ends.
    const QStringList two{"2013-05-04 3 12 13 16 23 41 0 6", "2026-07-22 3 5 10 14 25 49 0 3"};
    QTest::newRow("own with header") << QByteArray("date,n1,n2,n3,n4,n5,n6,bonus,super\n"
                                                   "2013-05-04,3,12,13,16,23,41,,6\n2026-07-22,3,5,10,14,25,49,,3\n")
                                     << int(HistoryFormat::Own) << two;
    // CRLF line ends and the extra spiel77/super6 columns must not change the draws, even when
    // those columns are empty.
    QTest::newRow("own with the digit games") << QByteArray("date,n1,n2,n3,n4,n5,n6,bonus,super,spiel77,super6\r\n"
                                                            "2013-05-04,3,12,13,16,23,41,,6,1234567,123456\r\n"
                                                            "2026-07-22,3,5,10,14,25,49,,3,,\r\n")
                                              << int(HistoryFormat::Own) << two;
    QTest::newRow("own without header") << QByteArray("2013-05-04,3,12,13,16,23,41,,6\n2026-07-22,3,5,10,14,25,49,,3\n")
                                        << int(HistoryFormat::Own) << two;
    // The archive CSV has no bonus column, so slot 6 stays 0, and the empty superzahl of 1955
    // reads as 0.
    QTest::newRow("archive CSV") << QByteArray("date,n1,n2,n3,n4,n5,n6,superzahl\n"
                                               "1955-10-09,3,12,13,16,23,41,\n2026-07-22,3,5,10,14,25,49,3\n")
                                 << int(HistoryFormat::ArchiveCsv)
                                 << QStringList{"1955-10-09 3 12 13 16 23 41 0 0", "2026-07-22 3 5 10 14 25 49 0 3"};
    // The first entry has no "Superzahl" key and so gets super 0, and the "id" key does not reach
    // the draws.
    QTest::newRow("archive JSON") << QByteArray("{\"data\":[{\"id\":1,\"date\":\"09.10.1955\",\"Lottozahl\":[3,12,13,16,23,41]},\n"
                                                "{\"id\":2,\"date\":\"22.07.2026\",\"Lottozahl\":[3,5,10,14,25,49],\"Superzahl\":3}]}")
                                  << int(HistoryFormat::ArchiveJson)
                                  << QStringList{"1955-10-09 3 12 13 16 23 41 0 0", "2026-07-22 3 5 10 14 25 49 0 3"};
}

void TestDrawHistory::recognisesTheFormat()
{
    QFETCH(QByteArray, content);
    QFETCH(int, format);
    QFETCH(QStringList, draws);
    const HistoryRead read = parseDrawHistory(content);
    // The ternary keeps `front()` from being called on an empty vector when the check passes.
    QVERIFY2(read.problems.empty(), read.problems.empty() ? "" : qPrintable(read.problems.front().what));
    QCOMPARE(int(read.format), format);
    QCOMPARE(describe(read.draws), draws);
}

void TestDrawHistory::refusesWithTheLine_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("what");

    QTest::newRow("web page") << QByteArray("\n<!DOCTYPE html>\n<html><body>Not found</body></html>\n") << 2
                              << "keine Ziehungsliste in einem bekannten Format";
    QTest::newRow("empty answer") << QByteArray("\r\n  \n") << 1 << "keine Ziehungsliste";
    QTest::newRow("foreign header") << QByteArray("Datum;Zahl1;Zahl2\n2020-01-04;1;2\n") << 1 << "keine Ziehungsliste";
    QTest::newRow("archive line with a bonus") << QByteArray("date,n1,n2,n3,n4,n5,n6,superzahl\n"
                                                            "2026-07-18,1,2,3,4,5,6,7\n2026-07-22,3,5,10,14,25,49,12,3\n")
                                               << 3 << "9 Felder statt 8";
    QTest::newRow("archive super number out of range") << QByteArray("date,n1,n2,n3,n4,n5,n6,superzahl\n"
                                                                    "2026-07-22,3,5,10,14,25,49,12\n")
                                                       << 2 << "Superzahl \"12\"";
    QTest::newRow("own, bad number on line 3") << QByteArray("date,n1,n2,n3,n4,n5,n6,bonus,super\n"
                                                            "2013-05-04,3,12,13,16,23,41,,6\n2026-07-22,3,5,10,14,25,50,,3\n")
                                               << 3 << "Zahl 6 \"50\"";
    // The JSON ends in the middle of the third line, and the error names that line.
    QTest::newRow("JSON cut off") << QByteArray("{\"data\":[\n{\"date\":\"09.10.1955\",\"Lottozahl\":[3,12,13,16,23,41]},\n{\"date\":\"16.10.19")
                                  << 3 << "kein gültiges JSON";
    QTest::newRow("JSON entry with five numbers") << QByteArray("{\"data\":[\n{\"date\":\"09.10.1955\",\"Lottozahl\":[3,12,13,16,23,41]},\n"
                                                                "{\"date\":\"16.10.1955\",\"Lottozahl\":[3,12,13,16,23]}]}")
                                                  << 3 << "„Lottozahl“ enthält nicht genau sechs Zahlen";
    // A repeated date points back to the line where the date first appeared.
    QTest::newRow("JSON date twice") << QByteArray("{\"data\":[\n{\"date\":\"09.10.1955\",\"Lottozahl\":[3,12,13,16,23,41]},\n"
                                                   "{\"date\":\"09.10.1955\",\"Lottozahl\":[3,12,13,16,23,42]}]}")
                                     << 3 << "das Datum steht schon in Zeile 2";
    QTest::newRow("JSON number twice") << QByteArray("{\"data\":[{\"date\":\"09.10.1955\",\"Lottozahl\":[3,3,13,16,23,41]}]}")
                                       << 1 << "die Zahl 3 kommt zweimal vor";
    QTest::newRow("JSON without data") << QByteArray("{\"draws\":[]}") << 1 << "keine Ziehungsliste";
}

// A refused input yields no draws at all, so nothing from an input with any bad line reaches a
// merge.
void TestDrawHistory::refusesWithTheLine()
{
    QFETCH(QByteArray, content);
    QFETCH(int, line);
    QFETCH(QString, what);
    const HistoryRead read = parseDrawHistory(content);
    QVERIFY(!read.problems.empty());
    QVERIFY(read.draws.empty());
    QCOMPARE(read.problems.front().line, line);
    QVERIFY2(read.problems.front().what.contains(what), qPrintable(read.problems.front().what));
}

void TestDrawHistory::writtenArchivesReadBack()
{
    // What the draw service serves is what the archives hold: the bonus is
    // lost, everything else comes back.
    std::vector<Draw> expected = eras();
    // The archive formats carry no bonus, so the expected draws get 0 in slot 6.
    for (Draw& d : expected)
        d.zahlen[6] = 0;
    for (const QByteArray& content : {archiveCsv(eras()), archiveJson(eras())}) {
        const HistoryRead read = parseDrawHistory(content);
        QVERIFY(read.problems.empty());
        // `hasBonus()` is false for both archive formats, which tells a later merge not to compare
        // bonus numbers.
        QVERIFY(!read.hasBonus());
        QCOMPARE(describe(read.draws), describe(expected));
    }
    // The own CSV written by `drawCsv` keeps the bonus and super number, so it reads back
    // unchanged.
    QCOMPARE(describe(parseDrawHistory(drawCsv(eras())).draws), describe(eras()));
}

void TestDrawHistory::archiveWithoutBonusMergesWithoutDifferences()
{
    // The stored bonus numbers are not "different" from an archive that has none.
    std::vector<Draw> stored = eras();
    stored[2].zahlen[7] = 0; // the super number the update could not fill in
    const HistoryRead read = parseDrawHistory(archiveCsv(eras()));
    // With `hasBonus` false, the stored bonuses 7 and 14 survive against the archive's zeros. The
    // only change is filling in the missing super number (3), which counts as one completed draw
    // with none added.
    const MergeResult merge = mergeDraws(stored, read.draws, read.hasBonus());
    QCOMPARE(merge.differing, QList<QDate>());
    QCOMPARE(merge.added, 0);
    QCOMPARE(merge.completed, 1);
    QCOMPARE(describe(merge.draws), describe(eras()));
    // The own CSV has bonus numbers: one that differs is listed.
    std::vector<Draw> other = eras();
    other[0].zahlen[6] = 8;
    // With `hasBonus` true, bonus 8 against the stored 7 on 1990-03-03 is reported as a differing
    // date.
    QCOMPARE(mergeDraws(eras(), other, true).differing, QList<QDate>{QDate(1990, 3, 3)});
}

// The database starts with only the 1990 draw, so the archive JSON adds the 2000 and 2026 draws.
// The archive drops the 2000 draw's bonus 14, hence the replacement of " 14 5" by " 0 5" in the
// expected text. The 1990 draw keeps its stored bonus 7.
void TestDrawHistory::mergeIntoTheDatabase()
{
    // The temporary directory and the database in it are removed when `dir` goes out of scope.
    QTemporaryDir dir;
    const QString path = writeDatabase(dir.path(), {eras()[0]});
    const DrawFile database(path);

    HistoryMerge result = mergeHistory(archiveJson(eras()), database, QStringLiteral("x"));
    QCOMPARE(result.error, QString());
    QCOMPARE(result.merge.added, 2);
    QCOMPARE(result.newest, QDate(2026, 7, 22));
    QCOMPARE(describe(*database.readAll()), describe(eras()).replaceInStrings(" 14 5", " 0 5"));

    // A bad file names itself and its line, and leaves the file as it was.
    const QByteArray before = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // The archive line repeats 5, so the merge must fail. The error must name both the source text
    // and "Zeile 2".
    result = mergeHistory("date,n1,n2,n3,n4,n5,n6,superzahl\n2026-08-01,1,2,3,4,5,5,1\n", database,
                          QStringLiteral("https://example.org/results.csv"));
    QVERIFY2(result.error.contains(QLatin1String("https://example.org/results.csv")), qPrintable(result.error));
    QVERIFY2(result.error.contains(QLatin1String("Zeile 2: die Zahl 5 kommt zweimal vor")), qPrintable(result.error));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Byte equality shows the failed merge wrote nothing to the database.
    QCOMPARE(f.readAll(), before);
}

// `QTEST_APPLESS_MAIN` runs the tests without creating an application object. The moc include is
// needed because the `Q_OBJECT` class is declared in this .cpp file.
QTEST_APPLESS_MAIN(TestDrawHistory)
#include "tst_drawhistory.moc"
