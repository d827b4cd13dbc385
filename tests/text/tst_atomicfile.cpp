/*
 * Tests that every writer in the program replaces its target through a temporary file and a
 * rename. A new or replaced file ends up with just the new bytes, and nothing is left beside it. A
 * failed write under a zero file-size limit keeps the old file, reports the size error against the
 * target path, and leaves no temporary file; stray temporary files from earlier runs go at the
 * next successful write. Pipes and folders are refused untouched, and a symlinked file is replaced
 * at its link target with its mode kept. `writerNamed` maps each name in `kWriters` to a call of
 * one writer, and the data-driven tests iterate over `kWriters`.
 */
#include "text/AtomicFile.h"
#include "draws/DrawFile.h"
#include "evaluation/ReportFile.h"
#include "evaluation/RtfWriter.h"
#include "generator/WeightList.h"
#include "text/LanguageFileSet.h"
#include "text/MasterListWriter.h"
#include "tipfiles/TipFile.h"
#include "tipfiles/TipPrintout.h"

#include "DrawFixture.h"
#include "FileBytes.h"
#include "FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/stat.h>

namespace {

// Lists every entry, hidden and system ones included, sorted by name. Any leftover temporary file
// therefore shows up in the comparisons.
QStringList entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// One of the program's writers: writes its kind of file to the path and
// returns the error text it reports (empty on success).
using Writer = std::function<QString(const QString& path)>;

// An unknown name yields an empty function, so the names here must match those in `kWriters`.
Writer writerNamed(const QString& name)
{
    if (name == "atomic file")
        return [](const QString& path) { return AtomicFile::write(path, "new content\r\n").message; };
    if (name == "draw database")
        return [](const QString& path) {
            // The database writer gets `path + "~"` as its temporary file, which is why only it
            // uses the name "target~".
            return DrawFile(path).rewrite({makeDraw(QDate(2020, 3, 14), {1, 2, 3, 4, 5, 6}, 7)}, path + "~");
        };
    if (name == "tip file")
        return [](const QString& path) {
            TipRows rows;
            rows[0] = {"1", "2", "3", "4", "5", "6"};
            return TipFile::write(path, rows, "1234567");
        };
    if (name == "tip printout")
        return [](const QString& path) { return TipPrintout::write(path, {"Tipp für Samstag", " 1. Tipp:  1"}); };
    if (name == "weight list")
        return [](const QString& path) { return WeightList::save(path, QStringList(WeightList::Lines, "1")); };
    if (name == "report")
        return [](const QString& path) { return ReportFile::save(path, RtfWriter::document({"2 Ziehungen"})); };
    if (name == "language file")
        return [](const QString& path) { return LanguageFileSet::writeLines(path, {"Datei", "Hilfe"}); };
    if (name == "master list")
        return [](const QString& path) { return MasterListWriter::write(path, {}); };
    return {};
}

const QStringList kWriters = {"atomic file", "draw database", "tip file",      "tip printout",
                              "weight list", "report",        "language file", "master list"};

} // namespace

class TestAtomicFile : public QObject {
    Q_OBJECT

private slots:
    void writesNewAndReplacesOld_data();
    void writesNewAndReplacesOld();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void strayTempFilesGoAtTheNextWrite_data();
    void strayTempFilesGoAtTheNextWrite();
    void leavesWhatIsNotARegularFile_data();
    void leavesWhatIsNotARegularFile();
    void linkedFileIsReplacedWhereItLives();
};

void TestAtomicFile::writesNewAndReplacesOld_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("tempName");
    QTest::newRow("new file, fresh temp name") << false << QString();
    QTest::newRow("over a file, fresh temp name") << true << QString();
    // A leftover already sits at the named temporary path. The write must overwrite it and not
    // leave it behind.
    QTest::newRow("over a file, named temp with a stale leftover") << true << QString("out.txt~");
}

void TestAtomicFile::writesNewAndReplacesOld()
{
    QFETCH(bool, existing);
    QFETCH(QString, tempName);
    QTemporaryDir dir;
    const QString path = dir.filePath("out.txt");
    if (existing)
        QVERIFY(writeBytes(path, QByteArray(5000, 'x')));
    if (!tempName.isEmpty())
        QVERIFY(writeBytes(dir.filePath(tempName), "leftover"));

    const AtomicFile::Result result =
        AtomicFile::write(path, "short\r\n", tempName.isEmpty() ? QString() : dir.filePath(tempName));
    QVERIFY2(result.ok(), qPrintable(result.message));
    QCOMPARE(readBytes(path), QByteArray("short\r\n"));
    // Only the target remains, so the temporary file was renamed and not copied.
    QCOMPARE(entries(dir.path()), QStringList{"out.txt"});
}

void TestAtomicFile::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<bool>("existing");
    for (const QString& writer : kWriters) {
        QTest::addRow("%s over an existing file", qPrintable(writer)) << writer << true;
        QTest::addRow("%s as a new file", qPrintable(writer)) << writer << false;
    }
}

// A full disk used to leave an empty file behind and report success: the
// bytes sat in a buffer until the commit, whose failed flush went unnoticed.
void TestAtomicFile::fullDiskKeepsTheOldFile()
{
    QFETCH(QString, writer);
    QFETCH(bool, existing);
    QTemporaryDir dir;
    const QString path = dir.filePath("target");
    const QByteArray old = "the old content, which must survive\r\n";
    if (existing)
        QVERIFY(writeBytes(path, old));

    QString error;
    {
        // The limit lasts until the end of this block, so the checks below read and list files
        // without it.
        const FileSizeLimit full(0);
        QVERIFY(full.active());
        error = writerNamed(writer)(path);
    }

    // The message must carry the system's text for EFBIG, the error for a file exceeding the size
    // limit.
    QVERIFY2(error.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(error));
    // The file the user asked for, never the temporary one beside it.
    QVERIFY2(!error.contains(QStringLiteral("target~")) && !error.contains(QStringLiteral("target.")),
             qPrintable(error));
    if (existing)
        QCOMPARE(readBytes(path), old);
    else
        QVERIFY(!QFileInfo::exists(path));
    // When no file existed before, the failed write must leave the folder empty.
    QCOMPARE(entries(dir.path()), existing ? QStringList{"target"} : QStringList{});
}

void TestAtomicFile::strayTempFilesGoAtTheNextWrite_data()
{
    QTest::addColumn<QString>("writer");
    for (const QString& writer : kWriters)
        QTest::addRow("%s", qPrintable(writer)) << writer;
}

// A process killed between creating its temporary file and renaming it (by
// SIGXFSZ under a file-size limit, say) left "Tipp.txt.XXXXXX~" for good.
void TestAtomicFile::strayTempFilesGoAtTheNextWrite()
{
    QFETCH(QString, writer);
    QTemporaryDir dir;
    const QString path = dir.filePath("target");
    const QByteArray old = "the old content, which must survive\r\n";
    QVERIFY(writeBytes(path, old));
    // Leftovers that match the writers' naming: the target name, a dot, six letters or digits and
    // a tilde, plus the plain "target~".
    const QStringList stray{"target.aB3xY9~", "target.000000~", "target~"};
    // Not of the writer's naming: another file's, or only alike.
    const QStringList others{"other.aB3xY9~", "target.aB3~", "target.aB-xY9~", "target.aB3xY9~.keep",
                             "target.aB3xY9"};
    for (const QString& name : stray + others)
        QVERIFY(writeBytes(dir.filePath(name), "half a file"));

    QString error;
    {
        const FileSizeLimit limit(0);
        QVERIFY(limit.active());
        // This first write fails under the limit, so the cleanup must not depend on a write
        // succeeding beforehand.
        error = writerNamed(writer)(path);
    }
    QVERIFY2(error.contains(QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(error));
    QCOMPARE(readBytes(path), old);

    // The second write, without the limit, must succeed and remove the matching leftovers.
    QCOMPARE(writerNamed(writer)(path), QString());
    QStringList expected = others;
    expected << "target";
    // Only the database names its temporary file "target~" and clears it.
    if (writer != "draw database")
        expected << "target~";
    expected.sort();
    QCOMPARE(entries(dir.path()), expected);
}

void TestAtomicFile::leavesWhatIsNotARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << "pipe";
    QTest::newRow("link to a pipe") << "link to a pipe";
    QTest::newRow("folder") << "folder";
}

// Renaming over a pipe or a device replaces the node itself; a user who picks
// one in a save dialog must get a refusal, not a plain file in its place.
void TestAtomicFile::leavesWhatIsNotARegularFile()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString node = dir.filePath("node");
    if (kind == "folder")
        QVERIFY(QDir(dir.path()).mkdir("node"));
    else
        QVERIFY(::mkfifo(QFile::encodeName(node).constData(), 0600) == 0);
    const QString path = kind == "link to a pipe" ? dir.filePath("link") : node;
    if (path != node)
        QVERIFY(QFile::link(node, path));
    const QStringList before = entries(dir.path());

    // Every writer must refuse the node with a message; the loop continues over all of them.
    for (const QString& writer : kWriters) {
        const QString error = writerNamed(writer)(path);
        QVERIFY2(!error.isEmpty(), qPrintable(writer));
    }

    struct stat info {};
    // `lstat` inspects the node itself, not a link target, so it shows whether the node was
    // replaced by a plain file.
    QVERIFY(::lstat(QFile::encodeName(node).constData(), &info) == 0);
    QVERIFY(kind == "folder" ? S_ISDIR(info.st_mode) : S_ISFIFO(info.st_mode));
    if (path != node)
        QCOMPARE(QFileInfo(path).symLinkTarget(), node);
    // Nothing may be added or removed beside the node, including temporary files.
    QCOMPARE(entries(dir.path()), before);
}

// Saving into a folder that is a link elsewhere must keep the link and the
// file's permissions; the temporary file lies beside the real file.
void TestAtomicFile::linkedFileIsReplacedWhereItLives()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("home") && QDir(dir.path()).mkpath("elsewhere"));
    const QString real = dir.filePath("elsewhere/tips.vlt");
    QVERIFY(writeBytes(real, "old"));
    // Mode 0600 differs from a usual default, so keeping it shows the replacement takes over the
    // old file's permissions.
    QVERIFY(::chmod(QFile::encodeName(real).constData(), 0600) == 0);
    const QString path = dir.filePath("home/tips.vlt");
    QVERIFY(QFile::link(real, path));

    const AtomicFile::Result result = AtomicFile::write(path, "new");
    QVERIFY2(result.ok(), qPrintable(result.message));

    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(readBytes(real), QByteArray("new"));
    struct stat info {};
    QVERIFY(::stat(QFile::encodeName(real).constData(), &info) == 0);
    QCOMPARE(int(info.st_mode & 07777), 0600);
    // No temporary file may remain in either folder, at the link or beside the real file.
    QCOMPARE(entries(dir.filePath("home")), QStringList{"tips.vlt"});
    QCOMPARE(entries(dir.filePath("elsewhere")), QStringList{"tips.vlt"});
}

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
