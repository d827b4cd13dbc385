/*
 * Tests for SettingsStore against real files on disk. The file-based tests write values with one
 * store and read them with a fresh one. Where the test needs exact text, writeRaw writes a
 * hand-made INI file under a new numbered name in a temporary folder that all tests share. These
 * tests check how values read: present, absent, or of the wrong kind. They check that a
 * SettingsGroup stops at its first value of the wrong kind. They also check that files which are
 * corrupt, unwritable, too large, unreadable or not regular are reported and never changed. Test
 * mode is switched on first, so the per-user store lands in a test location.
 */
#include "platform/SettingsStore.h"

#include "PipeUnblocker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>

#include <cerrno>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// Values are written by one store and read by a fresh one, so what is checked
// is what survives the file, not the in-memory cache.
class TestSettingsStore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void perUserStoreLivesUnderVendorAndProduct();
    void roundTrip_data();
    void roundTrip();
    void valueKinds_data();
    void valueKinds();
    void groupEndsAtFirstWrongType();
    void absentValueDoesNotEndGroup();
    void corruptFileReadsAsAbsent();
    void unwritableFileFailsQuietly();
    void unusableFileIsLeftAlone_data();
    void unusableFileIsLeftAlone();
    void notARegularFileIsLeftAlone_data();
    void notARegularFileIsLeftAlone();

private:
    // Returns the path of the new file, or an empty string when opening fails or fewer bytes are
    // written than given.
    QString writeRaw(const QByteArray& ini);

    QTemporaryDir dir_;
    // Raised before each use, so the first raw file is raw1.conf and no two calls share a file.
    int fileCounter_ = 0;
};

void TestSettingsStore::initTestCase()
{
    // Must come before any store asks QStandardPaths for a location, or the per-user path would
    // point at the real user's settings.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir_.isValid());
}

QString TestSettingsStore::writeRaw(const QByteArray& ini)
{
    const QString path = dir_.filePath(QStringLiteral("raw%1.conf").arg(++fileCounter_));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(ini) != ini.size())
        return {};
    return path;
}

void TestSettingsStore::perUserStoreLivesUnderVendorAndProduct()
{
    const SettingsStore store;
    QVERIFY2(store.fileName().endsWith(QLatin1String("Vellhorn/Orbisa.conf")),
             qPrintable(store.fileName()));
    // Test mode keeps the user's real settings out of reach.
    QVERIFY(store.fileName().contains(QLatin1String("qttest")));
    // The file that earlier versions wrote through QSettings' own lookup.
    const QSettings qtStore(QSettings::NativeFormat, QSettings::UserScope, QLatin1String(SettingsStore::Organisation),
                            QLatin1String(SettingsStore::Application));
    // Both lookups must name the same file, or settings already stored through QSettings' own
    // lookup would not be found.
    QCOMPARE(store.fileName(), qtStore.fileName());
}

void TestSettingsStore::roundTrip_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariant>("value");

    // The int rows include both ends of the 32-bit range, where a wider or narrower conversion
    // would show.
    QTest::newRow("int zero") << "int" << QVariant(0);
    QTest::newRow("int negative") << "int" << QVariant(-17);
    QTest::newRow("int max") << "int" << QVariant(2147483647);
    QTest::newRow("int min") << "int" << QVariant(int(-2147483647 - 1));
    QTest::newRow("bool true") << "bool" << QVariant(true);
    QTest::newRow("bool false") << "bool" << QVariant(false);
    // Each string row holds something INI text treats specially: a comma (list syntax), a leading
    // @ (QSettings' marker for typed values), trailing blanks, quotes, a backslash, a semicolon
    // and an equals sign.
    QTest::newRow("string with comma") << "string" << QVariant(QStringLiteral("0,50"));
    QTest::newRow("string empty") << "string" << QVariant(QString());
    QTest::newRow("string digits") << "string" << QVariant(QStringLiteral("80"));
    QTest::newRow("string umlauts") << "string" << QVariant(QStringLiteral("Für Sa. und Mi."));
    QTest::newRow("string leading @ and blanks")
        << "string" << QVariant(QStringLiteral("@ByteArray(x)  "));
    QTest::newRow("string with quotes and backslash")
        << "string" << QVariant(QStringLiteral("a \"b\" \\c; d=e"));
    // Dates are day counts as doubles: the whole part is the day and the fraction the time of day,
    // so 34657.75 carries three quarters of a day. Negative counts must survive as well.
    QTest::newRow("date whole day") << "date" << QVariant(42284.0);        // 07.10.2015
    QTest::newRow("date with time") << "date" << QVariant(34657.75);       // 19.11.1994 18:00
    QTest::newRow("date before epoch") << "date" << QVariant(-1.5);
}

void TestSettingsStore::roundTrip()
{
    QFETCH(QString, kind);
    QFETCH(QVariant, value);
    const QString path = dir_.filePath(QStringLiteral("roundtrip.conf"));
    // Every row reuses one path, so a previous row's file is deleted first.
    QFile::remove(path);

    {
        SettingsStore store(path);
        if (kind == QLatin1String("int"))
            store.writeInt(QStringLiteral("V"), value.toInt());
        else if (kind == QLatin1String("bool"))
            store.writeBool(QStringLiteral("V"), value.toBool());
        else if (kind == QLatin1String("string"))
            store.writeString(QStringLiteral("V"), value.toString());
        else
            store.writeDate(QStringLiteral("V"), value.toDouble());
        // The writing store is destroyed at the end of this block, before the reading store
        // exists, so the value can only reach the reader through the file.
        QVERIFY(store.sync());
    }

    const SettingsStore store(path);
    if (kind == QLatin1String("int")) {
        const auto read = store.readInt(QStringLiteral("V"));
        // value is only meaningful when present() holds, so presence is checked first.
        QVERIFY(read.present());
        QCOMPARE(read.value, value.toInt());
    } else if (kind == QLatin1String("bool")) {
        const auto read = store.readBool(QStringLiteral("V"));
        QVERIFY(read.present());
        QCOMPARE(read.value, value.toBool());
        // Booleans are words: 0 or 1, never "true"/"false".
        QCOMPARE(store.readInt(QStringLiteral("V")).value, value.toBool() ? 1 : 0);
    } else if (kind == QLatin1String("string")) {
        const auto read = store.readString(QStringLiteral("V"));
        QVERIFY(read.present());
        QCOMPARE(read.value, value.toString());
    } else {
        const auto read = store.readDate(QStringLiteral("V"));
        QVERIFY(read.present());
        QCOMPARE(read.value, value.toDouble());
    }
}

// Each row is a hand-written file holding "V", read as one kind.
// state: "present", "absent" or "wrong"; expected is compared when present.
void TestSettingsStore::valueKinds_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QVariant>("expected");

    // Keys written outside any group sit under [General] in QSettings' INI files.
    const QByteArray head = "[General]\n";
    // A missing key reads as absent; a key that is there but cannot be read as the asked kind
    // reads as wrong.
    QTest::newRow("absent int") << head + "Other=1\n" << "int" << "absent" << QVariant();
    QTest::newRow("absent date") << head << "date" << "absent" << QVariant();
    QTest::newRow("text as int") << head + "V=abc\n" << "int" << "wrong" << QVariant();
    // An empty value is wrong, not absent, for an int.
    QTest::newRow("empty as int") << head + "V=\n" << "int" << "wrong" << QVariant();
    // 4294967296 is 2^32, one past what 32 bits can hold even without a sign.
    QTest::newRow("int beyond 32 bits") << head + "V=4294967296\n" << "int" << "wrong" << QVariant();
    QTest::newRow("binary as int") << head + "V=@ByteArray(abcd)\n" << "int" << "wrong" << QVariant();
    QTest::newRow("fraction as int") << head + "V=2.5\n" << "int" << "wrong" << QVariant();
    // Any non-zero word reads as true, so 7 gives true.
    QTest::newRow("non-zero word as bool") << head + "V=7\n" << "bool" << "present" << QVariant(true);
    QTest::newRow("text as bool") << head + "V=ja\n" << "bool" << "wrong" << QVariant();
    QTest::newRow("old boolean true as int") << head + "V=true\n" << "int" << "wrong" << QVariant();
    // readIntOrBool also takes the words true and false, as 1 and 0, while readInt refuses them.
    QTest::newRow("old boolean true, int or bool")
        << head + "V=true\n" << "intOrBool" << "present" << QVariant(1);
    QTest::newRow("old boolean false, int or bool")
        << head + "V=false\n" << "intOrBool" << "present" << QVariant(0);
    QTest::newRow("word, int or bool") << head + "V=5\n" << "intOrBool" << "present" << QVariant(5);
    QTest::newRow("text, int or bool") << head + "V=vielleicht\n" << "intOrBool" << "wrong" << QVariant();
    QTest::newRow("number as string") << head + "V=12\n" << "string" << "present" << QVariant("12");
    QTest::newRow("binary as string") << head + "V=@ByteArray(x)\n" << "string" << "wrong" << QVariant();
    // Unquoted "a, b" is parsed as a two-element list, so it is no single string.
    QTest::newRow("unquoted list as string") << head + "V=a, b\n" << "string" << "wrong" << QVariant();
    QTest::newRow("text as date") << head + "V=07.10.2015\n" << "date" << "wrong" << QVariant();
    // Only a binary value of exactly eight bytes reads as a date; both the four-byte and the
    // nine-byte values are wrong.
    QTest::newRow("short binary as date") << head + "V=@ByteArray(abcd)\n" << "date" << "wrong" << QVariant();
    QTest::newRow("long binary as date")
        << head + "V=@ByteArray(abcdefghi)\n" << "date" << "wrong" << QVariant();
    // 42284.0 as little-endian double: 00 00 00 00 80 a5 e4 40
    QTest::newRow("eight bytes as date")
        << head + "V=@ByteArray(\\0\\0\\0\\0\\x80\\xa5\\xe4@)\n" << "date" << "present"
        << QVariant(42284.0);
}

void TestSettingsStore::valueKinds()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, kind);
    QFETCH(QString, state);
    QFETCH(QVariant, expected);

    const QString path = writeRaw(ini);
    QVERIFY(!path.isEmpty());
    const SettingsStore store(path);
    const QString name = QStringLiteral("V");

    // Turns a read result into one of the three state words and compares the value only when
    // present. A failed QCOMPARE here returns from the lambda alone, but the test is still marked
    // failed.
    auto check = [&](const auto& read, const QVariant& actual) {
        const QString got = read.present() ? QStringLiteral("present")
                          : read.absent()  ? QStringLiteral("absent")
                                           : QStringLiteral("wrong");
        QCOMPARE(got, state);
        if (read.present())
            QCOMPARE(actual, expected);
    };
    if (kind == QLatin1String("int")) {
        const auto read = store.readInt(name);
        check(read, QVariant(read.value));
    } else if (kind == QLatin1String("bool")) {
        const auto read = store.readBool(name);
        check(read, QVariant(read.value));
    } else if (kind == QLatin1String("intOrBool")) {
        const auto read = store.readIntOrBool(name);
        check(read, QVariant(read.value));
    } else if (kind == QLatin1String("string")) {
        const auto read = store.readString(name);
        check(read, QVariant(read.value));
    } else {
        const auto read = store.readDate(name);
        check(read, QVariant(read.value));
    }
}

void TestSettingsStore::groupEndsAtFirstWrongType()
{
    // B holds text, so reading it as int ends the group. C=3 would be readable, but it must not be
    // applied.
    const QString path = writeRaw("[General]\nA=1\nB=zwei\nC=3\nD=4\n");
    const SettingsStore store(path);
    QList<QString> applied;
    // Builds a callback that records which value was applied. name is captured by value because
    // the string it comes from is a temporary.
    auto note = [&](const QString& name) { return [&applied, name](qint32) { applied << name; }; };

    SettingsGroup first(store);
    first.readInt(QStringLiteral("A"), note(QStringLiteral("A")));
    first.readInt(QStringLiteral("B"), note(QStringLiteral("B")));
    // A step after the group has ended must not run, so "step" must not appear in applied.
    first.step([&] { applied << QStringLiteral("step"); });
    first.readInt(QStringLiteral("C"), note(QStringLiteral("C")));
    QVERIFY(first.ended());

    // Ending belongs to one group: a new group on the same store reads D normally.
    SettingsGroup next(store);
    next.readInt(QStringLiteral("D"), note(QStringLiteral("D")));
    QVERIFY(!next.ended());

    // Only A, read before the wrong value, and D from the second group were applied.
    QCOMPARE(applied, (QList<QString>{QStringLiteral("A"), QStringLiteral("D")}));
}

void TestSettingsStore::absentValueDoesNotEndGroup()
{
    const QString path = writeRaw("[General]\nC=3\n");
    const SettingsStore store(path);
    qint32 a = -1;
    qint32 c = -1;
    bool stepped = false;

    SettingsGroup group(store);
    // A is missing, so its callback is not called and a keeps -1, yet the group goes on.
    group.readInt(QStringLiteral("A"), [&](qint32 v) { a = v; });
    group.step([&] { stepped = true; });
    group.readInt(QStringLiteral("C"), [&](qint32 v) { c = v; });

    QVERIFY(!group.ended());
    QCOMPARE(a, -1);
    QVERIFY(stepped);
    QCOMPARE(c, 3);
}

void TestSettingsStore::corruptFileReadsAsAbsent()
{
    QByteArray garbage;
    // A fixed pattern that changes from byte to byte, so every run gets the same unparsable file.
    for (int i = 0; i < 4096; ++i)
        garbage.append(char((i * 131 + 7) & 0xff));
    const QString path = writeRaw(garbage);
    const SettingsStore store(path);
    // The test requires only that nothing reads as present; whether the values read as absent or
    // wrong is left open.
    QVERIFY(!store.readInt(QStringLiteral("Sprache")).present());
    QVERIFY(!store.readDate(QStringLiteral("DateTimePicker2")).present());
}

void TestSettingsStore::unwritableFileFailsQuietly()
{
    // A regular file where the folder should be: nothing can be created below it.
    const QString blocker = writeRaw("not a folder");
    // The folder part of this path is a regular file, so the settings file can never be created.
    SettingsStore store(blocker + QStringLiteral("/Orbisa.conf"));
    store.writeInt(QStringLiteral("Sprache"), 3);
    store.writeDate(QStringLiteral("DateTimePicker2"), 42284.0);
    // Writes into such a store are accepted without error; only sync reports the failure.
    QVERIFY(!store.sync());
}

void TestSettingsStore::unusableFileIsLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("larger than 1 MiB") << "large";
    QTest::newRow("file not readable") << "file";
    QTest::newRow("folder not readable") << "folder";
}

// A 50 MB file was parsed at start and written back whole at every end; an
// unreadable one started with defaults without a word and saved nothing.
void TestSettingsStore::unusableFileIsLeftAlone()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    // Its own temporary folder, so taking permissions away leaves the shared folder alone.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("conf")));
    const QString folder = dir.filePath(QStringLiteral("conf"));
    const QString path = folder + QStringLiteral("/Orbisa.conf");
    QByteArray content = "[General]\nSprache=3\n";
    if (kind == u"large")
        content += QByteArray(SettingsStore::MaxBytes, '#');
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    file.close();
    const QString locked = kind == u"file" ? path : folder;
    if (kind != u"large") {
        // A folder without search permission hides the file inside it.
        QVERIFY(QFile::setPermissions(locked, kind == u"file" ? QFile::WriteOwner : QFile::ReadOwner | QFile::WriteOwner));
        // When the file is still readable, the user is not bound by permissions. Permissions are
        // restored before skipping so the temporary folder can be removed.
        if (::access(QFile::encodeName(path).constData(), R_OK) == 0) {
            QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("permissions do not bind this user (root)");
        }
    }

    SettingsStore store(path);
    QCOMPARE(store.refusedFile(), path);
    // A large file is refused as TooLarge; a blocked one as Unreadable, with the system error kept
    // as EACCES.
    QCOMPARE(store.refusal(), kind == u"large" ? SettingsStore::Refusal::TooLarge : SettingsStore::Refusal::Unreadable);
    if (kind != u"large")
        QCOMPARE(store.refusalError(), EACCES);
    // A refused file reads as absent, not wrong, so defaults apply.
    QVERIFY(store.readInt(QStringLiteral("Sprache")).absent());
    store.writeInt(QStringLiteral("Sprache"), 5);
    // A refused file is not saved over, so sync fails.
    QVERIFY(!store.sync());

    // Restoring access lets the file be read back and the folder be removed afterwards.
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The content is byte for byte what was written, so the store neither shrank nor rewrote it.
    QCOMPARE(file.readAll(), content);
}

void TestSettingsStore::notARegularFileIsLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("perUser");
    QTest::newRow("pipe") << "pipe" << false;
    QTest::newRow("pipe as the per-user store") << "pipe" << true;
    QTest::newRow("link to a pipe") << "link to a pipe" << false;
    QTest::newRow("device") << "device" << false;
    QTest::newRow("link to a device") << "link to a device" << false;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("link to nothing") << "link to nothing" << false;
}

// A pipe used to block start-up for good inside QSettings, and saving over a
// link to a device replaced the device node with a plain file.
void TestSettingsStore::notARegularFileIsLeftAlone()
{
    QFETCH(QString, kind);
    QFETCH(bool, perUser);
    QTemporaryDir dir;
    // The per-user row takes the path that a default store uses in test mode. The thread below
    // then builds its store from an empty path and still expects this path to be refused.
    const QString path = perUser ? SettingsStore().fileName() : dir.filePath(QStringLiteral("Orbisa.conf"));
    // The per-user folder may not exist yet in test mode.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile::remove(path);
    const bool linked = kind.startsWith(QLatin1String("link"));
    // Link rows put the special node under "node" and make the settings path a symbolic link to
    // it. Other rows put the node at the settings path itself.
    const QString node = linked ? dir.filePath(QStringLiteral("node")) : path;
    const QByteArray nodeName = QFile::encodeName(node);
    if (kind.endsWith(QLatin1String("pipe"))) {
        QVERIFY(::mkfifo(nodeName.constData(), 0600) == 0);
    } else if (kind.endsWith(QLatin1String("device"))) {
        // A node of the null device in the test's own folder, never a real one.
        if (::mknod(nodeName.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
            QSKIP("no right to make a device node here");
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(node));
    }
    if (linked)
        QVERIFY(QFile::link(node, path));
    struct stat before {};
    // Records the node's type and device numbers to compare after the store is done. For a
    // dangling link there is no node, so lstat may fail.
    QVERIFY(::lstat(nodeName.constData(), &before) == 0 || kind == QLatin1String("link to nothing"));

    // Everything a start and a shutdown do with the store, on a thread of its
    // own so that a blocked open shows as a failure instead of a hang.
    QString refused;
    bool absent = false;
    // Starts as true, so a thread that never reaches sync also fails the check below.
    bool synced = true;
    {
        // finish() returning true is taken to mean the store's open blocked on the node.
        PipeUnblocker guard(node, std::chrono::seconds(10));
        std::thread run([&] {
            // The store is built inside the thread, so a blocking open in the constructor stays in
            // the thread as well.
            SettingsStore store(perUser ? QString() : path);
            refused = store.refusedFile();
            absent = store.readInt(QStringLiteral("Sprache")).absent();
            store.writeInt(QStringLiteral("Sprache"), 3);
            synced = store.sync();
        });
        // Joining before the checks also makes the thread's writes to refused, absent and synced
        // visible here.
        run.join();
        QVERIFY2(!guard.finish(), "reading the settings blocked on the pipe");
    }

    if (linked)
        QCOMPARE(QFileInfo(path).symLinkTarget(), node);
    struct stat after {};
    if (kind == QLatin1String("link to nothing")) {
        // Saving through a dangling link must not create the file it points to.
        QVERIFY(!QFileInfo::exists(node));
    } else {
        QVERIFY(::lstat(nodeName.constData(), &after) == 0);
        // Same mode and device numbers: the node kept its type and was not replaced by a plain
        // file.
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_rdev, before.st_rdev);
    }
    QCOMPARE(refused, path);
    QVERIFY(absent);
    QVERIFY(!synced);
    if (perUser)
        QVERIFY(QFile::remove(path));
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
