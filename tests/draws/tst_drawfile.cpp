/*
 * Tests the draw database, a file of fixed 32-byte records, each a little-endian date double
 * followed by number bytes, which DrawFile reads, scans block by block, appends to, empties and
 * rewrites. Each test builds records with makeDraw and encodeDraw, lays them out in a
 * QTemporaryDir through the fixture's writeDatabase or writeBytes, and runs one DrawFile
 * operation. It then checks the bytes on disk with readBytes, the returned error string (empty
 * means success) and the records the scan callback saw. Failures are forced with a temp path in a
 * missing folder, a folder in the database's place, a file size limit and a FailingDevice.
 */
#include "DrawFixture.h"
#include "FailingDevice.h"
#include "FileBytes.h"

#include "draws/DateSerial.h"
#include "draws/DrawFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Returns exactly one record: a 32-byte zeroed buffer that encodeDraw fills in place, so the
// buffer size is the record size every test compares against.
QByteArray encoded(const Draw& draw)
{
    QByteArray bytes(32, '\0');
    encodeDraw(draw, bytes.data());
    return bytes;
}

// The date whose serial is 44170, as the first test asserts.
const QDate kSat(2020, 12, 5);

} // namespace

class TestDrawFile : public QObject {
    Q_OBJECT

private slots:
    void recordLayoutIsLittleEndianAtFixedOffsets();
    void decodeReadsWhatEncodeWrote();
    void wholeRecordsOnly_data();
    void wholeRecordsOnly();
    void missingFileIsAnErrorNotAnEmptyDatabase();
    void blockScanCrossesBlockBoundariesAndStopsOnRequest();
    void latestIsTheNewestDateInAnyOrder();
    void createEmptiesAnExistingDatabase();
    void appendAfterStrayFragmentKeepsRecordsInStep();
    void rewriteReplacesContentAndRemovesTemp();
    void failedRewriteLeavesDatabaseAndNoTemp_data();
    void failedRewriteLeavesDatabaseAndNoTemp();
    void rewriteRefusesTempThatIsTheDatabase();
    void rewriteKeepsLinkAndPermissions_data();
    void rewriteKeepsLinkAndPermissions();
    void fullDiskNamesTheRealCause_data();
    void fullDiskNamesTheRealCause();
    void failingDeviceIsAnError_data();
    void failingDeviceIsAnError();
};

void TestDrawFile::recordLayoutIsLittleEndianAtFixedOffsets()
{
    // The two trailing arguments land at offsets 14 and 15, after the six numbers, as the second
    // eight-byte check shows.
    Draw draw = makeDraw(kSat, {3, 11, 17, 25, 38, 44}, 7, 9);
    draw.spiel77 = {1, 2, 3, 4, 5, 6, 7};
    draw.super6 = {9, 8, 7, 6, 5, 4};
    draw.reserve = {0xAA, 0xBB, 0xCC};
    const QByteArray bytes = encoded(draw);

    // 05.12.2020 is day 44170, the double 0x40E5914000000000, lowest byte first.
    QCOMPARE(DateSerial::fromDate(kSat), 44170.0);
    // 0x40E5914000000000 read from its lowest byte upward gives 00 00 00 00 40 91 e5 40.
    QCOMPARE(bytes.left(8).toHex(), QByteArray("000000004091e540"));
    // 3, 11, 17, 25, 38 and 44 are hex 03 0b 11 19 26 2c, followed by 07 and 09.
    QCOMPARE(bytes.mid(8, 8).toHex(), QByteArray("030b1119262c0709"));
    // The slices at 16+7, 23+6 and 29+3 end exactly at 32, so the record has no padding.
    QCOMPARE(bytes.mid(16, 7).toHex(), QByteArray("01020304050607"));
    QCOMPARE(bytes.mid(23, 6).toHex(), QByteArray("090807060504"));
    QCOMPARE(bytes.mid(29, 3).toHex(), QByteArray("aabbcc"));
}

void TestDrawFile::decodeReadsWhatEncodeWrote()
{
    // 200, 0 and 255 are outside the usual range, and the test expects them back unchanged, so the
    // codec stores raw bytes without clamping.
    Draw draw = makeDraw(kSat, {49, 1, 200, 0, 255, 2}, 255, 12);
    draw.datum = 44170.75; // a time of day must survive as well
    draw.spiel77 = {9, 9, 9, 9, 9, 9, 9};
    draw.reserve = {1, 2, 3};
    const Draw back = decodeDraw(encoded(draw).constData());
    QCOMPARE(back.datum, draw.datum);
    QVERIFY(back.zahlen == draw.zahlen);
    QVERIFY(back.spiel77 == draw.spiel77);
    QVERIFY(back.super6 == draw.super6);
    QVERIFY(back.reserve == draw.reserve);
}

// Each row gives a file size and how many whole records it holds; leftover bytes must be ignored
// rather than read as a partial record or reported as an error.
void TestDrawFile::wholeRecordsOnly_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("records");
    QTest::newRow("empty file") << 0 << 0;
    QTest::newRow("fragment only") << 31 << 0;
    QTest::newRow("one record") << 32 << 1;
    // 65 = 2 * 32 + 1.
    QTest::newRow("65 bytes: two records and a stray byte") << 65 << 2;
    QTest::newRow("2000 records and a fragment, over two blocks") << 2000 * 32 + 5 << 2000;
}

void TestDrawFile::wholeRecordsOnly()
{
    QFETCH(int, size);
    QFETCH(int, records);
    QTemporaryDir dir;
    const QString path = dir.filePath("ZahlenOB.dat");
    QByteArray bytes;
    // Consecutive days from 2000-01-01, so the last record's date shows how many records were
    // read.
    for (int i = 0; i < size / 32; ++i)
        bytes += encoded(makeDraw(QDate(2000, 1, 1).addDays(i), {1, 2, 3, 4, 5, 6}, 7));
    // Pads with size % 32 filler bytes, for example 1 byte for 65 or 31 for the fragment-only row.
    bytes += QByteArray(size % 32, '\x7f');
    QVERIFY(writeBytes(path, bytes));

    const DrawFile file(path);
    QCOMPARE(file.recordCount(), qint64(records));
    // The sentinel shows that a successful read leaves the error untouched instead of clearing it.
    QString error = "untouched";
    const auto draws = file.readAll(&error);
    QVERIFY(draws.has_value());
    QCOMPARE(error, QString("untouched"));
    QCOMPARE(int(draws->size()), records);
    if (records > 0)
        QCOMPARE(DateSerial::toDate(draws->back().datum), QDate(2000, 1, 1).addDays(records - 1));
}

// An absent file must fail with a message naming it, while an existing empty file reads as zero
// records.
void TestDrawFile::missingFileIsAnErrorNotAnEmptyDatabase()
{
    QTemporaryDir dir;
    const DrawFile file(dir.filePath("ZahlenOB.dat"));
    QVERIFY(!file.exists());
    QString error;
    QVERIFY(!file.readAll(&error).has_value());
    QVERIFY(error.contains("ZahlenOB.dat"));
    QVERIFY(!file.scan([](const Draw&, qint64) { return true; }).isEmpty());
}

void TestDrawFile::blockScanCrossesBlockBoundariesAndStopsOnRequest()
{
    QTemporaryDir dir;
    std::vector<Draw> draws;
    // 2500 records so the scan runs past the first block; each date is one day apart so any index
    // can be checked against its source.
    for (int i = 0; i < 2500; ++i)
        draws.push_back(makeDraw(QDate(1990, 1, 6).addDays(i), {1, 2, 3, 4, 5, i % 49 + 1}, 7));
    const QString path = writeDatabase(dir.path(), draws);
    QVERIFY(!path.isEmpty());

    std::vector<qint64> indices;
    bool inOrder = true;
    const QString error = DrawFile(path).scan([&](const Draw& draw, qint64 index) {
        inOrder = inOrder && draw.datum == draws[std::size_t(index)].datum;
        indices.push_back(index);
        // Index 1500 is the first that returns false, so the callback runs 1501 times (indices 0
        // to 1500) and sees no further record after the stop.
        return index < 1500; // stop in the second block
    });
    QVERIFY(error.isEmpty());
    QVERIFY(inOrder);
    QCOMPARE(indices.size(), std::size_t(1501));
    QCOMPARE(indices.back(), qint64(1500));
}

// A file put together elsewhere may be out of order: an update starting after
// its last record would ask for, and store, a day it already holds.
void TestDrawFile::latestIsTheNewestDateInAnyOrder()
{
    QTemporaryDir dir;
    // The newest draw is stored in the middle, so latest must compare all dates rather than take
    // the last record.
    const Draw newest = makeDraw(kSat.addDays(7), {7, 8, 9, 10, 11, 12}, 13);
    const QString path = writeDatabase(dir.path(), {makeDraw(kSat, {1, 2, 3, 4, 5, 6}, 7), newest,
                                                    makeDraw(kSat.addDays(4), {2, 3, 4, 5, 6, 7}, 8)});
    QString error;
    const std::optional<Draw> latest = DrawFile(path).latest(&error);
    QVERIFY(error.isEmpty());
    QVERIFY(latest.has_value());
    QCOMPARE(latest->datum, newest.datum);

    // An emptied database gives no latest draw and no error; only the missing file below sets the
    // error.
    QVERIFY(DrawFile(path).create().isEmpty());
    QVERIFY(!DrawFile(path).latest(&error).has_value());
    QVERIFY(error.isEmpty());

    QVERIFY(!DrawFile(dir.filePath(QStringLiteral("missing.dat"))).latest(&error).has_value());
    QVERIFY(!error.isEmpty());
}

void TestDrawFile::createEmptiesAnExistingDatabase()
{
    QTemporaryDir dir;
    const QString path = writeDatabase(dir.path(), {makeDraw(kSat, {1, 2, 3, 4, 5, 6}, 7)});
    const DrawFile file(path);
    // create truncates an existing file to zero bytes rather than failing or deleting it.
    QVERIFY(file.create().isEmpty());
    QVERIFY(file.exists());
    QCOMPARE(QFileInfo(path).size(), qint64(0));
    QVERIFY(file.readAll().has_value());
    QVERIFY(file.readAll()->empty());
}

void TestDrawFile::appendAfterStrayFragmentKeepsRecordsInStep()
{
    QTemporaryDir dir;
    const Draw first = makeDraw(kSat, {1, 2, 3, 4, 5, 6}, 7);
    const Draw second = makeDraw(kSat.addDays(4), {7, 8, 9, 10, 11, 12}, 13);
    const QString path = writeDatabase(dir.path(), {first});
    QFile raw(path);
    QVERIFY(raw.open(QIODevice::Append));
    // Leaves 35 bytes: one record plus a 3-byte fragment.
    raw.write("\x01\x02\x03", 3); // an interrupted writer's leftover
    raw.close();

    QVERIFY(DrawFile(path).append({second}).isEmpty());
    // The new record has to start at offset 32, over the fragment, or every later record would be
    // read 3 bytes out of step.
    QCOMPARE(readBytes(path), encoded(first) + encoded(second));
}

void TestDrawFile::rewriteReplacesContentAndRemovesTemp()
{
    QTemporaryDir dir;
    const QString path = writeDatabase(dir.path(), {makeDraw(kSat, {1, 2, 3, 4, 5, 6}, 7)});
    const std::vector<Draw> replacement = {makeDraw(kSat.addDays(-3), {4, 5, 6, 7, 8, 9}, 1),
                                           makeDraw(kSat.addDays(1), {10, 11, 12, 13, 14, 15}, 2)};
    const QString temp = dir.filePath("Zahlen.da~");
    // A stale temp file with arbitrary content must be replaced, not appended to or treated as an
    // error.
    QVERIFY(writeBytes(temp, "leftover of an earlier failure"));

    QVERIFY(DrawFile(path).rewrite(replacement, temp).isEmpty());
    QVERIFY(!QFile::exists(temp));
    QCOMPARE(readBytes(path), encoded(replacement[0]) + encoded(replacement[1]));
}

void TestDrawFile::failedRewriteLeavesDatabaseAndNoTemp_data()
{
    QTest::addColumn<QString>("databaseName");
    QTest::addColumn<QString>("tempName");
    // The temp file cannot be created at all.
    QTest::newRow("temp in a missing folder") << "ZahlenOB.dat" << "missing/ZahlenOB.dat~";
    // The temp file is written, but the rename over the database fails.
    QTest::newRow("database name is a folder") << "dbfolder" << "ZahlenOB.dat~";
}

void TestDrawFile::failedRewriteLeavesDatabaseAndNoTemp()
{
    QFETCH(QString, databaseName);
    QFETCH(QString, tempName);
    QTemporaryDir dir;
    const QString original = writeDatabase(dir.path(), {makeDraw(kSat, {1, 2, 3, 4, 5, 6}, 7)});
    const QByteArray before = readBytes(original);
    // The inner folder keeps dbfolder non-empty, so renaming a file over it fails and the folder
    // must survive.
    QVERIFY(QDir(dir.path()).mkpath("dbfolder/inside"));
    const QString path = dir.filePath(databaseName);

    const QString error = DrawFile(path).rewrite({makeDraw(kSat, {9, 9, 9, 9, 9, 9}, 9)}, dir.filePath(tempName));
    QVERIFY(!error.isEmpty());
    // In both rows no temp file may remain after the failure.
    QVERIFY(!QFile::exists(dir.filePath(tempName)));
    QCOMPARE(readBytes(original), before);
    QVERIFY(QFileInfo(dir.filePath("dbfolder/inside")).isDir());
}

void TestDrawFile::rewriteRefusesTempThatIsTheDatabase()
{
    QTemporaryDir dir;
    const QString path = writeDatabase(dir.path(), {makeDraw(kSat, {1, 2, 3, 4, 5, 6}, 7)});
    const QByteArray before = readBytes(path);
    // Removing a stale temp file first would delete the database itself.
    const QString error = DrawFile(path).rewrite({}, QDir(dir.path()).filePath("./ZahlenOB.dat"));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readBytes(path), before);
}

void TestDrawFile::rewriteKeepsLinkAndPermissions_data()
{
    QTest::addColumn<bool>("linked");
    QTest::addColumn<int>("mode");
    QTest::newRow("private plain file") << false << 0600;
    QTest::newRow("group-readable plain file") << false << 0640;
    // In the linked row the real file lives in elsewhere and home holds only a symlink to it.
    QTest::newRow("link to a private file elsewhere") << true << 0600;
}

// A rewrite used to put a plain file with default permissions in place of
// the link, while appends went on through it.
void TestDrawFile::rewriteKeepsLinkAndPermissions()
{
    QFETCH(bool, linked);
    QFETCH(int, mode);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("home") && QDir(dir.path()).mkpath("elsewhere"));
    const QString real = writeDatabase(dir.filePath(linked ? "elsewhere" : "home"),
                                       {makeDraw(kSat, {1, 2, 3, 4, 5, 6}, 7)});
    QVERIFY(!real.isEmpty());
    QVERIFY(::chmod(QFile::encodeName(real).constData(), mode_t(mode)) == 0);
    const QString path = dir.filePath("home/ZahlenOB.dat");
    if (linked)
        QVERIFY(QFile::link(real, path));
    const Draw replacement = makeDraw(kSat.addDays(-3), {4, 5, 6, 7, 8, 9}, 1);
    const Draw appended = makeDraw(kSat.addDays(1), {10, 11, 12, 13, 14, 15}, 2);

    // The temp file sits next to the link in home, not next to the real file.
    QCOMPARE(DrawFile(path).rewrite({replacement}, path + "~"), QString());
    QCOMPARE(DrawFile(path).append({appended}), QString());

    QCOMPARE(QFileInfo(path).isSymLink(), linked);
    // Both the rewrite and the later append must reach the real file through the link.
    QCOMPARE(readBytes(real), encoded(replacement) + encoded(appended));
    struct stat info {};
    QVERIFY(::stat(QFile::encodeName(real).constData(), &info) == 0);
    // Masking with 07777 keeps the permission bits and drops the file type.
    QCOMPARE(int(info.st_mode & 07777), mode);
    // home must hold only the database entry, so neither a temp file nor a plain file replacing
    // the link remains.
    QCOMPARE(QDir(dir.filePath("home")).entryList(QDir::Files | QDir::System | QDir::Hidden),
             QStringList{"ZahlenOB.dat"});
    QCOMPARE(QDir(dir.filePath("elsewhere")).entryList(QDir::Files | QDir::Hidden),
             linked ? QStringList{"ZahlenOB.dat"} : QStringList{});
}

void TestDrawFile::fullDiskNamesTheRealCause_data()
{
    QTest::addColumn<bool>("rewrite");
    QTest::newRow("rewrite through the temp file") << true;
    QTest::newRow("append") << false;
}

// A write that stops short used to be reported as "Unknown error". A file
// size limit makes the kernel cut the write short the way a full disk does
// and then refuse the rest, here with EFBIG instead of ENOSPC.
void TestDrawFile::fullDiskNamesTheRealCause()
{
    QFETCH(bool, rewrite);
    QTemporaryDir dir;
    const std::vector<Draw> stored = {makeDraw(kSat, {1, 2, 3, 4, 5, 6}, 7)};
    const QString path = writeDatabase(dir.path(), stored);
    const QByteArray before = readBytes(path);
    // 201 records come to 6432 bytes, well past the 1000-byte limit set below.
    std::vector<Draw> many(200, makeDraw(kSat.addDays(-7), {2, 3, 4, 5, 6, 7}, 8));
    many.push_back(stored.front());

    rlimit old {};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &old) == 0);
    // With SIGXFSZ ignored the process survives going past the limit, and the write fails with
    // EFBIG instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // For the append the file already holds 32 bytes, so only 968 more fit: 30 records and 8 bytes
    // of the 31st.
    small.rlim_cur = 1000;
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
    const QString error = rewrite ? DrawFile(path).rewrite(many, path + "~") : DrawFile(path).append(many);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    // The message must carry the system's text for EFBIG in the local encoding.
    QVERIFY2(error.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(error));
    QVERIFY2(!error.contains("Unknown error"), qPrintable(error));
    if (rewrite) {
        // A failed rewrite must leave the database byte for byte as it was and delete its temp
        // file.
        QCOMPARE(readBytes(path), before);
        QVERIFY(!QFile::exists(path + "~"));
    } else {
        // All or none: the records that did fit are taken back.
        QCOMPARE(readBytes(path), before);
    }
}

void TestDrawFile::failingDeviceIsAnError_data()
{
    // failAfter is how many bytes the device yields before it reports an error; visitedBefore is
    // how many whole records the scan should pass on by then.
    QTest::addColumn<qint64>("failAfter");
    QTest::addColumn<int>("visitedBefore");
    QTest::newRow("fails at once") << qint64(0) << 0;
    // 40 bytes hold one record and 8 bytes of the next, so only one record is visited.
    QTest::newRow("fails inside a record") << qint64(40) << 1;
    // 32000 bytes are exactly 1000 records, so all of them are visited before the next read fails.
    QTest::newRow("fails after a whole block") << qint64(1000 * 32) << 1000;
}

// A device that breaks off must not read as a shorter database.
void TestDrawFile::failingDeviceIsAnError()
{
    QFETCH(qint64, failAfter);
    QFETCH(int, visitedBefore);
    QByteArray bytes;
    // 1500 records (48000 bytes), so every row fails before the data runs out.
    for (int i = 0; i < 1500; ++i)
        bytes += encoded(makeDraw(kSat.addDays(-7 * i), {1, 2, 3, 4, 5, 6}, 7));
    FailingDevice device(bytes, failAfter);
    int visited = 0;
    // This overload scans any QIODevice, so a device that fails can be passed in directly.
    const QString error = DrawFile::scan(device, [&](const Draw&, qint64) {
        ++visited;
        return true;
    });
    // Stopping early must yield an error instead of an empty string with fewer records.
    QVERIFY2(error.contains("Input/output error"), qPrintable(error));
    QCOMPARE(visited, visitedBefore);
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestDrawFile)
#include "tst_drawfile.moc"
