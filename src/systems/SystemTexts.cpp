/*
 * Builds the texts the user sees for systems: number lists, guarantee and info lines, hit and
 * class totals, a backtest report and a printout. Each is a UiText line filled in with arg.
 * backtestReport and printout put their lines together from the smaller functions here.
 */
#include "systems/SystemTexts.h"

#include "evaluation/TicketCost.h"
#include "systems/SystemRating.h"
#include "text/TextLine.h"
#include "text/UiText.h"

#include <bit>

namespace SystemTexts {

QString guarantee(Guarantee guarantee)
{
    return UiText::line(TextLine::GuaranteeInWords).arg(guarantee.hits).arg(guarantee.ifDrawn);
}

QString numbers(NumberMask numberMask)
{
    QString text;
    while (numberMask != 0) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        // Bit n stands for number n, so the index of the lowest set bit is the number itself;
        // clearing that bit next yields the numbers in ascending order, for example bits 3 and 7
        // give "3 7".
        text += QString::number(std::countr_zero(numberMask));
        numberMask &= numberMask - 1;
    }
    return text;
}

QString numbers(const std::vector<int>& numbers)
{
    QStringList words;
    for (int number : numbers)
        words << QString::number(number);
    return words.join(u' ');
}

QString info(const LottoSystem& system)
{
    // The row count picks the counted form; the guarantee's words are added only when one is set.
    if (!system.guarantee.isSet())
        return UiText::counted(TextLine::SystemInfoPlain, {qint64(system.rows.size())}).arg(system.rows.size());
    return UiText::counted(TextLine::SystemInfo, {qint64(system.rows.size())}).arg(system.rows.size()).arg(guarantee(system.guarantee));
}

QStringList totalsLines(const SystemTotals& totals)
{
    QStringList lines;
    // Only 6 down to 2 hits are listed; rows with fewer hits are not shown.
    for (int hits = 6; hits >= 2; --hits)
        lines << UiText::line(TextLine::SystemHits).arg(hits).arg(totals.perHits[std::size_t(hits)]);
    // When no rated draw had a class table, a single note replaces all class lines.
    if (totals.drawsWithClasses == 0) {
        lines << UiText::line(TextLine::NoClassTable);
        return lines;
    }
    // Classes with no rows are left out, and perClass[0] is never shown.
    for (int prizeClass = 1; prizeClass <= 9; ++prizeClass)
        if (totals.perClass[std::size_t(prizeClass)] > 0)
            lines << UiText::line(TextLine::SystemClassRows)
                         .arg(UiText::line(TextLine::PrizeClass).arg(prizeClass))
                         .arg(totals.perClass[std::size_t(prizeClass)]);
    return lines;
}

QStringList backtestReport(const LottoSystem& system, const SystemBacktest& result, const QString& from,
                           const QString& to, const QLocale& locale)
{
    QStringList lines;
    lines << UiText::line(TextLine::SystemBacktestHeading).arg(system.name, numbers(system.numbers), from, to);
    lines << info(system);
    lines << UiText::counted(TextLine::SystemBacktestDraws, {qint64(result.system.draws), qint64(result.skipped)})
                 .arg(result.system.draws).arg(result.skipped);
    lines << QString();
    // Draws before 2002 have no price kept: a stake of them alone is not shown.
    const auto stake = [&lines, &locale](const SystemTotals& totals) {
        // The stake shows once at least one rated draw had a price, and then it sums only the
        // priced draws.
        if (totals.draws > totals.unpricedDraws)
            lines << UiText::line(TextLine::SystemBacktestStake).arg(euroText(totals.stakeCents, locale));
    };
    lines << totalsLines(result.system);
    stake(result.system);
    // randomRows has as many rows as the system, so this line also states the system's row count.
    lines << QString() << UiText::line(TextLine::SystemBacktestRandom).arg(result.randomRows.size());
    lines << totalsLines(result.random);
    stake(result.random);
    return lines;
}

QStringList printout(const LottoSystem& system, const QStringList& costLines)
{
    QStringList lines;
    lines << UiText::line(TextLine::SystemPrintHeading).arg(system.name, numbers(system.numbers));
    lines << info(system);
    lines << costLines;
    lines << QString();
    const std::vector<SixNumbers> rows = system.sortedRows();
    // The width is the digit count of the row count, for example 150 rows give 3, so " 1:" lines
    // up with "150:"; each number is padded to two places.
    const int width = int(QString::number(rows.size()).size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        QString line = QStringLiteral("%1:").arg(int(r + 1), width);
        for (int number : rows[r])
            line += QStringLiteral(" %1").arg(number, 2);
        lines << line;
    }
    return lines;
}

} // namespace SystemTexts
