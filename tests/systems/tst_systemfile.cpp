/*
 * Checks the text format of lotto system files: writing, reading back and each parse error.
 * `example()` builds one system in memory, and `kExample` holds the exact bytes that
 * `SystemFile::format` must produce for it. The bad-file cases edit `kExample` with one byte
 * replacement each, then compare the parse error with the text built from `UiText` lines. The
 * remaining tests cover size limits on the guarantee proof and on files, paths that are folders or
 * missing, and a failed write that must leave no file behind.
 */
#include "systems/CoverageCheck.h"
#include "systems/LottoSystem.h"
#include "systems/SystemFile.h"
#include "systems/SystemTexts.h"
#include "text/TextLine.h"
#include "text/UiText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The 3 if 4 system on ten numbers of a player.
LottoSystem example()
{
    LottoSystem system;
    system.name = QStringLiteral("Verkürzt 3 aus 4 – Zehner");
    system.guarantee = {3, 4};
    system.numbers = {3, 7, 12, 19, 23, 28, 31, 36, 41, 45};
    // Each row is a bit mask over positions in `numbers`, lowest bit first. For example,
    // 0b1111100001 sets bits 0, 5, 6, 7, 8 and 9, which selects 3, 28, 31, 36, 41 and 45: the
    // third row of `kExample`.
    system.rows = {0b0000111111, 0b0001011111, 0b1111100001, 0b0110011110};
    return system;
}

const QByteArray kExample = "Numerant system 1\r\n"
                            "name: Verkürzt 3 aus 4 – Zehner\r\n"
                            "numbers: 3 7 12 19 23 28 31 36 41 45\r\n"
                            "guarantee: 3 if 4\r\n"
                            "rows: 4\r\n"
                            "3 7 12 19 23 28\r\n"
                            "3 7 12 19 23 31\r\n"
                            "3 28 31 36 41 45\r\n"
                            "7 12 19 23 36 41\r\n";

// Builds the expected "bad line" message: the line number goes first, then the reason text.
QString at(int line, const QString& why)
{
    return UiText::line(TextLine::ImportBadLine).arg(line).arg(why);
}

} // namespace

class TestSystemFile : public QObject {
    Q_OBJECT

private slots:
    void formatIsReadable()
    {
        QCOMPARE(SystemFile::format(example()), kExample);
    }

    void roundTripThroughTheDisk_data()
    {
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::newRow("CR LF") << QByteArray("\r\n");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CR") << QByteArray("\r");
    }
    // Writes with `SystemFile::write` and checks the bytes on disk against `kExample`. It then
    // rewrites the file with the row's line end and reads it back, so the reader must accept CR
    // LF, LF and lone CR alike.
    void roundTripThroughTheDisk()
    {
        QFETCH(QByteArray, lineEnd);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("zehner.vls"));
        QCOMPARE(SystemFile::write(path, example()), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        QCOMPARE(bytes, kExample);
        file.close();
        // For the "CR LF" row this replacement changes nothing, so that row also covers reading
        // the file exactly as written.
        bytes.replace("\r\n", lineEnd);
        // The file is removed before reopening, so the rewritten file contains only the converted
        // bytes.
        QVERIFY(QFile::remove(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();

        QString error;
        const auto read = SystemFile::read(path, &error);
        QVERIFY2(read, qPrintable(error));
        QCOMPARE(read->name, example().name);
        QCOMPARE(read->guarantee, example().guarantee);
        QCOMPARE(read->numbers, example().numbers);
        QCOMPARE(read->rows, example().rows);
    }

    void fullSystemWithoutGuaranteeLine()
    {
        // A full system over seven numbers has C(7,6) = 7 rows, which the row count check below
        // relies on.
        LottoSystem system = Systems::fullSystem({1, 5, 9, 13, 17, 21, 25});
        // Clearing the guarantee makes `format` produce a file without one, and `parse` must then
        // report the guarantee as unset rather than fail.
        system.guarantee = {};
        system.name = QStringLiteral("Vollsystem 007");
        QString error;
        const auto read = SystemFile::parse(SystemFile::format(system), &error);
        QVERIFY2(read, qPrintable(error));
        QVERIFY(!read->guarantee.isSet());
        QCOMPARE(read->rows.size(), std::size_t(7));
    }

    // Rows are written as number values, not positions. After the numbers are reordered, the masks
    // must still come out as in `example()`, so parsing sorts the numbers before it maps rows to
    // bits.
    void numbersInAnyOrderAreSorted()
    {
        QByteArray bytes = kExample;
        bytes.replace("numbers: 3 7 12 19 23 28 31 36 41 45", "numbers: 45 41 36 31 28 23 19 12 7 3");
        const auto read = SystemFile::parse(bytes);
        QVERIFY(read);
        QCOMPARE(read->numbers, example().numbers);
        QCOMPARE(read->rows, example().rows);
    }

    void blankLinesAtTheEndAreNoRows()
    {
        QString error;
        // An empty line, a line of spaces and another empty line after the last row must not be
        // counted as extra rows.
        QVERIFY2(SystemFile::parse(kExample + "\r\n  \r\n\r\n", &error), qPrintable(error));
    }

    void badFiles_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("error");
        // Three malformed row counts share this message: zero, a word, and 20001. The third case
        // relies on 20001 being above `maxRows`.
        const QString rowsLine = at(5, UiText::line(TextLine::SystemFileBadRowCount).arg(SystemFile::maxRows));
        const QString numbersLine = at(3, UiText::line(TextLine::SystemFileBadNumbers));
        // Replacing the header with a tip line gives a message that quotes the expected header and
        // carries no line number.
        QTest::newRow("a tip file") << QByteArray("Numerant system 1") << QByteArray("1,2,3,4,5,6")
                                    << UiText::line(TextLine::SystemFileNotASystem).arg(QStringLiteral("Numerant system 1"));
        QTest::newRow("no name line") << QByteArray("name: ") << QByteArray("title: ")
                                      << at(2, UiText::line(TextLine::SystemFileExpected).arg(QStringLiteral("name:")));
        QTest::newRow("five numbers") << QByteArray("numbers: 3 7 12 19 23 28 31 36 41 45") << QByteArray("numbers: 3 7 12 19 23") << numbersLine;
        QTest::newRow("fifty") << QByteArray("numbers: 3 ") << QByteArray("numbers: 50 ") << numbersLine;
        QTest::newRow("zero") << QByteArray("numbers: 3 ") << QByteArray("numbers: 0 ") << numbersLine;
        // "3 7" becomes "7 7", so 7 appears twice among the system's numbers.
        QTest::newRow("a number twice") << QByteArray("numbers: 3 7") << QByteArray("numbers: 7 7") << numbersLine;
        QTest::newRow("a letter") << QByteArray("numbers: 3 ") << QByteArray("numbers: 3a ") << numbersLine;
        // "003" is refused even though its value is valid, so leading zeros are not accepted.
        QTest::newRow("a long number") << QByteArray("numbers: 3 ") << QByteArray("numbers: 003 ") << numbersLine;
        QTest::newRow("guarantee of words") << QByteArray("3 if 4") << QByteArray("3 of 4")
                                            << at(4, UiText::line(TextLine::SystemFileBadGuarantee).arg(QStringLiteral("3 of 4")));
        // The first guarantee figure may not exceed the second.
        QTest::newRow("t above m") << QByteArray("3 if 4") << QByteArray("4 if 3")
                                   << at(4, UiText::line(TextLine::SystemFileBadGuarantee).arg(QStringLiteral("4 if 3")));
        // Rows hold six numbers, so a guarantee of seven hits is refused, even though it has the
        // same shape as a valid one.
        QTest::newRow("seven if seven") << QByteArray("3 if 4") << QByteArray("7 if 7")
                                        << at(4, UiText::line(TextLine::SystemFileBadGuarantee).arg(QStringLiteral("7 if 7")));
        QTest::newRow("no rows") << QByteArray("rows: 4") << QByteArray("rows: 0") << rowsLine;
        QTest::newRow("rows not a number") << QByteArray("rows: 4") << QByteArray("rows: four") << rowsLine;
        QTest::newRow("too many rows") << QByteArray("rows: 4") << QByteArray("rows: 20001") << rowsLine;
        // The count mismatch message has no line prefix. It gets the announced count first and the
        // found count second: (5, 4) here and (3, 4) in the next case.
        QTest::newRow("fewer rows than announced") << QByteArray("rows: 4") << QByteArray("rows: 5")
                                                   << UiText::line(TextLine::SystemFileRowCount).arg(5).arg(4);
        QTest::newRow("more rows than announced") << QByteArray("rows: 4") << QByteArray("rows: 3")
                                                  << UiText::line(TextLine::SystemFileRowCount).arg(3).arg(4);
        QTest::newRow("a row of five") << QByteArray("\n3 28 31 36 41 45") << QByteArray("\n3 28 31 36 41")
                                       << at(8, UiText::line(TextLine::SystemFileBadRow).arg(QStringLiteral("3 28 31 36 41")));
        // 44 is in the range 1 to 49 but is not one of the system's numbers.
        QTest::newRow("a number not in the system") << QByteArray("\n3 28 31 36 41 45") << QByteArray("\n3 28 31 36 41 44")
                                                     << at(8, UiText::line(TextLine::SystemFileBadRow).arg(QStringLiteral("3 28 31 36 41 44")));
        QTest::newRow("a number twice in a row") << QByteArray("\n3 28 31 36 41 45") << QByteArray("\n3 28 31 36 41 41")
                                                 << at(8, UiText::line(TextLine::SystemFileBadRow).arg(QStringLiteral("3 28 31 36 41 41")));
        // The third row replaced by a copy of the first: the guarantee breaks.
        QTest::newRow("a guarantee that does not hold")
            << QByteArray("\n3 28 31 36 41 45") << QByteArray("\n3 7 12 19 23 28")
            << UiText::line(TextLine::SystemFileGuaranteeFails)
                   .arg(SystemTexts::guarantee({3, 4}))
                   .arg(51)
                   .arg(QStringLiteral("3 28 31 36"));
    }
    void badFiles()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, error);
        QByteArray bytes = kExample;
        // Guards against a pattern that no longer occurs in `kExample`. Without this check the
        // case would parse the unchanged file, and the failure would look like a parser fault.
        QVERIFY(bytes.contains(from));
        bytes.replace(from, to);
        QString why;
        QVERIFY(!SystemFile::parse(bytes, &why));
        QCOMPARE(why, error);
    }

    void manyNumbersWithAGuaranteeAreRefused()
    {
        // Builds a system over 25 numbers. The refusal expected below relies on 25 being above
        // `CoverageCheck::kMaxNumbers`.
        QByteArray bytes = "Numerant system 1\nname: all\nnumbers:";
        for (int n = 1; n <= 25; ++n)
            bytes += ' ' + QByteArray::number(n);
        bytes += "\nguarantee: 1 if 1\nrows: 1\n1 2 3 4 5 6\n";
        QString why;
        QVERIFY(!SystemFile::parse(bytes, &why));
        QCOMPARE(why, UiText::line(TextLine::SystemFileGuaranteeUnchecked).arg(CoverageCheck::kMaxNumbers));
        // With the guarantee set to "none" the same file parses, so the refusal comes only from
        // the guarantee check and not from the number count.
        bytes.replace("1 if 1", "none");
        QVERIFY(SystemFile::parse(bytes));
    }

    // 24 numbers, 20,000 rows and "6 if 6" took 18 s to prove, the window
    // frozen all the while; one row beyond the bound is refused unproven.
    void proofBeyondTheBoundIsRefused_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("refused");
        // C(24, 6) = 134,596 subsets; 743 rows are the first beyond 100 million.
        QTest::newRow("20,000 rows") << 20000 << true;
        // 743 × 134,596 = 100,004,828 steps, while 742 × 134,596 = 99,870,232 stays at or below
        // the bound.
        QTest::newRow("743 rows") << 743 << true;
        QTest::newRow("the bound itself, as steps") << 742 << false;
    }
    void proofBeyondTheBoundIsRefused()
    {
        QFETCH(int, rows);
        QFETCH(bool, refused);
        LottoSystem system;
        for (int n = 1; n <= 24; ++n)
            system.numbers.push_back(n);
        system.guarantee = Guarantee{6, 6};
        // Every row is 0x3F, the first six numbers 1 to 6. Identical rows are enough here, because
        // `proofSteps` depends only on sizes.
        system.rows.assign(std::size_t(rows), NumberMask(0x3F));
        QCOMPARE(SystemFile::proofSteps(system) > SystemFile::maxProofSteps, refused);
        if (!refused)
            return; // proving it is the checker's business, and slow under the sanitizers
        // Builds the same system as text, so that `parse` itself must apply the step bound and
        // refuse before proving.
        QByteArray bytes = "Numerant system 1\nname: big\nnumbers:";
        for (int n = 1; n <= 24; ++n)
            bytes += ' ' + QByteArray::number(n);
        bytes += "\nguarantee: 6 if 6\nrows: " + QByteArray::number(rows) + '\n';
        for (int i = 0; i < rows; ++i)
            bytes += "1 2 3 4 5 6\n";
        QString why;
        QVERIFY(!SystemFile::parse(bytes, &why));
        // Only the start of the message is compared. It names the guarantee, the count of 24
        // numbers and the row count.
        QVERIFY2(why.startsWith(QStringLiteral("Die Garantie „6 Richtige, wenn 6 der gezogenen Zahlen unter Ihren sind“ "
                                               "eines Systems über 24 Zahlen mit %1 Reihen ist zu aufwendig zu prüfen")
                                    .arg(rows)),
                 qPrintable(why));
    }

    void fileTooLarge()
    {
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("big.vls"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kExample);
        // The file gets `maxFileSize` newlines after `kExample`, so it exceeds the limit by the
        // length of `kExample`. As blank lines, the extra bytes would not otherwise make the file
        // invalid.
        file.write(QByteArray(SystemFile::maxFileSize, '\n'));
        file.close();
        QString why;
        QVERIFY(!SystemFile::read(path, &why));
        // Only the end of the message is fixed, so any text before the size limit text is
        // accepted.
        QVERIFY2(why.endsWith(UiText::line(TextLine::SystemFileTooLarge).arg(SystemFile::maxFileSize)), qPrintable(why));
    }

    void notAFileAndMissingFile()
    {
        QTemporaryDir dir;
        QString why;
        // A folder path gives the "not a file" message with the path. A missing file only has to
        // name its path.
        QVERIFY(!SystemFile::read(dir.path(), &why));
        QCOMPARE(why, UiText::line(TextLine::SystemFileNotAFile).arg(dir.path()));
        const QString missing = QDir(dir.path()).filePath(QStringLiteral("missing.vls"));
        QVERIFY(!SystemFile::read(missing, &why));
        QVERIFY2(why.contains(missing), qPrintable(why));
    }

    void failedWriteKeepsTheOldFile()
    {
        QTemporaryDir dir;
        // The parent folders do not exist, so the write must fail, report a message and create
        // nothing.
        const QString path = QDir(dir.path()).filePath(QStringLiteral("in/no/folder.vls"));
        QVERIFY(!SystemFile::write(path, example()).isEmpty());
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_GUILESS_MAIN(TestSystemFile)
#include "tst_systemfile.moc"
