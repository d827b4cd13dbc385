/*
 * Writes and reads lotto systems in a line-based text format: a fixed header, then name, numbers,
 * guarantee and row-count lines, then one line of six numbers per row. format and csv turn a
 * system into bytes with CRLF line ends and rows in sorted order, and write hands the format to an
 * atomic file write. read looks at the path first, then reads at most one byte past the size limit
 * and passes the bytes to parse. parse checks the lines in order and stops at the first problem
 * with a message. When a guarantee is set, it proves it with a coverage check before returning the
 * system.
 */
#include "systems/SystemFile.h"

#include "systems/CoverageCheck.h"
#include "systems/SystemTexts.h"
#include "text/AtomicFile.h"
#include "text/TextLine.h"
#include "text/UiText.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

#include <algorithm>

namespace {

const QByteArray kHeader = QByteArrayLiteral("Numerant system 1");

QString atLine(int line, const QString& why)
{
    return UiText::line(TextLine::ImportBadLine).arg(line).arg(why);
}

// Blank-separated whole numbers; none when a word is anything else.
std::optional<std::vector<int>> numbersIn(const QByteArray& text)
{
    std::vector<int> numbers;
    for (const QByteArray& word : text.simplified().split(' ')) {
        if (word.isEmpty())
            continue;
        // Words of more than two digits are refused, as are signs, so toInt cannot overflow and
        // every value lies from 0 to 99. The range check comes later.
        if (word.size() > 2 || !std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        numbers.push_back(word.toInt());
    }
    return numbers;
}

// "key: value" on the given line; none when the key differs.
std::optional<QByteArray> valueOf(const QByteArray& line, const char* key)
{
    // The lines passed in are already trimmed by the line lookup, so the key must start the line
    // and only the value needs trimming.
    const QByteArray prefix = QByteArray(key) + ':';
    if (!line.startsWith(prefix))
        return std::nullopt;
    return line.mid(prefix.size()).trimmed();
}

} // namespace

namespace SystemFile {

QString filter()
{
    return UiText::line(TextLine::SystemFiles) + QStringLiteral("|*.vls");
}

QByteArray format(const LottoSystem& system)
{
    QByteArray out = kHeader + "\r\n";
    // simplified folds any line break inside the name into a space, so the name stays on its own
    // line.
    out += "name: " + system.name.simplified().toUtf8() + "\r\n";
    out += "numbers:";
    for (int n : system.numbers)
        out += ' ' + QByteArray::number(n);
    out += "\r\n";
    out += "guarantee: ";
    out += system.guarantee.isSet() ? QByteArray::number(system.guarantee.hits) + " if "
                                          + QByteArray::number(system.guarantee.ifDrawn)
                                    : QByteArray("none");
    out += "\r\n";
    out += "rows: " + QByteArray::number(qsizetype(system.rows.size())) + "\r\n";
    for (const SixNumbers& row : system.sortedRows()) {
        for (std::size_t i = 0; i < row.size(); ++i)
            out += (i == 0 ? "" : " ") + QByteArray::number(row[i]);
        out += "\r\n";
    }
    return out;
}

QByteArray csv(const LottoSystem& system)
{
    QByteArray out("n1,n2,n3,n4,n5,n6\r\n");
    for (const SixNumbers& row : system.sortedRows()) {
        for (std::size_t i = 0; i < row.size(); ++i)
            out += (i == 0 ? "" : ",") + QByteArray::number(row[i]);
        out += "\r\n";
    }
    return out;
}

QString write(const QString& path, const LottoSystem& system)
{
    return AtomicFile::write(path, format(system)).message;
}

std::optional<LottoSystem> parse(const QByteArray& bytes, QString* error)
{
    const auto fail = [&](const QString& why) -> std::optional<LottoSystem> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // Checked before any splitting. read hands over one byte more than the limit, so an oversized
    // file is caught here.
    if (bytes.size() > maxFileSize)
        return fail(UiText::line(TextLine::SystemFileTooLarge).arg(maxFileSize));

    QByteArray text = bytes;
    // CRLF is replaced first, then a lone CR, so every kind of line end splits into exactly one
    // line. The other order would turn each CRLF into two lines.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    QList<QByteArray> lines = text.split('\n');
    // Blank lines at the end are what an editor leaves, not rows.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    // Line numbers count from 1, as in the messages. A line past the end reads as empty, so a
    // short file fails at its first missing key.
    const auto line = [&](int number) { return number <= lines.size() ? lines[number - 1].trimmed() : QByteArray(); };

    if (line(1) != kHeader)
        return fail(UiText::line(TextLine::SystemFileNotASystem).arg(QString::fromLatin1(kHeader)));

    LottoSystem system;
    const auto name = valueOf(line(2), "name");
    if (!name)
        return fail(atLine(2, UiText::line(TextLine::SystemFileExpected).arg(QStringLiteral("name:"))));
    system.name = QString::fromUtf8(*name);

    const auto numbersText = valueOf(line(3), "numbers");
    if (!numbersText)
        return fail(atLine(3, UiText::line(TextLine::SystemFileExpected).arg(QStringLiteral("numbers:"))));
    auto numbers = numbersIn(*numbersText);
    // Sorting before the check keeps the system's numbers ascending, whatever order the file used.
    if (numbers)
        std::sort(numbers->begin(), numbers->end());
    if (!numbers || numbers->size() < 6 || !Systems::isLottoNumbers(*numbers))
        return fail(atLine(3, UiText::line(TextLine::SystemFileBadNumbers)));
    system.numbers = *numbers;

    const auto guaranteeText = valueOf(line(4), "guarantee");
    if (!guaranteeText)
        return fail(atLine(4, UiText::line(TextLine::SystemFileExpected).arg(QStringLiteral("guarantee:"))));
    if (*guaranteeText != "none") {
        const QList<QByteArray> words = guaranteeText->simplified().split(' ');
        bool hitsOk = false;
        bool drawnOk = false;
        // Only the shape "H if D" sets the flags. Any other shape leaves both false and fails.
        if (words.size() == 3 && words[1] == "if")
            system.guarantee = {words[0].toInt(&hitsOk), words[2].toInt(&drawnOk)};
        if (!hitsOk || !drawnOk || !system.guarantee.isValid())
            return fail(atLine(4, UiText::line(TextLine::SystemFileBadGuarantee)
                                      .arg(QString::fromUtf8(*guaranteeText))));
    }

    const auto countText = valueOf(line(5), "rows");
    if (!countText)
        return fail(atLine(5, UiText::line(TextLine::SystemFileExpected).arg(QStringLiteral("rows:"))));
    bool countOk = false;
    const int count = countText->toInt(&countOk);
    if (!countOk || count < 1 || count > maxRows)
        return fail(atLine(5, UiText::line(TextLine::SystemFileBadRowCount).arg(maxRows)));

    // Rows must follow the five header lines one per line, with trailing blank lines already
    // removed. Example: rows: 3 in a file of 7 lines gives 2 and fails.
    const int rowLines = int(lines.size()) - 5;
    if (rowLines != count)
        return fail(UiText::line(TextLine::SystemFileRowCount).arg(count).arg(std::max(0, rowLines)));
    // The low bits select every position of the system's numbers. Rows may use only the numbers
    // this yields.
    const NumberMask allowed = Systems::numbersOf((NumberMask(1) << system.numbers.size()) - 1, system.numbers);
    system.rows.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const int number = 6 + i;
        const auto row = numbersIn(line(number));
        NumberMask mask = 0;
        // An out-of-range number adds no bit and a duplicate adds none new, so either leaves fewer
        // than six bits and the row fails. Example: 3 7 7 12 20 41 gives five bits.
        if (row && row->size() == 6)
            for (int n : *row)
                mask |= n >= 1 && n <= 49 ? NumberMask(1) << n : 0;
        if (Systems::popCount(mask) != 6 || (mask & ~allowed) != 0)
            return fail(atLine(number, UiText::line(TextLine::SystemFileBadRow)
                                           .arg(QString::fromUtf8(line(number)))));
        system.rows.push_back(Systems::positionsOf(mask, system.numbers));
    }

    if (system.guarantee.isSet()) {
        // A system with more numbers than the coverage check handles is refused rather than
        // accepted unproven.
        if (int(system.numbers.size()) > CoverageCheck::kMaxNumbers)
            return fail(UiText::line(TextLine::SystemFileGuaranteeUnchecked).arg(CoverageCheck::kMaxNumbers));
        // The message rounds the steps up to millions: 2,000,001 steps read as 3.
        if (const qint64 steps = proofSteps(system); steps > maxProofSteps)
            return fail(UiText::line(TextLine::SystemFileProofTooLarge)
                            .arg(SystemTexts::guarantee(system.guarantee))
                            .arg(system.numbers.size())
                            .arg(system.rows.size())
                            .arg(maxProofSteps / 1'000'000)
                            .arg((steps + 999'999) / 1'000'000));
        const CoverageResult proof = CoverageCheck::check(system, 1);
        if (!proof.holds) {
            // Only the first hole is shown, turned from positions back into numbers. With no hole
            // listed, an empty mask is passed.
            const NumberMask hole = proof.holes.empty() ? 0 : Systems::numbersOf(proof.holes.front(), system.numbers);
            return fail(UiText::line(TextLine::SystemFileGuaranteeFails)
                            .arg(SystemTexts::guarantee(system.guarantee))
                            .arg(proof.holeCount)
                            .arg(SystemTexts::numbers(hole)));
        }
    }
    return system;
}

qint64 proofSteps(const LottoSystem& system)
{
    // Counts the subsets C(k, m) times the rows. The running product stays whole because after
    // step i it equals C(k−m+i, i). Example: k=10, m=6 goes 5, 15, 35, 70, 126, 210.
    const qint64 k = qint64(system.numbers.size());
    const qint64 m = system.guarantee.ifDrawn;
    // An ifDrawn outside 0 to k counts as no work.
    if (m < 0 || m > k)
        return 0;
    qint64 subsets = 1;
    for (qint64 i = 1; i <= m; ++i)
        subsets = subsets * (k - m + i) / i; // exact at every step
    return subsets * qint64(system.rows.size());
}

std::optional<LottoSystem> read(const QString& path, QString* error)
{
    // Opening a pipe would block and /dev/zero never ends: look before opening.
    const QFileInfo info(path);
    // A missing path falls through to open, which reports it with the system's error text.
    if (info.exists() && !info.isFile()) {
        if (error)
            *error = UiText::line(TextLine::SystemFileNotAFile).arg(path);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = UiText::line(TextLine::CannotOpen).arg(path, file.errorString());
        return std::nullopt;
    }
    // One byte past the limit is enough for parse to refuse the file as too large without reading
    // all of it.
    const QByteArray bytes = file.read(maxFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = UiText::line(TextLine::FileNotRead).arg(path, file.errorString());
        return std::nullopt;
    }
    QString why;
    auto system = parse(bytes, &why);
    // The path is added only here, so parse's own messages carry no path.
    if (!system && error)
        *error = QStringLiteral("\"%1\": %2").arg(path, why);
    return system;
}

} // namespace SystemFile
