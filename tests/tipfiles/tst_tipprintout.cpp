/*
 * Checks TipPrintout. nextDrawDate picks the draw day a printout is for, from today and the
 * enabled draw days. lines builds the printout, returning no value and an error message if a row
 * cannot be printed: a heading with the locale's weekday name and a two-digit-year date, 46
 * tildes, a blank line, then one line per filled board row with its board number in the row label.
 * write saves those lines as UTF-8 with CRLF line ends and returns an empty string on success or a
 * message naming the path. The board helper turns 1-based row numbers and cell lists into a
 * TipRows grid.
 */
#include "tipfiles/TipPrintout.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// German locale, so weekday names in the heading read in German.
const QLocale kGerman(QLocale::German, QLocale::Germany);

// Row numbers are 1-based as on the board; cells.value(k) gives an empty string for a missing
// cell, so shorter lists leave trailing cells empty.
TipRows board(const QList<QPair<int, QStringList>>& filled)
{
    TipRows rows;
    for (const auto& [row, cells] : filled)
        for (int k = 0; k < 6; ++k)
            rows[std::size_t(row - 1)][std::size_t(k)] = cells.value(k);
    return rows;
}

using FilledRows = QList<QPair<int, QStringList>>;

} // namespace

class TestTipPrintout : public QObject {
    Q_OBJECT
private slots:
    void nextDrawDate_data();
    void nextDrawDate();
    void header_data();
    void header();
    void rowLines_data();
    void rowLines();
    void badRowFails_data();
    void badRowFails();
    void writesCrLfUtf8();
    void writeFailureIsReported();
};

void TestTipPrintout::nextDrawDate_data()
{
    QTest::addColumn<QDate>("shown"); // today
    QTest::addColumn<bool>("saturday");
    QTest::addColumn<bool>("wednesday");
    QTest::addColumn<QDate>("next");

    // A draw day is its own next draw: it has not been drawn when the tips
    // are printed for it.
    QTest::newRow("Saturday, both days") << QDate(2020, 3, 14) << true << true << QDate(2020, 3, 14);
    // A Sunday with both days enabled: the next draw is the Wednesday three days later.
    QTest::newRow("Sunday, both days") << QDate(2020, 3, 15) << true << true << QDate(2020, 3, 18);
    QTest::newRow("Thursday, both days") << QDate(2020, 3, 19) << true << true << QDate(2020, 3, 21);
    // On a Wednesday with only Saturday enabled, today does not count and the Saturday three days
    // later is chosen.
    QTest::newRow("Wednesday, Saturday only") << QDate(2020, 3, 18) << true << false << QDate(2020, 3, 21);
    QTest::newRow("Sunday, Wednesday only") << QDate(2020, 3, 15) << false << true << QDate(2020, 3, 18);
    // With neither day enabled, the printout falls back to the next Saturday.
    QTest::newRow("neither: Saturday") << QDate(2020, 3, 18) << false << false << QDate(2020, 3, 21);
    // The next Saturday may lie in the next year; the date carries over.
    QTest::newRow("into the next year") << QDate(2020, 12, 31) << true << true << QDate(2021, 1, 2);
}

void TestTipPrintout::nextDrawDate()
{
    QFETCH(QDate, shown);
    QFETCH(bool, saturday);
    QFETCH(bool, wednesday);
    QFETCH(QDate, next);
    QCOMPARE(TipPrintout::nextDrawDate(shown, saturday, wednesday), next);
}

void TestTipPrintout::header_data()
{
    QTest::addColumn<QDate>("next");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("firstLine");

    QTest::newRow("German Wednesday") << QDate(2020, 3, 18) << kGerman
                                      << QStringLiteral("Numerant Tipp für Mittwoch 18.03.20");
    QTest::newRow("German Saturday") << QDate(2020, 3, 21) << kGerman
                                     << QStringLiteral("Numerant Tipp für Samstag 21.03.20");
    // Only the weekday follows the locale; the words before it and the day.month.two-digit-year
    // date stay as they are.
    QTest::newRow("English Saturday") << QDate(2020, 3, 21) << QLocale(QLocale::English)
                                      << QStringLiteral("Numerant Tipp für Saturday 21.03.20");
}

// An empty board prints the header block alone.
void TestTipPrintout::header()
{
    QFETCH(QDate, next);
    QFETCH(QLocale, locale);
    QFETCH(QString, firstLine);

    const auto lines = TipPrintout::lines(TipRows{}, next, QStringLiteral("%1. Tipp"), locale);
    QVERIFY(lines.has_value());
    // An empty board gives just the heading, the 46-tilde rule and the blank line.
    QCOMPARE(*lines, (QStringList{firstLine, QString(46, QLatin1Char('~')), QString()}));
}

void TestTipPrintout::rowLines_data()
{
    QTest::addColumn<FilledRows>("filled");
    QTest::addColumn<QString>("rowLabel");
    QTest::addColumn<QStringList>("rowLines");

    // The board number is padded to two places and each cell is right-aligned to two places with
    // three blanks between cells, so " 3" is followed by "   11".
    QTest::newRow("padding") << FilledRows{{1, {"3", "11", "19", "27", "38", "45"}}} << "%1. Tipp"
                             << QStringList{" 1. Tipp:  3   11   19   27   38   45"};
    // Skipped rows keep their gap in the numbering: the row filled third prints as "3.", not "2.".
    QTest::newRow("row 2 empty keeps the numbering")
        << FilledRows{{1, {"1", "2", "3", "4", "5", "6"}}, {3, {"10", "20", "30", "40", "41", "49"}}}
        << "%1. Tipp"
        << QStringList{" 1. Tipp:  1    2    3    4    5    6", " 3. Tipp: 10   20   30   40   41   49"};
    // An empty first cell marks the row as unused, so row 2 is left out without an error even
    // though its other cells are filled.
    QTest::newRow("empty first cell skips the row")
        << FilledRows{{2, {"", "2", "3", "4", "5", "6"}}, {12, {"7", "8", "9", "10", "11", "12"}}}
        << "%1. Tipp" << QStringList{"12. Tipp:  7    8    9   10   11   12"};
    // The label may put the number after the word, and rows print in board order, not in the order
    // they were filled.
    QTest::newRow("the interface's words, number after")
        << FilledRows{{10, {"5", "6", "7", "8", "9", "10"}}, {2, {"1", "2", "3", "4", "5", "6"}}} << "Tip %1"
        << QStringList{"Tip  2:  1    2    3    4    5    6", "Tip 10:  5    6    7    8    9   10"};
}

void TestTipPrintout::rowLines()
{
    QFETCH(FilledRows, filled);
    QFETCH(QString, rowLabel);
    QFETCH(QStringList, rowLines);

    QString error;
    const auto lines = TipPrintout::lines(board(filled), QDate(2020, 3, 21), rowLabel, kGerman, &error);
    QVERIFY2(lines.has_value(), qPrintable(error));
    // The first three lines are the heading block, so only the row lines are compared.
    QCOMPARE(lines->mid(3), rowLines);
}

void TestTipPrintout::badRowFails_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("reported");

    // An empty cell after a filled first cell is an error that names the row and the field, both
    // 1-based.
    QTest::newRow("empty later cell") << QStringList{"1", "2", "", "4", "5", "6"} << "Tipp 4, Feld 3";
    // A cell that is not a number is quoted in the message, whether it is the first cell or a
    // later one.
    QTest::newRow("letters") << QStringList{"1", "2", "3", "4", "5", "x"} << "„x“";
    QTest::newRow("letters in first cell") << QStringList{"x", "2", "3", "4", "5", "6"} << "„x“";
}

// A row that cannot be printed stops the whole printout, so no file is
// written with rows silently missing.
void TestTipPrintout::badRowFails()
{
    QFETCH(QStringList, cells);
    QFETCH(QString, reported);

    QString error;
    const TipRows rows = board({{1, {"1", "2", "3", "4", "5", "6"}}, {4, cells}});
    QVERIFY(!TipPrintout::lines(rows, QDate(2020, 3, 21), QStringLiteral("%1. Tipp"), kGerman, &error));
    QVERIFY2(error.contains(reported), qPrintable(error));
}

void TestTipPrintout::writesCrLfUtf8()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tipp.txt"));
    {
        // A longer old file is written first; if write did not truncate, leftover 'x' bytes would
        // follow the expected content.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(500, 'x'));
    }
    const auto lines = TipPrintout::lines(board({{1, {"3", "11", "19", "27", "38", "45"}}}),
                                          QDate(2020, 3, 21), QStringLiteral("%1. Tipp"), kGerman);
    QVERIFY(lines.has_value());
    QCOMPARE(TipPrintout::write(path, *lines), QString());

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The 'ü' appears as its two UTF-8 bytes, and every line, the blank one included, ends in
    // CRLF.
    QCOMPARE(file.readAll(),
             QByteArray("Numerant Tipp f\xc3\xbcr Samstag 21.03.20\r\n")
                 + QByteArray(46, '~') + "\r\n\r\n"
                 + " 1. Tipp:  3   11   19   27   38   45\r\n");
}

void TestTipPrintout::writeFailureIsReported()
{
    QTemporaryDir dir;
    // The parent folder does not exist, so the file cannot be created; write must return a message
    // naming the path and leave no file.
    const QString path = dir.filePath(QStringLiteral("missing/Tipp.txt"));
    const QString error = TipPrintout::write(path, {QStringLiteral("x")});
    QVERIFY2(error.contains(path), qPrintable(error));
    QVERIFY(!QFile::exists(path));
}

QTEST_GUILESS_MAIN(TestTipPrintout)
#include "tst_tipprintout.moc"
