/*
 * Reads a downloaded or imported draw history in one of three shapes and turns it into Draw
 * records. It also writes draws back out in the archive's CSV and JSON shapes. parseDrawHistory
 * picks the reader from the text: a leading brace or bracket goes to the JSON reader, the
 * archive's exact header goes to readArchiveCsv, and anything else goes to parseDrawCsv once its
 * first line passes as a header or a draw. Every reader reports problems with a 1-based line
 * number, and both archive readers drop all draws when any problem is found. mergeHistory ties
 * parsing to mergeIntoDatabase, while badLinesText and differingDatesText build the messages the
 * user sees.
 */
#include "draws/DrawHistory.h"

#include "draws/DateSerial.h"
#include "draws/DrawFile.h"
#include "draws/GameRules.h"
#include "text/TextLine.h"
#include "text/UiText.h"

#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr int kProblemsShown = 10;

// Compared whole against a lowercased header; its first seven names also open the program's own
// header.
const QStringList kArchiveHeader = {QStringLiteral("date"), QStringLiteral("n1"), QStringLiteral("n2"), QStringLiteral("n3"),
                                    QStringLiteral("n4"),   QStringLiteral("n5"), QStringLiteral("n6"), QStringLiteral("superzahl")};

QString unknownFormatText()
{
    return UiText::line(TextLine::HistoryUnknownFormat);
}

// The file's lines as the CSV reader counts them: LF, CR LF or CR end one.
QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype pos = 0;
    // Runs while pos <= size, so text ending in a line break yields a final empty line and empty
    // text yields one empty line; "a\r\nb" gives "a" and "b", with CR LF counted as one break.
    while (pos <= text.size()) {
        qsizetype end = pos;
        while (end < text.size() && text.at(end) != u'\n' && text.at(end) != u'\r')
            ++end;
        lines << text.mid(pos, end - pos);
        if (end < text.size() && text.at(end) == u'\r' && end + 1 < text.size() && text.at(end + 1) == u'\n')
            ++end;
        pos = end + 1;
    }
    return lines;
}

QStringList headerNames(const QString& line)
{
    QStringList names;
    for (QString field : line.split(u',')) {
        field = field.trimmed();
        // A quoted name such as "N1" becomes n1 after unquoting, trimming and lowercasing.
        if (field.size() >= 2 && field.startsWith(u'"') && field.endsWith(u'"'))
            field = field.mid(1, field.size() - 2).trimmed();
        names << field.toLower();
    }
    return names;
}

// The program's own header: date, six numbers, then the optional columns.
bool isOwnHeader(const QStringList& names)
{
    // Seven to eleven names: the seven fixed ones, then up to four names from the optional set.
    if (names.size() < 7 || names.size() > 11 || names.mid(0, 7) != kArchiveHeader.mid(0, 7))
        return false;
    static const QStringList optional = {QStringLiteral("bonus"), QStringLiteral("super"), QStringLiteral("spiel77"), QStringLiteral("super6")};
    return std::all_of(names.begin() + 7, names.end(),
                       [](const QString& name) { return optional.contains(name); });
}

// The archive CSV read by the own reader: an empty bonus goes in before the
// super number. A line with another number of fields is reported here, in
// the archive's terms.
HistoryRead readArchiveCsv(const QStringList& lines, int headerIndex)
{
    HistoryRead read;
    read.format = HistoryFormat::ArchiveCsv;
    std::vector<CsvProblem> problems;
    QStringList own;
    for (int i = 0; i < lines.size(); ++i) {
        if (i <= headerIndex) {
            // The header line becomes the own header and the lines before it become empty ones, so
            // every line keeps its place and line numbers counted in the rebuilt text match the
            // file.
            own << (i == headerIndex ? QStringLiteral("date,n1,n2,n3,n4,n5,n6,bonus,super") : QString());
            continue;
        }
        const QString& line = lines[i];
        if (line.trimmed().isEmpty()) {
            own << QString();
            continue;
        }
        QStringList fields = line.split(u',');
        // An archive row has a date, six numbers and a superzahl: eight fields.
        if (fields.size() != 8) {
            problems.push_back({i + 1, UiText::line(TextLine::HistoryArchiveFields).arg(fields.size())});
            own << QString();
            continue;
        }
        // An empty bonus goes in at index 7, so "2024-01-06,1,2,3,4,5,6,7" becomes
        // "2024-01-06,1,2,3,4,5,6,,7".
        fields.insert(7, QString());
        own << fields.join(u',');
    }
    CsvRead parsed = parseDrawCsv(own.join(u'\n').toUtf8());
    problems.insert(problems.end(), parsed.problems.begin(), parsed.problems.end());
    // The sort is stable by line, so field-count problems and parseDrawCsv's problems read in file
    // order, and two problems on one line keep their order.
    std::stable_sort(problems.begin(), problems.end(),
                     [](const CsvProblem& a, const CsvProblem& b) { return a.line < b.line; });
    read.problems = std::move(problems);
    if (read.problems.empty())
        read.draws = std::move(parsed.draws);
    return read;
}

// 1-based line of each byte offset's start, for messages about JSON.
int lineAt(const QByteArray& content, qsizetype offset)
{
    offset = std::clamp<qsizetype>(offset, 0, content.size());
    return int(std::count(content.begin(), content.begin() + offset, '\n')) + 1;
}

// The line on which each object inside an array of the root object begins,
// in order: the lines of the entries of "data" when that is the root's only
// array of objects, which is what the archive holds.
QList<int> entryLines(const QByteArray& content)
{
    QList<int> lines;
    QList<char> open; // the brackets that are open
    bool inString = false;
    bool escaped = false;
    int line = 1;
    for (const char c : content) {
        if (c == '\n')
            ++line;
        // Inside a string only escapes and the closing quote matter, so braces and brackets in
        // text are ignored; a newline still advances the line count first.
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"': inString = true; break;
        case '{':
            // An object is recorded only when the open stack is exactly the root object and one
            // array, so objects nested deeper, or inside a top-level array, are not counted.
            if (open.size() == 2 && open[0] == '{' && open[1] == '[')
                lines << line;
            open << c;
            break;
        case '[': open << c; break;
        case '}':
        case ']':
            if (!open.isEmpty())
                open.removeLast();
            break;
        default: break;
        }
    }
    return lines;
}

QDate parseDate(const QString& text)
{
    for (const char* format : {"dd.MM.yyyy", "d.M.yyyy", "yyyy-MM-dd"}) {
        const QDate date = QDate::fromString(text.trimmed(), QLatin1String(format));
        if (date.isValid())
            return date.year() >= 1 && date.year() <= 9999 ? date : QDate();
    }
    return {};
}

// A JSON value that is a whole number, or none.
std::optional<int> wholeNumber(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    // Only whole values from -1000 to 1000 pass: 3.0 gives 3, while 3.5 and 5000 give none.
    if (d != double(int(d)) || d < -1000 || d > 1000)
        return std::nullopt;
    return int(d);
}

QString shown(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble());
    // Other values are serialized inside a one-element array and the brackets are cut off: true
    // gives "true", and an object gives its compact JSON.
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

std::optional<Draw> archiveEntry(const QJsonValue& value, QString* why)
{
    const QJsonObject entry = value.toObject();
    // A non-object, or an entry lacking date or Lottozahl, is reported as an unknown format rather
    // than as a bad value.
    if (!value.isObject() || !entry.contains(QStringLiteral("date")) || !entry.contains(QStringLiteral("Lottozahl"))) {
        *why = unknownFormatText();
        return std::nullopt;
    }
    const QDate date = parseDate(entry.value(QStringLiteral("date")).toString());
    if (!date.isValid()) {
        *why = UiText::line(TextLine::CsvNotADate).arg(shown(entry.value(QStringLiteral("date"))));
        return std::nullopt;
    }
    Draw draw;
    draw.datum = DateSerial::fromDate(date);
    const QJsonArray numbers = entry.value(QStringLiteral("Lottozahl")).toArray();
    if (numbers.size() != 6) {
        *why = UiText::line(TextLine::HistoryJsonNumbers);
        return std::nullopt;
    }
    std::array<bool, 50> seen{};
    for (int i = 0; i < 6; ++i) {
        const std::optional<int> n = wholeNumber(numbers[i]);
        if (!n || !isLottoNumber(*n)) {
            *why = UiText::line(TextLine::CsvBadNumber).arg(i + 1).arg(shown(numbers[i]));
            return std::nullopt;
        }
        if (seen[std::size_t(*n)]) {
            *why = UiText::line(TextLine::CsvNumberTwice).arg(*n);
            return std::nullopt;
        }
        seen[std::size_t(*n)] = true;
        draw.zahlen[std::size_t(i)] = std::uint8_t(*n);
    }
    const QJsonValue super = entry.value(QStringLiteral("Superzahl"));
    // An absent or null Superzahl is allowed and leaves zahlen[7] untouched.
    if (!super.isUndefined() && !super.isNull()) {
        const std::optional<int> digit = wholeNumber(super);
        if (!digit || !isDigitValue(*digit)) {
            *why = UiText::line(TextLine::CsvBadSuper).arg(shown(super));
            return std::nullopt;
        }
        draw.zahlen[7] = std::uint8_t(*digit);
    }
    return draw;
}

HistoryRead readArchiveJson(const QByteArray& content)
{
    HistoryRead read;
    read.format = HistoryFormat::ArchiveJson;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    if (error.error != QJsonParseError::NoError) {
        read.problems.push_back({lineAt(content, error.offset),
                                 UiText::line(TextLine::HistoryJsonBroken).arg(error.errorString())});
        return read;
    }
    const QJsonValue data = document.object().value(QStringLiteral("data"));
    if (!document.isObject() || !data.isArray()) {
        read.problems.push_back({1, unknownFormatText()});
        return read;
    }
    const QJsonArray entries = data.toArray();
    QList<int> lines = entryLines(content);
    if (lines.size() != entries.size())
        lines.clear(); // other arrays of objects: only the line of the file's start is sure
    QHash<qint64, int> lineOfDate;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const int line = lines.isEmpty() ? 1 : lines[i];
        QString why;
        const std::optional<Draw> draw = archiveEntry(entries[i], &why);
        if (!draw) {
            read.problems.push_back({line, why});
            continue;
        }
        // Duplicates are keyed by the day serial truncated to a whole number; a second entry for a
        // day names the line of the first.
        const qint64 day = qint64(draw->datum);
        if (const auto seen = lineOfDate.constFind(day); seen != lineOfDate.constEnd()) {
            read.problems.push_back({line, UiText::line(TextLine::CsvDateTwice).arg(*seen)});
            continue;
        }
        lineOfDate.insert(day, line);
        read.draws.push_back(*draw);
    }
    // All or nothing: one bad entry drops every draw.
    if (!read.problems.empty())
        read.draws.clear();
    return read;
}

} // namespace

HistoryRead parseDrawHistory(const QByteArray& content)
{
    QString text = QString::fromUtf8(content);
    // A UTF-8 byte order mark is dropped before the first character is tested.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QString start = text.trimmed();
    // The JSON reader gets the raw bytes, so the error offsets it turns into lines count within
    // the file.
    if (start.startsWith(u'{') || start.startsWith(u'['))
        return readArchiveJson(content);

    const QStringList lines = splitLines(text);
    int first = 0;
    // Blank lines before the header are skipped; first is 0-based, so its line number is first +
    // 1.
    while (first < lines.size() && lines[first].trimmed().isEmpty())
        ++first;
    HistoryRead read;
    if (first == lines.size()) {
        // An empty answer is no history: taking it as one would say "up to
        // date" for a server that sent nothing.
        read.problems.push_back({1, unknownFormatText()});
        return read;
    }
    const QStringList names = headerNames(lines[first]);
    if (names == kArchiveHeader)
        return readArchiveCsv(lines, first);
    if (!isOwnHeader(names)) {
        // Without a header the first line must already be a draw; behind a
        // header of its own the reader cannot take it for one.
        const QString& line = lines[first];
        // The probe header uses whichever separator the line has more of: "06.01.2024;1;2;3;4;5;6"
        // has six semicolons and no commas, so it gets the semicolon header.
        const QString header = line.count(u';') > line.count(u',') ? QStringLiteral("date;n1;n2;n3;n4;n5;n6\n")
                                                                   : QStringLiteral("date,n1,n2,n3,n4,n5,n6\n");
        const CsvRead firstLine = parseDrawCsv((header + line).toUtf8());
        if (!firstLine.problems.empty()) {
            read.problems.push_back({first + 1, unknownFormatText()});
            return read;
        }
    }
    // The whole content, header included, goes to parseDrawCsv, whose draws and problems are
    // passed on as they are.
    CsvRead own = parseDrawCsv(content);
    read.draws = std::move(own.draws);
    read.problems = std::move(own.problems);
    return read;
}

QByteArray archiveCsv(const std::vector<Draw>& draws)
{
    // The header equals kArchiveHeader, so parseDrawHistory sends this output to readArchiveCsv; a
    // draw without a super number gets an empty last field.
    QByteArray out = "date,n1,n2,n3,n4,n5,n6,superzahl\n";
    for (const Draw& draw : draws) {
        out += DateSerial::toDate(draw.datum).toString(Qt::ISODate).toLatin1();
        for (int i = 0; i < 6; ++i)
            out += ',' + QByteArray::number(draw.number(i));
        out += ',';
        if (GameRules::hasSuperNumber(draw))
            out += QByteArray::number(draw.superNumber());
        out += '\n';
    }
    return out;
}

QByteArray archiveJson(const std::vector<Draw>& draws)
{
    // One entry a line, as the archive writes it.
    QByteArray out = "{\"data\":[\n";
    int id = 0;
    for (const Draw& draw : draws) {
        QJsonObject entry;
        // ids count from 1, and a separator goes before every entry but the first, so the array
        // stays valid JSON with one entry per line.
        entry.insert(QStringLiteral("id"), ++id);
        entry.insert(QStringLiteral("date"), DateSerial::toDate(draw.datum).toString(QStringLiteral("dd.MM.yyyy")));
        QJsonArray numbers;
        for (int i = 0; i < 6; ++i)
            numbers.append(draw.number(i));
        entry.insert(QStringLiteral("Lottozahl"), numbers);
        if (GameRules::hasSuperNumber(draw))
            entry.insert(QStringLiteral("Superzahl"), draw.superNumber());
        if (id > 1)
            out += ",\n";
        out += QJsonDocument(entry).toJson(QJsonDocument::Compact);
    }
    return out + "\n]}\n";
}

QString badLinesText(const QString& source, const std::vector<CsvProblem>& problems)
{
    QString text = UiText::line(TextLine::ImportBadLines).arg(source);
    // At most kProblemsShown lines are listed: with 13 problems, 10 are shown and the AndMore line
    // gets 3.
    for (std::size_t i = 0; i < problems.size() && i < std::size_t(kProblemsShown); ++i)
        text += u'\n'
                + UiText::line(TextLine::ImportBadLine).arg(QString::number(problems[i].line), problems[i].what);
    if (problems.size() > std::size_t(kProblemsShown))
        text += u'\n' + UiText::line(TextLine::AndMore).arg(problems.size() - std::size_t(kProblemsShown));
    return text;
}

HistoryMerge mergeHistory(const QByteArray& content, const DrawFile& database, const QString& source)
{
    HistoryMerge result;
    const HistoryRead read = parseDrawHistory(content);
    // Any problem from the reader stops here, before the database is touched.
    if (!read.problems.empty()) {
        result.error = badLinesText(source, read.problems);
        return result;
    }
    result.error = mergeIntoDatabase(database, read.draws, read.hasBonus(), &result.merge);
    // newest is set only on a clean merge that produced draws, from the last of them.
    if (result.error.isEmpty() && !result.merge.draws.empty())
        result.newest = DateSerial::toDate(result.merge.draws.back().datum);
    return result;
}

QString differingDatesText(const QList<QDate>& dates)
{
    constexpr int kDatesShown = 20;
    QStringList shown;
    // Up to 20 dates are shown as dd.MM.yyyy; with 25 dates, the rest are summed up in the AndMore
    // line with 5.
    for (qsizetype i = 0; i < dates.size() && i < kDatesShown; ++i)
        shown << dates[i].toString(QStringLiteral("dd.MM.yyyy"));
    if (dates.size() > kDatesShown)
        shown << UiText::line(TextLine::AndMore).arg(dates.size() - kDatesShown);
    return UiText::line(TextLine::ImportDiffering) + shown.join(QStringLiteral(", "));
}
