/*
 * Stores draws as fixed 32-byte little-endian records in a file with no header, and reads them
 * back. Every read goes through the block-wise scan, which readAll and latest drive with their own
 * visitors. append writes after the last whole record and syncs. create, rewrite and copyFrom
 * replace the whole file through AtomicFile. Each public call opens and closes the file itself and
 * returns an empty string on success or a message otherwise.
 */
#include "draws/DrawFile.h"

#include "text/AtomicFile.h"

#include "text/TextLine.h"
#include "text/UiText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Layout: bytes 0–7 datum, 8–15 zahlen, 16–22 spiel77, 23–28 super6, 29–31 reserve; 8+8+7+6+3 =
// 32.
constexpr qint64 kRecordSize = 32;
constexpr qint64 kBlockRecords = 1000;

QString failure(const QFile& file, int message)
{
    return UiText::line(message).arg(file.fileName(), file.errorString());
}

// The message line is looked up here, after errno was read for the call.
QString systemFailure(int message, const QString& path, int error)
{
    return UiText::line(message).arg(path, QString::fromLocal8Bit(std::strerror(error)));
}

QByteArray encodeAll(const std::vector<Draw>& draws)
{
    QByteArray bytes(static_cast<qsizetype>(draws.size() * kRecordSize), '\0');
    for (std::size_t i = 0; i < draws.size(); ++i)
        encodeDraw(draws[i], bytes.data() + i * kRecordSize);
    return bytes;
}

} // namespace

Draw decodeDraw(const char* bytes)
{
    Draw draw;
    quint64 bits = 0;
    // Byte 7 is shifted in first and ends most significant, so the first byte on disk is the
    // lowest whatever the host's byte order; the bits then go into the double unchanged.
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | static_cast<unsigned char>(bytes[i]);
    std::memcpy(&draw.datum, &bits, sizeof bits);
    std::memcpy(draw.zahlen.data(), bytes + 8, 8);
    std::memcpy(draw.spiel77.data(), bytes + 16, 7);
    std::memcpy(draw.super6.data(), bytes + 23, 6);
    std::memcpy(draw.reserve.data(), bytes + 29, 3);
    return draw;
}

void encodeDraw(const Draw& draw, char* bytes)
{
    quint64 bits = 0;
    std::memcpy(&bits, &draw.datum, sizeof bits);
    // The mirror of decodeDraw: byte i takes bits 8i to 8i+7, lowest first.
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    std::memcpy(bytes + 8, draw.zahlen.data(), 8);
    std::memcpy(bytes + 16, draw.spiel77.data(), 7);
    std::memcpy(bytes + 23, draw.super6.data(), 6);
    std::memcpy(bytes + 29, draw.reserve.data(), 3);
}

DrawFile::DrawFile(QString path) : path_(std::move(path)) {}

bool DrawFile::exists() const
{
    return QFileInfo::exists(path_);
}

QString DrawFile::create() const
{
    return AtomicFile::write(path_, QByteArray()).message;
}

QString DrawFile::sizeProblem() const
{
    // size >> 20 gives whole MiB for the message, rounded down, so a 100 MiB file reads as 100
    // against the limit's 64.
    const qint64 size = QFileInfo(path_).size();
    if (size <= kMaxBytes)
        return {};
    return UiText::line(TextLine::DatabaseTooLarge)
        .arg(QDir::toNativeSeparators(path_), QString::number(size >> 20), QString::number(kMaxBytes >> 20));
}

qint64 DrawFile::recordCount() const
{
    // Integer division drops a trailing fragment, so a 70-byte file counts 2 records.
    return QFileInfo(path_).size() / kRecordSize;
}

QString DrawFile::scan(const std::function<bool(const Draw&, qint64 index)>& visit) const
{
    if (QString tooLarge = sizeProblem(); !tooLarge.isEmpty())
        return tooLarge;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return failure(file, TextLine::CannotOpen);
    const QString problem = scan(file, visit);
    // The device-level message gets the file's path in front; an empty result stays empty.
    return problem.isEmpty() ? problem : QStringLiteral("\"%1\": %2").arg(path_, problem);
}

QString DrawFile::scan(QIODevice& device, const std::function<bool(const Draw&, qint64 index)>& visit)
{
    // Blocks keep the read calls few; a record split across two reads is
    // carried over, and a trailing fragment is never visited.
    QByteArray block(static_cast<qsizetype>(kBlockRecords * kRecordSize), Qt::Uninitialized);
    qint64 filled = 0;
    qint64 index = 0;
    for (;;) {
        // Reads into the space after the carried-over bytes. For example, a first read of 50 bytes
        // visits one record and moves the other 18 to the front; the next read goes after them.
        const qint64 got = device.read(block.data() + filled, block.size() - filled);
        if (got < 0)
            return UiText::line(TextLine::CannotRead).arg(device.errorString());
        filled += got;
        const qint64 whole = filled / kRecordSize * kRecordSize;
        for (qint64 at = 0; at < whole; at += kRecordSize, ++index)
            if (!visit(decodeDraw(block.constData() + at), index))
                return {};
        std::memmove(block.data(), block.constData() + whole, std::size_t(filled - whole));
        filled -= whole;
        // Checked after this read's records are visited, so the last bytes read are still used; at
        // end of file, any carried-over remainder under 32 bytes is dropped.
        if (got == 0)
            return {};
    }
}

std::optional<std::vector<Draw>> DrawFile::readAll(QString* error) const
{
    std::vector<Draw> draws;
    // scan() refuses a file beyond the limit, so the reservation is bounded.
    draws.reserve(static_cast<std::size_t>(std::clamp<qint64>(recordCount(), 0, kMaxBytes / kRecordSize)));
    const QString problem = scan([&](const Draw& draw, qint64) {
        draws.push_back(draw);
        return true;
    });
    if (!problem.isEmpty()) {
        if (error)
            *error = problem;
        return std::nullopt;
    }
    return draws;
}

QString DrawFile::append(const std::vector<Draw>& draws) const
{
    if (QString tooLarge = sizeProblem(); !tooLarge.isEmpty())
        return tooLarge;
    // O_APPEND is not used: the records go after the last whole record, so
    // a stray fragment cannot shift every later record out of step.
    const int fd = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return systemFailure(TextLine::CannotOpen, path_, errno);
    struct stat info {};
    // If fstat fails, info stays zeroed and error is already set, so the seek and the write are
    // skipped.
    int error = ::fstat(fd, &info) != 0 ? errno : 0;
    // Rounded down to whole records: with 70 bytes on disk the write starts at 64 and overwrites
    // the 6-byte fragment.
    const off_t end = info.st_size / kRecordSize * kRecordSize;
    if (!error && ::lseek(fd, end, SEEK_SET) < 0)
        error = errno;
    if (!error) {
        error = AtomicFile::writeFully(fd, encodeAll(draws));
        // A failed append takes back the records it did write: all or none.
        // Should that fail too, the write error is still the one to report.
        if (error) {
            [[maybe_unused]] const int undone = ::ftruncate(fd, end);
        }
    }
    // On disk before we say so, so a power loss cannot take back a stored draw.
    if (!error && ::fsync(fd) != 0)
        error = errno;
    ::close(fd);
    // close() runs on every path once open succeeded; the message carries the first errno
    // recorded.
    return error ? systemFailure(TextLine::CannotWrite, path_, error) : QString();
}

QString DrawFile::rewrite(const std::vector<Draw>& draws, const QString& tempPath) const
{
    return AtomicFile::write(path_, encodeAll(draws), tempPath).message;
}

std::optional<Draw> DrawFile::latest(QString* error) const
{
    std::optional<Draw> newest;
    const QString problem = scan([&newest](const Draw& draw, qint64) {
        // Only a strictly later date replaces the kept draw, so of two records with the same date
        // the first in file order wins.
        if (!newest || draw.datum > newest->datum)
            newest = draw;
        return true;
    });
    if (error)
        *error = problem;
    // *error is written on success too, and is then empty; a read problem gives nullopt even if
    // some draws were seen.
    return problem.isEmpty() ? newest : std::nullopt;
}

QString DrawFile::copyFrom(const QString& source) const
{
    if (QString problem = DrawFile(source).sizeProblem(); !problem.isEmpty())
        return problem;
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    // The whole source is held in memory, which the size check above bounds; the temporary file is
    // the database path with a trailing tilde.
    return AtomicFile::write(path_, bytes, path_ + QStringLiteral("~")).message;
}
