/*
 * Holds a draw history read from CSV and answers from it. load parses the file into a map keyed by
 * calendar date, which keeps the draws in ascending date order. answer checks a program-and-day
 * query and looks that day up, and drawLine formats the draw it finds. wholeFile renders all draws
 * in one of three history formats, formatNamed maps a command-line name to one of them, and pathOf
 * gives each one's URL path.
 */
#include "DrawService.h"

#include "draws/DateSerial.h"
#include "draws/DrawCsv.h"
#include "draws/GameRules.h"

#include <QUrlQuery>

bool DrawService::load(const QByteArray& csv, QString* error)
{
    const CsvRead read = parseDrawCsv(csv);
    // A file with any problem is refused as a whole, and the map keeps whatever an earlier
    // successful load put there.
    if (!read.problems.empty()) {
        if (error) {
            QStringList lines;
            for (const CsvProblem& problem : read.problems)
                lines << QStringLiteral("line %1: %2").arg(problem.line).arg(problem.what);
            *error = lines.join(QLatin1Char('\n'));
        }
        return false;
    }
    // Cleared only after a clean parse, so a refused file never leaves the service half-loaded.
    draws_.clear();
    for (const Draw& draw : read.draws)
        draws_.insert(DateSerial::toDate(draw.datum), draw);
    return true;
}

DrawService::Answer DrawService::answer(const QUrlQuery& query) const
{
    const QString day = query.queryItemValue(QStringLiteral("Datum"));
    const QDate date = QDate::fromString(day, QStringLiteral("yyyyMMdd"));
    // The length check rejects an eight-character misfit such as "2026082" even when fromString
    // would not; "20260230" has the right length but is not a valid date, so it also gets 400.
    if (query.queryItemValue(QStringLiteral("Programm")) != u"Orbisa" || day.size() != 8
        || !date.isValid())
        return {400, QByteArrayLiteral("Bad request: expected Programm=Orbisa&Datum=yyyymmdd\r\n")};
    // With the newest draw on 2026-08-22, a query for 20260823 is treated as not drawn yet and
    // gets 500.
    if (draws_.isEmpty() || date > draws_.lastKey())
        return {500, QByteArray()};
    const auto found = draws_.constFind(date);
    // A day at or before the newest draw with no entry, including days before the first draw, is
    // an empty 200.
    if (found == draws_.constEnd())
        return {200, QByteArray()};
    return {200, drawLine(*found)};
}

QByteArray DrawService::drawLine(const Draw& draw)
{
    QByteArray line = DateSerial::toDate(draw.datum).toString(Qt::ISODate).toLatin1();
    for (int i = 0; i < 6; ++i)
        line += ',' + QByteArray::number(draw.number(i));
    // The three game fields after the bonus are always present, so a draw without them still ends
    // in ";;;", as in "1991-11-30,1,2,3,4,5,6,7;;;".
    line += ',' + QByteArray::number(draw.bonus()) + ';';
    if (GameRules::hasSpiel77(draw))
        line += GameRules::gameDigitsText(draw.spiel77);
    line += ';';
    if (GameRules::hasSuper6(draw))
        line += GameRules::gameDigitsText(draw.super6);
    line += ';';
    if (GameRules::hasSuperNumber(draw))
        line += QByteArray::number(draw.superNumber());
    return line + "\r\n";
}

QByteArray DrawService::wholeFile(HistoryFormat format) const
{
    // Map iteration yields values by ascending date, so every format receives the draws oldest
    // first.
    const std::vector<Draw> draws(draws_.cbegin(), draws_.cend());
    switch (format) {
    case HistoryFormat::Own: return drawCsv(draws);
    case HistoryFormat::ArchiveCsv: return archiveCsv(draws);
    case HistoryFormat::ArchiveJson: return archiveJson(draws);
    }
    return {};
}

std::optional<HistoryFormat> DrawService::formatNamed(const QString& name)
{
    if (name == u"own")
        return HistoryFormat::Own;
    if (name == u"archive-csv")
        return HistoryFormat::ArchiveCsv;
    if (name == u"archive-json")
        return HistoryFormat::ArchiveJson;
    return std::nullopt;
}

QString DrawService::pathOf(HistoryFormat format)
{
    switch (format) {
    case HistoryFormat::Own: return QStringLiteral("/draws/own.csv");
    case HistoryFormat::ArchiveCsv: return QStringLiteral("/draws/results.csv");
    case HistoryFormat::ArchiveJson: return QStringLiteral("/draws/archive.json");
    }
    return {};
}
