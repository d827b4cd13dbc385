/*
 * Tests the numerant-check tool mostly by calling Check::run in-process, and once by starting the
 * built program as a child process. initTestCase reads the CSV history from NUMERANT_SOURCE_DIR,
 * adds Spiel 77 and Super 6 digits to the draw of 04.05.2013 and writes it as a database into a
 * temporary folder. The check helper runs the tool against that database unless a test names its
 * own with --db. The tests compare exit codes, where 0 means won, 1 means nothing won and 2 means
 * refused, along with stdout, stderr, JSON fields and database contents, including updates served
 * by a FakeDrawService.
 */
#include "Check.h"

#include "draws/DatabaseLock.h"
#include "draws/DrawHistory.h"
#include "platform/SettingsStore.h"

#include "draws/DateSerial.h"
#include "draws/DrawCsv.h"
#include "draws/DrawFile.h"
#include "systems/LottoSystem.h"
#include "systems/SystemFile.h"
#include "tipfiles/TipFile.h"

#include "DrawFixture.h"
#include "FakeDrawService.h"


#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/stat.h>
#include <sys/resource.h>

namespace {

// Digit games on the draw of 04.05.2013: a ticket number ending in 568
// matches Spiel 77 on three final digits (class 5, 77 €) and Super 6 on
// two (class 5, 6 €).
void addDigitGames(std::vector<Draw>& draws)
{
    // Each draw is compared by date serial, so only draws dated 04.05.2013 get digits. If the CSV
    // had no such draw, nothing would change and the digit-game checks below would fail.
    for (Draw& draw : draws) {
        if (draw.datum == DateSerial::fromDate(QDate(2013, 5, 4))) {
            // Against ticket 1234568 the last three digits 5,6,8 match, but the fourth from the
            // end (9 against 4) does not. That gives exactly three final digits.
            draw.spiel77 = {9, 9, 9, 9, 5, 6, 8};
            // Ticket 1234568 ends in 568. These digits end in 0,6,8, so the last two match and the
            // third from the end (0 against 5) does not.
            draw.super6 = {0, 0, 0, 0, 6, 8};
        }
    }
}

// Stdout that is not JSON, such as the empty output of a refusal, gives a null document. Its
// object() is empty, so every lookup returns an undefined value rather than failing.
QJsonObject json(const Check::Output& output)
{
    return QJsonDocument::fromJson(output.out).object();
}

} // namespace

// Each private slot is run by QTest as a test. A slot ending in _data supplies the rows for the
// slot of the same name. dir_, database_, languageFolder_ and history_ are filled once by
// initTestCase and shared by all tests.
class TestCheck : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void exitCodes_data();
    void exitCodes();
    void badDatabase();
    void databaseNoWriterMakes();
    void fileSizeLimitEndsNoRun();
    void classesOfTheIssue_data();
    void classesOfTheIssue();
    void jsonFields();
    void runOfEightDraws();
    void tipFile();
    void systemFile();
    void humanText();
    void defaultDatabase();
    void damagedRecords_data();
    void damagedRecords();
    void weekAtAGlance();
    void update_data();
    void update();
    void updateWaitsForTheLock();
    void updateFromTheConfiguredSource();

private:
    // Appends --db only when the caller gave none, so tests that build their own database keep it.
    // The lang parameter is handed to the environment the way main passes LC_ALL, LC_MESSAGES or
    // LANG.
    Check::Output check(QStringList arguments, const QString& lang = QString()) const
    {
        if (!arguments.contains(QStringLiteral("--db")))
            arguments << QStringLiteral("--db") << database_;
        return Check::run(arguments, {QString(), languageFolder_, lang, QString(), QString(), 3000});
    }

    // Holds every file the tests write and removes them when the test object is destroyed.
    QTemporaryDir dir_;
    QString database_;
    // The "land" folder beside the test binary, matching the folder main builds beside the tool.
    QString languageFolder_;
    // The parsed CSV history with the digit games added. Tests copy or cut it to build their own
    // databases and server answers.
    std::vector<Draw> history_;
};

void TestCheck::initTestCase()
{
    QVERIFY(dir_.isValid());
    // The CSV comes from the source tree, so the test needs NUMERANT_SOURCE_DIR to be set.
    QFile csv(qEnvironmentVariable("NUMERANT_SOURCE_DIR") + QStringLiteral("/data/history/lotto-6aus49.csv"));
    QVERIFY2(csv.open(QIODevice::ReadOnly), qPrintable(csv.fileName()));
    history_ = parseDrawCsv(csv.readAll()).draws;
    // More than 4000 draws shows that the whole history was parsed, not just a few lines before an
    // error.
    QVERIFY(history_.size() > 4000);
    // The digits are added before writing, so the database itself contains them.
    addDigitGames(history_);
    database_ = writeDatabase(dir_.path(), history_);
    QVERIFY(!database_.isEmpty());
    languageFolder_ = QCoreApplication::applicationDirPath() + QStringLiteral("/land");
}

void TestCheck::exitCodes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // Rows that expect success also expect an empty stderr, so warnings on a good run fail the
    // test as well.
    QTest::addColumn<QString>("message"); // a part of stderr; empty: stderr stays empty

    const QString day = QStringLiteral("2013-05-04"); // 5 7 11 21 22 48, SZ 8
    // Builds the arguments for one row checked against the draw of `day` with the given ticket
    // number.
    const auto row = [&](const QString& numbers, const QString& losnummer) {
        return QStringList{"--draw", day, "--row", numbers, "--losnummer", losnummer};
    };
    // The row hits 5,7,11,21, which is four numbers. The ticket's last digit 8 equals the draw's
    // SZ 8, so this counts as a win with exit code 0.
    QTest::newRow("won: 4 + SZ") << row("5,7,11,21,30,40", "1234568") << 0 << "";
    // Only 5 and 7 are hit, but together with the matching last digit 8 this still wins.
    QTest::newRow("won: 2 + SZ") << row("1,2,3,4,5,7", "1234568") << 0 << "";
    // The same two hits with last digit 3 no longer match the SZ, so the exit code is 1.
    QTest::newRow("nothing: 2 without SZ") << row("1,2,3,4,5,7", "1234563") << 1 << "";
    QTest::newRow("nothing: no hits") << row("1,2,3,4,40,41", "1234568") << 1 << "";
    // The same losing row wins through Spiel 77 alone, because of the digits added by
    // addDigitGames.
    QTest::newRow("won: Spiel 77 alone") << row("1,2,3,4,40,41", "1234568") + QStringList{"--spiel77"} << 0 << "";
    // No --losnummer is given. The second row hits 5,7,11,21,22, which is enough to win without
    // any SZ.
    QTest::newRow("several rows, one wins") << QStringList{"--draw", day, "--row", "1,2,3,4,40,41", "5,7,11,21,22,1"}
                                            << 0 << "";

    // From here on each row is refused with exit code 2, and stderr must name the offending option
    // or value.
    QTest::newRow("unknown option") << QStringList{"--row", "1,2,3,4,5,6", "--frobnicate"} << 2 << "--frobnicate";
    QTest::newRow("missing value") << QStringList{"--row", "1,2,3,4,5,6", "--draw"} << 2 << "--draw";
    QTest::newRow("date not in the calendar") << row("1,2,3,4,5,6", "1234568").replaceInStrings(day, "2013-02-30")
                                              << 2 << "2013-02-30";
    // Only ISO dates are accepted. The German form is refused, not read.
    QTest::newRow("German date") << row("1,2,3,4,5,6", "1234568").replaceInStrings(day, "04.05.2013") << 2
                                 << "04.05.2013";
    // The refusal shows the date in German form, 05.05.2013, even though it was given in ISO form.
    QTest::newRow("no draw stored that day") << row("1,2,3,4,5,6", "1234568").replaceInStrings(day, "2013-05-05")
                                             << 2 << "05.05.2013";
    QTest::newRow("row of five") << row("1,2,3,4,5", "1234568") << 2 << "1,2,3,4,5";
    QTest::newRow("number 50") << row("1,2,3,4,5,50", "1234568") << 2 << "1,2,3,4,5,50";
    QTest::newRow("number twice") << row("1,1,2,3,4,5", "1234568") << 2 << "1,1,2,3,4,5";
    QTest::newRow("not numbers") << row("a,b,c,d,e,f", "1234568") << 2 << "a,b,c,d,e,f";
    QTest::newRow("no row") << QStringList{"--draw", day, "--losnummer", "1234568"} << 2 << "--row";
    QTest::newRow("Losnummer of six digits") << row("1,2,3,4,5,6", "123456") << 2 << "123456";
    QTest::newRow("Losnummer of eight digits") << row("1,2,3,4,5,6", "12345678") << 2 << "12345678";
    QTest::newRow("Losnummer with a letter") << row("1,2,3,4,5,6", "123456a") << 2 << "123456a";
    QTest::newRow("Spiel 77 without Losnummer") << QStringList{"--row", "1,2,3,4,5,6", "--spiel77"} << 2 << "--losnummer";
    QTest::newRow("bad fee") << row("1,2,3,4,5,6", "1234568") + QStringList{"--fee", "abc"} << 2 << "abc";
    QTest::newRow("bad language") << QStringList{"--row", "1,2,3,4,5,6", "--lang", "xx"} << 2 << "xx";
    // The run arguments are the start date, the number of weeks and the draw days. Here the week
    // count 6 is refused and named.
    QTest::newRow("run: weeks 6") << QStringList{"--run", day, "6", "sa", "--row", "1,2,3,4,5,6"} << 2 << "6";
    QTest::newRow("run: days so") << QStringList{"--run", day, "1", "so", "--row", "1,2,3,4,5,6"} << 2 << "so";
    QTest::newRow("run: too few values") << QStringList{"--row", "1,2,3,4,5,6", "--run", day, "1"} << 2 << "--run";
    // --draw and --run together are refused, and the message names --run.
    QTest::newRow("draw and run") << QStringList{"--draw", day, "--run", day, "1", "sa", "--row", "1,2,3,4,5,6"} << 2
                                  << "--run";
    QTest::newRow("missing database") << QStringList{"--db", "/nonexistent/ZahlenOB.dat", "--row", "1,2,3,4,5,6"} << 2
                                      << "/nonexistent/ZahlenOB.dat";
    QTest::newRow("folder as database") << QStringList{"--db", "/tmp", "--row", "1,2,3,4,5,6"} << 2 << "/tmp";
    QTest::newRow("missing tip file") << QStringList{"--tips", "/nonexistent/a.vlt"} << 2 << "/nonexistent/a.vlt";
    // A tip file and rows on the command line are two sources of rows. The refusal names --tips.
    QTest::newRow("tips and rows") << QStringList{"--tips", "/nonexistent/a.vlt", "--row", "1,2,3,4,5,6"} << 2
                                   << "--tips";
    // The empty ticket number is shown inside German quotes, so an empty value is still visible in
    // the message.
    QTest::newRow("empty Losnummer") << row("1,2,3,4,5,6", "") << 2 << "Losnummer „“";
    // This uses the same arguments as "missing database" but looks for the system's own reason
    // text.
    QTest::newRow("missing database: the system's reason") << QStringList{"--db", "/nonexistent/ZahlenOB.dat", "--row", "1,2,3,4,5,6"}
                                                           << 2 << "No such file or directory";
    // --source and --service together are refused with a message naming --service.
    QTest::newRow("source and service") << QStringList{"--source", "http://127.0.0.1:1/a.csv", "--service",
                                                       "http://127.0.0.1:1", "--row", "1,2,3,4,5,6"}
                                        << 2 << "--service";
}

void TestCheck::exitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const Check::Output output = check(arguments);
    QCOMPARE(output.exitCode, exitCode);
    if (message.isEmpty()) {
        QCOMPARE(output.err, QByteArray());
    } else {
        QVERIFY2(QString::fromUtf8(output.err).contains(message), output.err.constData());
        // Bad input writes nothing a script could take for a result.
        QCOMPARE(output.out, QByteArray());
    }
}

// Each case writes bad.dat from scratch and runs the tool on it with a single row.
void TestCheck::badDatabase()
{
    // A file cut inside a record, a latest draw no draw can be, an empty
    // file: each refused with its reason, not rated as far as it goes.
    QFile source(database_);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    const auto refusal = [&](const QByteArray& content) {
        const QString path = dir_.filePath(QStringLiteral("bad.dat"));
        QFile file(path);
        // If the file cannot be written in full, a default Output is returned and the tool is not
        // run on a partly written file.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
            return Check::Output{};
        file.close();
        return check({"--db", path, "--row", "1,2,3,4,5,6"});
    };
    // Five extra bytes after whole records leave a record cut short. The message must give the
    // byte count.
    Check::Output output = refusal(bytes + "12345");
    QCOMPARE(output.exitCode, 2);
    QVERIFY2(QString::fromUtf8(output.err).contains(QStringLiteral("32 Bytes")), output.err.constData());

    // A draw containing 60 is appended as the latest record, and the refusal must name its date.
    std::vector<Draw> draws{makeDraw(QDate(2020, 12, 5), {1, 2, 3, 4, 5, 60}, 0, 3)};
    // Records on disk are sizeof(Draw) bytes each. damagedRecords relies on the same size to count
    // records.
    QByteArray damaged(sizeof(Draw), '\0');
    encodeDraw(draws[0], damaged.data());
    output = refusal(bytes + damaged);
    QCOMPARE(output.exitCode, 2);
    QVERIFY2(QString::fromUtf8(output.err).contains(QStringLiteral("05.12.2020")), output.err.constData());

    // An empty file is refused, and nothing is written to stdout.
    output = refusal(QByteArray());
    QCOMPARE(output.exitCode, 2);
    QCOMPARE(output.out, QByteArray());
}

void TestCheck::databaseNoWriterMakes()
{
    // A day stored twice: refused, naming the day, rather than rated as two draws.
    std::vector<Draw> draws = history_;
    const Draw last = draws.back();
    // Adds a second record dated on the last stored day.
    draws.push_back(makeDraw(DateSerial::toDate(last.datum), {1, 2, 3, 4, 5, 6}, 0, 1));
    QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("twice")));
    const QString twice = writeDatabase(dir_.filePath(QStringLiteral("twice")), draws);
    // The run starts on the duplicated day for one week of Saturdays and Wednesdays, so that day
    // is inside the run.
    Check::Output output = check({"--db", twice, "--run", DateSerial::toDate(last.datum).toString(Qt::ISODate),
                                  "1", "sa+mi", "--row", "1,2,3,4,5,6"});
    QCOMPARE(output.exitCode, 2);
    QCOMPARE(output.out, QByteArray());
    QVERIFY2(QString::fromUtf8(output.err).contains(DateSerial::toDate(last.datum).toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" zweimal")),
             output.err.constData());

    // A sparse file of 1 TiB takes no disk, but reading it would take the
    // memory: refused by its size, without reading it.
    const QString huge = dir_.filePath(QStringLiteral("huge.dat"));
    QFile file(huge);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 2^40 bytes makes a sparse file of 1 TiB.
    QVERIFY(file.resize(qint64(1) << 40));
    file.close();
    output = check({"--db", huge, "--row", "1,2,3,4,5,6"});
    QCOMPARE(output.exitCode, 2);
    QCOMPARE(output.out, QByteArray());
    const QString err = QString::fromUtf8(output.err);
    // 2^40 bytes divided by 2^20 is 1048576 MiB, the size the refusal must report.
    QVERIFY2(err.contains(QStringLiteral("huge.dat")) && err.contains(QStringLiteral("1048576 MiB")), output.err.constData());

    // No file, or a pipe: the system's reason, never "Unknown error".
    output = check({"--db", dir_.filePath(QStringLiteral("missing.dat")), "--row", "1,2,3,4,5,6"});
    QCOMPARE(output.exitCode, 2);
    // strerror in the local encoding keeps the check valid whatever language the C library uses.
    QVERIFY2(QString::fromUtf8(output.err).contains(QString::fromLocal8Bit(std::strerror(ENOENT))), output.err.constData());
    const QString pipe = dir_.filePath(QStringLiteral("pipe.dat"));
    // Opening a FIFO for reading blocks until a writer appears. The tool must refuse it by type,
    // with "keine gewöhnliche Datei", instead of waiting.
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    output = check({"--db", pipe, "--row", "1,2,3,4,5,6"});
    QCOMPARE(output.exitCode, 2);
    QVERIFY2(QString::fromUtf8(output.err).contains(QStringLiteral("keine gewöhnliche Datei")), output.err.constData());
    QVERIFY(!output.err.contains("Unknown error"));
}

// Output into a file under `ulimit -f`: the kernel sends SIGXFSZ at the
// limit, which used to end the tool with no exit status a script could read.
void TestCheck::fileSizeLimitEndsNoRun()
{
    QProcess tool;
    // Runs the built tool beside the test binary, because the signal disposition set in main only
    // exists in a real process.
    tool.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/numerant-check"));
    tool.setArguments({"--db", database_, "--json", "--row", "1,2,3,4,5,6"});
    tool.setStandardOutputFile(dir_.filePath(QStringLiteral("out.json")));
    // The modifier runs in the child after fork and before exec, so the limit and the signal
    // setting apply only to the tool.
    tool.setChildProcessModifier([] {
        // The signal as a shell leaves it; only the tool itself may ignore it.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit small{};
        ::getrlimit(RLIMIT_FSIZE, &small);
        // Only the soft limit is lowered to 16 bytes. The hard limit keeps the value read by
        // getrlimit.
        small.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &small);
    });
    tool.start();
    QVERIFY2(tool.waitForFinished(60000), qPrintable(tool.errorString()));
    // With the default disposition, SIGXFSZ would end the process by signal. A normal exit shows
    // that main ignored it.
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    // Whether row 1,2,3,4,5,6 wins on the latest draw does not matter here, so both 0 and 1 are
    // accepted.
    QVERIFY2(tool.exitCode() == 0 || tool.exitCode() == 1, qPrintable(QString::number(tool.exitCode())));
    // The output stops exactly at the 16-byte limit.
    QCOMPARE(QFileInfo(dir_.filePath(QStringLiteral("out.json"))).size(), 16);
}

void TestCheck::classesOfTheIssue_data()
{
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("losnummer");
    QTest::addColumn<int>("prizeClass");
    // Four hits plus a matching SZ give class 5. The leading zeros still make a seven-digit ticket
    // number.
    QTest::newRow("4 + SZ") << "2013-05-04" << "5,7,11,21,30,40" << "0000008" << 5;
    // The same four hits with last digit 3 drop to class 6.
    QTest::newRow("4, other SZ") << "2013-05-04" << "5,7,11,21,30,40" << "0000003" << 6;
    // Two hits plus the SZ give class 9, the lowest class seen in these tests.
    QTest::newRow("2 + SZ") << "2013-05-04" << "1,2,3,4,5,7" << "0000008" << 9;
    QTest::newRow("5 + ZZ") << "2013-05-01" << "5,9,12,15,16,22" << "0000003" << 3;
}

void TestCheck::classesOfTheIssue()
{
    QFETCH(QString, day);
    QFETCH(QString, row);
    QFETCH(QString, losnummer);
    QFETCH(int, prizeClass);
    // Only the first row of the only draw is read. The date must come back in ISO form.
    const QJsonObject result = json(check({"--draw", day, "--row", row, "--losnummer", losnummer, "--json"}));
    const QJsonArray draws = result.value("draws").toArray();
    QCOMPARE(draws.size(), 1);
    QCOMPARE(draws[0].toObject().value("date").toString(), day);
    QCOMPARE(draws[0].toObject().value("rows").toArray()[0].toObject().value("class").toInt(), prizeClass);
}

void TestCheck::jsonFields()
{
    // Two rows, both digit games and a fee of 0,50 € are used, so one run fills every cost field.
    const Check::Output output = check({"--draw", "2013-05-04", "--row", "5,7,11,21,30,40", "--row", "1,2,3,4,40,41",
                                        "--losnummer", "1234568", "--spiel77", "--super6", "--fee", "0,50", "--json"});
    QCOMPARE(output.exitCode, 0);
    const QJsonObject root = json(output);
    QCOMPARE(root.value("losnummer").toString(), QStringLiteral("1234568"));
    // The ticket's super number is the last digit of 1234568.
    QCOMPARE(root.value("ticketSuperNumber").toInt(), 8);
    QVERIFY(root.value("spiel77").toBool());
    QVERIFY(root.value("won").toBool());
    QCOMPARE(root.value("rows").toArray().size(), 2);

    const QJsonObject draw = root.value("draws").toArray()[0].toObject();
    QCOMPARE(draw.value("numbers").toArray(), QJsonArray({5, 7, 11, 21, 22, 48}));
    QCOMPARE(draw.value("superNumber").toInt(), 8);
    QVERIFY(draw.value("bonus").isNull()); // abolished on that date
    QVERIFY(draw.value("classTable").toBool());
    const QJsonObject first = draw.value("rows").toArray()[0].toObject();
    QCOMPARE(first.value("hits").toInt(), 4);
    QVERIFY(first.value("superMatch").toBool());
    QCOMPARE(first.value("class").toInt(), 5);
    QCOMPARE(draw.value("rows").toArray()[1].toObject().value("class").toInt(), 0);
    // perClass counts rows by class. Index 5 holds the first row, and index 0 holds the second,
    // losing row.
    QCOMPARE(draw.value("perClass").toArray()[5].toInt(), 1);
    QCOMPARE(draw.value("perClass").toArray()[0].toInt(), 1);
    QCOMPARE(draw.value("spiel77").toObject().value("class").toInt(), 5);
    QCOMPARE(draw.value("spiel77").toObject().value("amountCents").toInt(), 7700);
    QCOMPARE(draw.value("super6").toObject().value("class").toInt(), 5);
    QCOMPARE(draw.value("super6").toObject().value("amountCents").toInt(), 600);
    // 7700 for Spiel 77 plus 600 for Super 6 gives 8300.
    QCOMPARE(draw.value("fixedAmountCents").toInt(), 8300);
    QVERIFY(!draw.value("jackpot").toBool());

    const QJsonObject cost = root.value("cost").toObject();
    // Two rows at 100 cents each give 200 cents.
    QCOMPARE(cost.value("rowsPerDrawCents").toInt(), 200); // 1,00 € a row from 04.05.2013
    QCOMPARE(cost.value("spiel77PerDrawCents").toInt(), 250);
    QCOMPARE(cost.value("super6PerDrawCents").toInt(), 125);
    // 200 for the rows, 250 for Spiel 77 and 125 for Super 6 give 575.
    QCOMPARE(cost.value("perDrawCents").toInt(), 575);
    QCOMPARE(cost.value("draws").toInt(), 1);
    QCOMPARE(cost.value("feeCents").toInt(), 50);
    // One draw at 575 cents plus the fee of 50 cents gives 625.
    QCOMPARE(cost.value("runCents").toInt(), 625);

    // Not played, the digit games are null; a draw without digits has no class.
    const QJsonObject plain = json(check({"--draw", "2013-05-01", "--row", "1,2,3,4,5,6", "--losnummer", "1234568",
                                          "--super6", "--json"}))
                                  .value("draws").toArray()[0].toObject();
    // addDigitGames touched only 04.05.2013, so on 01.05.2013 Super 6 is played but has no class,
    // while Spiel 77 is not played at all.
    QVERIFY(plain.value("spiel77").isNull());
    QVERIFY(plain.value("super6").toObject().value("class").isNull());
    QCOMPARE(plain.value("bonus").toInt(), 5);
}

void TestCheck::runOfEightDraws()
{
    // 12 rows for 4 weeks on Wednesday and Saturday: the 8 draws from
    // 04.05.2013 to 29.05.2013, not the one of 01.06.2013.
    QStringList arguments{"--run", "2013-05-04", "4", "sa+mi", "--losnummer", "1234568", "--json", "--row"};
    for (int r = 0; r < 12; ++r)
        arguments << QStringLiteral("%1,%2,%3,%4,49,%5").arg(r + 1).arg(r + 13).arg(r + 25).arg(r + 37).arg((r + 6) % 12 + 1);
    const Check::Output output = check(arguments);
    QCOMPARE(output.err, QByteArray());
    const QJsonObject root = json(output);
    const QJsonArray draws = root.value("draws").toArray();
    QStringList dates;
    for (const QJsonValue& draw : draws) {
        dates << draw.toObject().value("date").toString();
        QCOMPARE(draw.toObject().value("rows").toArray().size(), 12);
    }
    QCOMPARE(dates, QStringList({"2013-05-04", "2013-05-08", "2013-05-11", "2013-05-15", "2013-05-18", "2013-05-22",
                                 "2013-05-25", "2013-05-29"}));
    QCOMPARE(root.value("run").toObject().value("days").toString(), QStringLiteral("sa+mi"));
    QCOMPARE(root.value("cost").toObject().value("draws").toInt(), 8);
    // 12 rows at 100 cents for 8 draws give 9600 cents, with no fee and no digit games.
    QCOMPARE(root.value("cost").toObject().value("runCents").toInt(), 12 * 100 * 8);

    // A run whose draws are not stored yet won nothing so far.
    const Check::Output future = check({"--run", "2099-01-03", "1", "sa", "--row", "1,2,3,4,5,6"});
    QCOMPARE(future.exitCode, 1);
    QVERIFY(QString::fromUtf8(future.out).contains(QStringLiteral("noch keine Ziehung")));
}

void TestCheck::tipFile()
{
    // rows[1] stays empty, so the file holds two rows and the empty slot is skipped.
    TipRows rows;
    rows[0] = {"5", "7", "11", "21", "30", "40"};
    rows[2] = {"1", "2", "3", "4", "40", "41"};
    const QString path = dir_.filePath(QStringLiteral("ticket.vlt"));
    QVERIFY(TipFile::write(path, rows, QStringLiteral("1234568")).isEmpty());

    // The file's rows (the empty ones left out) and its ticket number.
    QJsonObject root = json(check({"--draw", "2013-05-04", "--tips", path, "--json"}));
    QCOMPARE(root.value("losnummer").toString(), QStringLiteral("1234568"));
    QCOMPARE(root.value("rows").toArray().size(), 2);
    QCOMPARE(root.value("draws").toArray()[0].toObject().value("rows").toArray()[0].toObject().value("class").toInt(), 5);
    // --losnummer overrides it.
    root = json(check({"--draw", "2013-05-04", "--tips", path, "--losnummer", "1234563", "--json"}));
    QCOMPARE(root.value("draws").toArray()[0].toObject().value("rows").toArray()[0].toObject().value("class").toInt(), 6);

    // A non-number in a stored row is refused and quoted in German quotes.
    rows[1] = {"5", "7", "x", "21", "30", "40"};
    const QString bad = dir_.filePath(QStringLiteral("bad.vlt"));
    QVERIFY(TipFile::write(bad, rows, QStringLiteral("1234568")).isEmpty());
    Check::Output output = check({"--tips", bad});
    QCOMPARE(output.exitCode, 2);
    QVERIFY2(QString::fromUtf8(output.err).contains(QStringLiteral("„x“")), output.err.constData());

    // A file without rows and with a five-digit ticket number is refused.
    QVERIFY(TipFile::write(bad, {}, QStringLiteral("12345")).isEmpty());
    output = check({"--tips", bad});
    QCOMPARE(output.exitCode, 2);

    rows[1] = {};
    // The rows are valid again, so the refusal comes from the eight-digit ticket number, which the
    // message must name.
    QVERIFY(TipFile::write(bad, rows, QStringLiteral("12345678")).isEmpty());
    output = check({"--tips", bad});
    QCOMPARE(output.exitCode, 2);
    QVERIFY2(QString::fromUtf8(output.err).contains(QStringLiteral("12345678")), output.err.constData());
}

void TestCheck::systemFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The only stored draw is 1..6 on 04.01.2020. The ticket number 1234567 below ends in that
    // draw's 7.
    const QString database = writeDatabase(dir.path(), {makeDraw(QDate(2020, 1, 4), {1, 2, 3, 4, 5, 6}, 0, 7)});
    QVERIFY(!database.isEmpty());
    LottoSystem system = Systems::fullSystem({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    system.name = QStringLiteral("Vollsystem 010");
    const QString path = dir.filePath(QStringLiteral("010.vls"));
    QVERIFY(SystemFile::write(path, system).isEmpty());

    // Every row of the system, rated by class with the ticket's super number 7.
    const QStringList arguments{"--db", database, "--system", path, "--losnummer", "1234567"};
    const QJsonObject root = json(check(arguments + QStringList{"--json"}));
    // A full system of 10 numbers has C(10,6) = 210 rows.
    QCOMPARE(root.value("rows").toArray().size(), 210);
    QCOMPARE(root.value("system").toObject().value("guarantee").toString(), QStringLiteral("6 if 6"));
    QCOMPARE(root.value("system").toObject().value("name").toString(), QStringLiteral("Vollsystem 010"));
    const QJsonArray perClass = root.value("draws").toArray()[0].toObject().value("perClass").toArray();
    // Every row matches the SZ. 1 row has 6 hits, C(6,5)·4 = 24 have 5 hits, C(6,4)·C(4,2) = 90
    // have 4, C(6,3)·C(4,3) = 80 have 3, and C(6,2) = 15 have 2. That gives classes 1, 3, 5, 7 and
    // 9, with 210 rows in all.
    QCOMPARE(perClass, (QJsonArray{0, 1, 0, 24, 0, 90, 0, 80, 0, 15}));
    QCOMPARE(root.value("cost").toObject().value("rowsPerDrawCents").toInt(), 21000); // 1,00 € a row in 2020
    // The text output starts with the system's name, its numbers and its guarantee in words.
    const QStringList text = QString::fromUtf8(check(arguments).out).split(QLatin1Char('\n'));
    QCOMPARE(text.first(), QStringLiteral("Vollsystem 010: 1 2 3 4 5 6 7 8 9 10 – "
                                          "6 Richtige, wenn 6 der gezogenen Zahlen unter Ihren sind"));

    // A file whose guarantee fails, and a second source of rows, are refused.
    LottoSystem holes = system;
    // Removing a row breaks the system's guarantee, so the file is refused and its path is named.
    holes.rows.pop_back();
    const QString broken = dir.filePath(QStringLiteral("broken.vls"));
    QVERIFY(SystemFile::write(broken, holes).isEmpty());
    Check::Output output = check({"--db", database, "--system", broken});
    QCOMPARE(output.exitCode, 2);
    QVERIFY2(QString::fromUtf8(output.err).contains(broken), output.err.constData());
    // Rows from a system file and from the command line together are refused, with a message
    // naming --system.
    output = check({"--db", database, "--system", broken, "--row", "1,2,3,4,5,6"});
    QCOMPARE(output.exitCode, 2);
    QVERIFY2(QString::fromUtf8(output.err).contains(QStringLiteral("--system")), output.err.constData());
}

void TestCheck::humanText()
{
    const QStringList arguments{"--draw", "2013-05-04", "--row", "5,7,11,21,30,40", "--losnummer", "1234568",
                                "--spiel77"};
    const QStringList german = QString::fromUtf8(check(arguments).out).split(QLatin1Char('\n'));
    QVERIFY2(german.contains(QStringLiteral("Reihe 1: 5 7 11 21 30 40 (4 Treffer) – Gewinnklasse 5")),
             qPrintable(german.join(QLatin1Char('\n'))));
    QVERIFY(german.contains(QStringLiteral("Spiel 77: Gewinnklasse 5 (77,00 €)")));
    // 1,00 € for the row plus 2,50 € for Spiel 77 gives 3,50 €. Super 6 is not played, so it costs
    // 0,00 €.
    QVERIFY(german.contains(QStringLiteral("Einsatz je Ziehung: 3,50 € (Reihen 1,00 €, Spiel 77 2,50 €, Super 6 0,00 €)")));
    // The output ends with a newline, so the last element of the split is empty and the verdict is
    // the one before it.
    QCOMPARE(german.value(german.size() - 2), QStringLiteral("Gewonnen."));

    // Draws before the first class table say so.
    const QString old = QString::fromUtf8(check({"--draw", "1995-07-15", "--row", "3,11,17,25,38,44"}).out);
    QVERIFY2(old.contains(QStringLiteral("keine Gewinnklassentabelle")), qPrintable(old));
    QVERIFY(old.contains(QStringLiteral("Ohne Losnummer")));

    // The English check needs the built language files and is skipped without them.
    if (!QFile::exists(languageFolder_ + QStringLiteral("/meldungen.txt.en")))
        QSKIP("the language files are not built beside the test");
    const QStringList english = QString::fromUtf8(check(arguments, QStringLiteral("en_GB.UTF-8")).out).split(QLatin1Char('\n'));
    QVERIFY2(english.contains(QStringLiteral("Row 1: 5 7 11 21 30 40 (4 hits) – Prize class 5")),
             qPrintable(english.join(QLatin1Char('\n'))));
    QVERIFY(english.contains(QStringLiteral("Spiel 77: Prize class 5 (77.00 €)")));
    QVERIFY(english.contains(QStringLiteral("Stake per draw: 3.50 € (rows 1.00 €, Spiel 77 2.50 €, Super 6 0.00 €)")));
    // --lang wins over LANG.
    const QString french = QString::fromUtf8(check(arguments + QStringList{"--lang", "fr"}, "en_GB.UTF-8").out);
    QVERIFY2(french.contains(QStringLiteral("Rang 5")), qPrintable(french));
}

void TestCheck::defaultDatabase()
{
    // The window's folder: beside a program whose folder can be written ...
    QTemporaryDir program;
    // A temporary folder can be written to, so the database goes beside the program.
    QCOMPARE(Check::defaultDatabase(program.path()), QDir(program.path()).filePath("ZahlenOB.dat"));
    // ... else the per-user folder, and there a copy the window would adopt
    // from beside the program until it has its own.
    QTemporaryDir user;
    const QString own = QDir(user.path()).filePath("ZahlenOB.dat");
    // /proc cannot be written to, so the per-user folder is used instead.
    QCOMPARE(Check::defaultDatabase(QStringLiteral("/proc"), user.path()), own);
    // Once the per-user database exists, it stays the choice.
    QVERIFY(DrawFile(own).create().isEmpty());
    QCOMPARE(Check::defaultDatabase(QStringLiteral("/proc"), user.path()), own);
}

void TestCheck::damagedRecords_data()
{
    QTest::addColumn<QByteArray>("record"); // appended to the history as its latest draw
    QTest::addColumn<QString>("message");
    // 9 appears twice among the numbers.
    Draw twice = makeDraw(QDate(2026, 9, 2), {4, 9, 9, 20, 31, 40}, 0, 3);
    Draw digit77 = makeDraw(QDate(2026, 9, 2), {4, 9, 12, 20, 31, 40}, 0, 3);
    // One Spiel 77 digit is 10, outside 0..9.
    digit77.spiel77 = {1, 2, 3, 4, 5, 6, 10};
    Draw digit6 = digit77;
    digit6.spiel77 = {};
    // One Super 6 byte is 255.
    digit6.super6 = {0, 0, 0, 0, 0, 255};
    Draw noDate = makeDraw(QDate(2026, 9, 2), {4, 9, 12, 20, 31, 40}, 0, 3);
    // A negative date serial gives no readable date, so the message must give the record's number
    // instead.
    noDate.datum = -5.0;
    const auto bytes = [](const Draw& draw) {
        QByteArray out(sizeof(Draw), '\0');
        encodeDraw(draw, out.data());
        return out;
    };
    QTest::newRow("a number twice") << bytes(twice) << "02.09.2026";
    QTest::newRow("a Spiel 77 byte above 9") << bytes(digit77) << "02.09.2026";
    QTest::newRow("a Super 6 byte above 9") << bytes(digit6) << "02.09.2026";
    QTest::newRow("no readable date") << bytes(noDate) << QStringLiteral("Nr. %1").arg(0); // filled in below
}

void TestCheck::damagedRecords()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, message);
    QFile source(database_);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    const QString path = dir_.filePath(QStringLiteral("damaged.dat"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes + record);
    file.close();
    if (message.startsWith(QLatin1String("Nr.")))
        message = QStringLiteral("Nr. %1").arg(bytes.size() / qsizetype(sizeof(Draw)) + 1);
    const Check::Output output = check({"--db", path, "--row", "1,2,3,4,5,6"});
    QCOMPARE(output.exitCode, 2);
    QCOMPARE(output.out, QByteArray());
    QVERIFY2(QString::fromUtf8(output.err).contains(message), output.err.constData());

    // An all-zero digit game is "no game", not damage.
    Draw plain = makeDraw(QDate(2026, 9, 2), {4, 9, 12, 20, 31, 40}, 0, 3);
    QByteArray clean(sizeof(Draw), '\0');
    encodeDraw(plain, clean.data());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes + clean);
    file.close();
    // Row 1..6 hits only 4 on this draw, so the result is "nothing won" with exit code 1, not a
    // refusal.
    QCOMPARE(check({"--db", path, "--row", "1,2,3,4,5,6"}).exitCode, 1);
}

void TestCheck::weekAtAGlance()
{
    // Three weeks of Saturdays around the change of prices in September 2020,
    // with 2 + SZ on 26.09.2020 and six hits on a draw before 1999.
    const QString path = dir_.filePath(QStringLiteral("weeks.dat"));
    std::vector<Draw> draws{makeDraw(QDate(1995, 7, 15), {1, 2, 3, 4, 5, 6}, 7),
                            makeDraw(QDate(2020, 9, 19), {10, 11, 12, 13, 14, 15}, 0, 2),
                            makeDraw(QDate(2020, 9, 26), {1, 2, 20, 21, 22, 23}, 0, 8)};
    draws[2].spiel77 = {1, 2, 3, 4, 5, 6, 7};
    draws[2].super6 = {6, 5, 4, 3, 2, 1};
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const Draw& draw : draws) {
            QByteArray bytes(sizeof(Draw), '\0');
            encodeDraw(draw, bytes.data());
            file.write(bytes);
        }
    }
    QStringList rows{"--row"};
    for (int r = 0; r < 12; ++r)
        rows << (r == 0 ? QStringLiteral("1,2,30,31,32,33") : QStringLiteral("%1,%2,40,41,42,43").arg(24 + r).arg(37 + r % 3));
    // Two weeks of Saturdays from 19.09.2020 cover the two later draws. The 1995 draw lies outside
    // the run.
    const QStringList run{"--db", path, "--run", "2020-09-19", "2", "sa", "--losnummer", "1234568", "--spiel77", "--super6"};
    const QString out = QString::fromUtf8(check(run + rows).out);
    QVERIFY2(out.contains(QStringLiteral("Zusammenfassung (ausgewertete Ziehungen: 2):\n"
                                         "19.09.2020: Gewinnklassen: keine")),
             qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("26.09.2020: Gewinnklassen: Kl. 9 ×1 (6,00 €)")), qPrintable(out));
    QVERIFY2(out.contains(QStringLiteral("Spiel 77 gezogen: 1234567, Super 6 gezogen: 654321")), qPrintable(out));
    // Spiel 77 1234567 against ticket 1234568, and Super 6 654321 against 234568, differ in the
    // last digit. That leaves only the 6,00 € of class 9.
    QVERIFY2(out.contains(QStringLiteral("Feste Gewinne insgesamt: 6,00 €")), qPrintable(out));
    // The stake at the price of 19.09.2020 (1,00 € a row), for the two draws so far.
    QVERIFY2(out.contains(QStringLiteral("Einsatz bisher: 31,50 €")), qPrintable(out));

    const QJsonObject root = json(check(run + rows + QStringList{"--json"}));
    const QJsonObject summary = root.value("summary").toObject();
    QCOMPARE(summary.value("draws").toInt(), 2);
    QCOMPARE(summary.value("fixedAmountCents").toInt(), 600);
    QCOMPARE(summary.value("stakeCents").toInt(), 3150);
    const QJsonObject last = root.value("draws").toArray()[1].toObject();
    QCOMPARE(last.value("spiel77Drawn").toString(), QStringLiteral("1234567"));
    QCOMPARE(last.value("super6Drawn").toString(), QStringLiteral("654321"));
    QCOMPARE(last.value("rows").toArray()[0].toObject().value("amountCents").toInt(), 600);
    // No digits are stored for 19.09.2020, so the drawn digits are null there, not an empty
    // string.
    QVERIFY(root.value("draws").toArray()[0].toObject().value("spiel77Drawn").isNull());

    // Six hits before 22.05.1999: said, and won, not "Nothing won".
    const Check::Output six = check({"--db", path, "--draw", "1995-07-15", "--row", "1,2,3,4,5,6"});
    // Six hits before any class table still count as a win, with exit code 0.
    QCOMPARE(six.exitCode, 0);
    QVERIFY2(QString::fromUtf8(six.out).contains(QStringLiteral("6 Richtige (keine Gewinnklassentabelle für dieses Datum)")),
             six.out.constData());
    QVERIFY(!QString::fromUtf8(six.out).contains(QStringLiteral("Nichts gewonnen")));
}

void TestCheck::update_data()
{
    QTest::addColumn<QString>("answer");  // what the server sends
    // -1 means the update succeeded and the rating may come out either way, so 0 and 1 are both
    // accepted.
    QTest::addColumn<int>("exitCode"); // -1: rated, won or not
    QTest::addColumn<QString>("message"); // part of stdout (success) or stderr
    QTest::newRow("archive CSV") << "archive-csv" << -1 << "Neue Ziehungen: 7, ergänzt: 0, Stand: 22.08.2026";
    QTest::newRow("archive JSON") << "archive-json" << -1 << "Neue Ziehungen: 7, ergänzt: 0, Stand: 22.08.2026";
    QTest::newRow("own CSV") << "own" << -1 << "Neue Ziehungen: 7, ergänzt: 0, Stand: 22.08.2026";
    QTest::newRow("cut short") << "truncated" << 2 << "kam unvollständig an";
    QTest::newRow("not a list of draws") << "html" << 2 << "Zeile 1: keine Ziehungsliste";
    QTest::newRow("server error") << "500" << 2 << "antwortete mit 500";
}

void TestCheck::update()
{
    QFETCH(QString, answer);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    // The database keeps only draws up to 30.07.2026, so the server's full history brings in the
    // newer ones.
    const double cut = DateSerial::fromDate(QDate(2026, 7, 30));
    std::vector<Draw> stored;
    for (const Draw& draw : history_)
        if (draw.datum <= cut)
            stored.push_back(draw);
    QTemporaryDir home;
    const QString path = writeDatabase(home.path(), stored);
    QVERIFY(!path.isEmpty());
    QFile before(path);
    QVERIFY(before.open(QIODevice::ReadOnly));
    // The bytes before the update are kept so that a failed update can be checked to leave the
    // file unchanged.
    const QByteArray bytesBefore = before.readAll();
    before.close();

    QByteArray body;
    if (answer == u"archive-csv")
        body = archiveCsv(history_);
    else if (answer == u"archive-json")
        body = archiveJson(history_);
    else if (answer == u"own" || answer == u"truncated")
        body = drawCsv(history_);
    else if (answer == u"html")
        body = "<html><body>Lotto</body></html>";
    FakeDrawService server;
    QVERIFY(server.listen());
    server.responder = [&](QTcpSocket& socket, const QString&) {
        if (answer == u"500") {
            socket.write(FakeDrawService::status(500, "Internal Server Error"));
        } else if (answer == u"truncated") {
            // chopped drops the last third of the body's length from the end of the OK response
            // before disconnecting. The tool must see the answer as incomplete.
            socket.write(FakeDrawService::ok(body).chopped(body.size() / 3));
            socket.flush();
            socket.disconnectFromHost();
        } else {
            socket.write(FakeDrawService::ok(body));
        }
    };
    // The settings path names a file that is never written, so --source alone decides where the
    // draws come from.
    const Check::Output output = Check::run({"--update", "--source", server.address() + QStringLiteral("/results.csv"),
                                             "--db", path, "--row", "1,2,3,4,40,41"},
                                            {QString(), languageFolder_, QString(), QString(),
                                             home.filePath(QStringLiteral("none.conf")), 3000});
    if (exitCode < 0)
        QVERIFY2(output.exitCode == 0 || output.exitCode == 1, output.err.constData());
    else
        QCOMPARE(output.exitCode, exitCode);
    // A refusal is reported on stderr, while a successful update reports on stdout.
    const QString shown = QString::fromUtf8(exitCode == 2 ? output.err : output.out);
    QVERIFY2(shown.contains(message), qPrintable(shown));
    const std::vector<Draw> after = DrawFile(path).readAll().value_or(std::vector<Draw>{});
    if (exitCode == 2) {
        // On refusal nothing is rated, and the database is byte for byte what it was.
        QCOMPARE(output.out, QByteArray());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytesBefore);
    } else {
        // Seven new records, the newest dated 22.08.2026, as the message in the data rows says.
        QCOMPARE(after.size(), stored.size() + 7);
        QCOMPARE(after.back().datum, DateSerial::fromDate(QDate(2026, 8, 22)));
        QVERIFY(shown.contains(QStringLiteral("22.08.2026")));
    }
}

void TestCheck::updateWaitsForTheLock()
{
    QTemporaryDir home;
    const QString path = writeDatabase(home.path(), {history_.front()});
    // The test holds the database's write lock for the whole run, so the tool can never get it.
    const DatabaseLock window(path, 0);
    QVERIFY(window.locked());
    // The source on port 1 is never answered. The refusal must still be about the lock, and the
    // single record stays.
    const Check::Output output = Check::run({"--update", "--source", "http://127.0.0.1:1/results.csv", "--db", path,
                                             "--row", "1,2,3,4,40,41"},
                                            {QString(), languageFolder_, QString(), QString(), QString(), 200});
    QCOMPARE(output.exitCode, 2);
    QVERIFY2(QString::fromUtf8(output.err).contains(QStringLiteral("wird gerade von einem anderen Programm geändert")),
             output.err.constData());
    QCOMPARE(DrawFile(path).recordCount(), 1);
}

void TestCheck::updateFromTheConfiguredSource()
{
    // The window's settings say where the draws come from.
    QTemporaryDir home;
    // The database lacks only the newest draw, so a successful update adds exactly one.
    const QString path = writeDatabase(home.path(), {history_.begin(), history_.end() - 1});
    FakeDrawService server;
    QVERIFY(server.listen());
    const QByteArray body = archiveJson(history_);
    server.responder = [&](QTcpSocket& socket, const QString&) { socket.write(FakeDrawService::ok(body)); };
    const QString settings = home.filePath(QStringLiteral("settings.conf"));
    // Each call writes Quelle and QuelleDatei into the settings file, then runs --update with no
    // --source.
    const auto runWith = [&](int kind) {
        SettingsStore store(settings);
        store.writeInt(QStringLiteral("Quelle"), kind);
        store.writeString(QStringLiteral("QuelleDatei"), server.address() + QStringLiteral("/draws.json"));
        store.sync();
        return Check::run({"--update", "--db", path, "--row", "1,2,3,4,40,41"},
                          {QString(), languageFolder_, QString(), QString(), settings, 3000});
    };
    // Kind 0 gives no source, so the update is refused with "Keine Quelle".
    Check::Output output = runWith(0); // no source
    QCOMPARE(output.exitCode, 2);
    QVERIFY2(QString::fromUtf8(output.err).contains(QStringLiteral("Keine Quelle")), output.err.constData());
    // With kind 4, the address stored under QuelleDatei is fetched and the one missing draw is
    // added.
    output = runWith(4);
    QVERIFY2(output.exitCode == 0 || output.exitCode == 1, output.err.constData());
    QVERIFY(QString::fromUtf8(output.out).startsWith(QStringLiteral("Neue Ziehungen: 1, ergänzt: 0, Stand: 22.08.2026")));
    QCOMPARE(DrawFile(path).recordCount(), qint64(history_.size()));
}

// Creates a QCoreApplication without a GUI, which updateDatabase needs for its event loop.
QTEST_GUILESS_MAIN(TestCheck)
#include "tst_check.moc"
