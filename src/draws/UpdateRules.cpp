/*
 * Holds the online update's decisions that need no network. firstDay picks the day to ask for,
 * query builds the request for it, and classify maps the HTTP status to a reply. For a 200 answer,
 * readAnswer splits the body with bodyLines, checks each line with parseLine and lineDay, and
 * builds the record with recordFor; any refused line empties the records, so nothing of a damaged
 * answer is stored. The status texts are UiText lines filled with their arguments.
 */
#include "draws/UpdateRules.h"

#include "draws/DateSerial.h"
#include "draws/GameRules.h"
#include "text/TextLine.h"
#include "text/UiText.h"

#include <QRegularExpression>

namespace UpdateRules {

QDate firstDay(const std::optional<Draw>& lastStored, const QDate& chosen)
{
    // A datum of 0 or below counts as no stored draw, as does one that converts to an invalid
    // date; both fall back to the chosen date.
    if (lastStored && lastStored->datum > 0.0) {
        const QDate last = DateSerial::toDate(lastStored->datum);
        if (last.isValid())
            return last.addDays(1);
    }
    return chosen.addDays(1);
}

QString query(const QDate& day)
{
    // The day goes out as eight digits, year, month and day, each zero-padded.
    return QStringLiteral("Programm=Orbisa&Datum=") + day.toString(QStringLiteral("yyyyMMdd"));
}

Reply classify(int status)
{
    if (status == 200)
        return Reply::Draws;
    // 500 is tested before the general "above 200" case, so it never counts as Failed.
    if (status == 500)
        return Reply::NotYet;
    if (status > 200)
        return Reply::Failed;
    // Every status below 200, including 0 or a negative value, ends here.
    return Reply::Nothing;
}

QString loadingText()
{
    return UiText::line(TextLine::UpdateLoading);
}

QString receivedText(qint64 bytes)
{
    return UiText::line(TextLine::UpdateReceived).arg(bytes);
}

QString accuracyNote()
{
    return UiText::line(TextLine::UpdateAccuracy);
}

QString notYetText(const QDate& day)
{
    return UiText::line(TextLine::UpdateNotYet).arg(day.toString(QStringLiteral("dd.MM.yyyy")));
}

QString failedText(int status, const QString& reasonPhrase)
{
    return UiText::line(TextLine::UpdateFailed).arg(QString::number(status), reasonPhrase);
}

QStringList bodyLines(const QByteArray& body)
{
    // The service answers in 8-bit text; digits and separators are ASCII,
    // anything else is only ever shown back to the user.
    const QString text = QString::fromLatin1(body);
    // CR LF is listed before LF and CR so one Windows line break splits once, not twice.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines;
    for (const QString& line : text.split(lineBreak))
        if (!line.trimmed().isEmpty())
            lines << line;
    return lines;
}

namespace {

std::optional<int> decimal(const QString& field)
{
    const QString trimmed = field.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        // isDigit alone would also take digits of other scripts; a sign is allowed only first, so
        // "+" or "-" alone passes here and fails in toInt.
        if (!(c.isDigit() && c.unicode() < 128) && !(i == 0 && (c == u'+' || c == u'-')))
            return std::nullopt;
    }
    bool ok = false;
    const int value = trimmed.toInt(&ok, 10);
    // A value too large for int makes toInt fail, so it is refused like a non-number.
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

ParsedLine parseLine(const QString& line)
{
    ParsedLine parsed;
    QString rest = line;
    // A line that ends before a field shows itself whole: an empty text would
    // end the update without saying why.
    const auto fail = [&parsed, &line](const QString& text) {
        parsed.ok = false;
        parsed.problem = text.isEmpty() ? line : text;
        return parsed;
    };

    qsizetype comma = rest.indexOf(u',');
    // The first field, the date, is skipped unchecked here; readAnswer checks it with lineDay.
    if (comma < 0)
        return fail(rest);
    rest = rest.mid(comma + 1);
    for (int i = 0; i < 6; ++i) {
        comma = rest.indexOf(u',');
        // The sixth number must also be followed by a comma: without one the field is empty,
        // decimal refuses it, and the rest of the line is shown.
        const std::optional<int> number = decimal(comma < 0 ? QString() : rest.left(comma));
        if (!number)
            return fail(rest);
        parsed.numbers[std::size_t(i)] = *number;
        rest = rest.mid(comma + 1);
    }
    const qsizetype semicolon = rest.indexOf(u';');
    const std::optional<int> bonus = decimal(semicolon < 0 ? QString() : rest.left(semicolon));
    if (!bonus)
        return fail(rest);
    parsed.bonus = *bonus;

    std::array<bool, 50> seen{};
    for (int n : parsed.numbers) {
        // Short-circuit: seen is indexed only for a number isLottoNumber accepted; a repeated
        // number fails like an out-of-range one.
        if (!isLottoNumber(n) || seen[std::size_t(n)])
            return fail(line);
        seen[std::size_t(n)] = true;
    }
    // A bonus of 0 is accepted, which is how a draw without bonus number is written.
    if (parsed.bonus < 0 || parsed.bonus > 49)
        return fail(line);

    // After the bonus: Spiel 77, Super 6 and the super number, each optional.
    const QStringList games = rest.mid(semicolon + 1).split(u';');
    // A field that is not exactly the game's digits counts as no game.
    parsed.spiel77 = GameRules::gameDigits<7>(games.value(0).trimmed()).value_or(decltype(parsed.spiel77){});
    // A missing game field reads as an empty string, so it becomes all zeros, the same as a
    // malformed one.
    parsed.super6 = GameRules::gameDigits<6>(games.value(1).trimmed()).value_or(decltype(parsed.super6){});
    const QString superText = games.value(2).trimmed();
    if (!superText.isEmpty()) {
        if (superText.size() != 1 || superText.at(0) < u'0' || superText.at(0) > u'9')
            return fail(line);
        // The single ASCII digit is taken as its value, for example '7' gives 7; an empty field
        // leaves 0.
        parsed.superNumber = superText.at(0).unicode() - u'0';
    }
    parsed.ok = true;
    return parsed;
}

Draw recordFor(const ParsedLine& line, const QDate& day)
{
    // Expects a line with ok set: the byte casts rely on parseLine's range checks.
    Draw draw;
    draw.datum = DateSerial::fromDate(day);
    for (std::size_t i = 0; i < 6; ++i)
        draw.zahlen[i] = std::uint8_t(line.numbers[i]);
    draw.zahlen[6] = std::uint8_t(line.bonus);
    // Byte layout: 0..5 the six numbers in line order, 6 the bonus, 7 the super number.
    draw.zahlen[7] = std::uint8_t(line.superNumber);
    // A line without the games leaves them 0, never another record's bytes.
    draw.spiel77 = line.spiel77;
    draw.super6 = line.super6;
    return draw;
}

QDate lineDay(const QString& line)
{
    // Without a comma indexOf gives -1 and left takes the whole line as the field.
    const QString field = line.left(line.indexOf(u',')).trimmed();
    // Exactly the digits of the format: QDate would also take "2026-8-5".
    static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    static const QRegularExpression german(QStringLiteral("^\\d{2}\\.\\d{2}\\.\\d{4}$"));
    if (iso.match(field).hasMatch())
        return QDate::fromString(field, QStringLiteral("yyyy-MM-dd"));
    if (german.match(field).hasMatch())
        return QDate::fromString(field, QStringLiteral("dd.MM.yyyy"));
    return {};
}

QString shownLine(const QString& line)
{
    constexpr qsizetype kShown = 80;
    QString shown;
    for (const QChar c : line.left(kShown))
        shown += c.isPrint() ? c : QChar(u'?');
    // The ellipsis is added only when something was actually cut off.
    if (line.size() > kShown)
        shown += QStringLiteral(" …");
    return shown;
}

DayAnswer readAnswer(const QByteArray& body, const QDate& day)
{
    const QString date = day.toString(QStringLiteral("dd.MM.yyyy"));
    DayAnswer answer;
    for (const QString& line : bodyLines(body)) {
        const ParsedLine parsed = parseLine(line);
        // parseLine's own problem text is not used; each message names the requested day and the
        // shown line.
        if (!parsed.ok)
            answer.problem = UiText::line(TextLine::UpdateNotADraw).arg(date, shownLine(line));
        else if (lineDay(line) != day)
            answer.problem = UiText::line(TextLine::UpdateWrongDay).arg(date, shownLine(line));
        else if (!answer.records.empty())
            // Even the same line twice: one day has one draw, and a service
            // that repeats itself cannot be trusted with the first copy either.
            answer.problem = UiText::line(TextLine::UpdateTwoDraws).arg(date);
        if (!answer.problem.isEmpty()) {
            // Drops a record taken from an earlier line, so a refused answer stores nothing; an
            // empty body ends with neither records nor problem.
            answer.records.clear();
            return answer;
        }
        answer.records.push_back(recordFor(parsed, day));
    }
    return answer;
}

} // namespace UpdateRules
