/*
 * Builds a ticket's stake from its per-draw parts, and parses and formats amounts held in cents.
 */
#include "evaluation/TicketCost.h"

#include "evaluation/PrizeClasses.h"

#include <QRegularExpression>

TicketCost ticketCost(int rows, bool spiel77, bool super6, int draws, qint64 feeCents, qint64 rowCents)
{
    TicketCost cost;
    // Negative rows, draws and fee count as 0. For example, 12 rows at 120 plus 250 and 125 give
    // 1815 per draw; over 4 draws with a fee of 50 that is 7310.
    cost.rowsPerDraw = qint64(std::max(rows, 0)) * rowCents;
    cost.spiel77PerDraw = spiel77 ? Prices::kSpiel77Cents : 0;
    cost.super6PerDraw = super6 ? Prices::kSuper6Cents : 0;
    cost.perDraw = cost.rowsPerDraw + cost.spiel77PerDraw + cost.super6PerDraw;
    cost.draws = std::max(draws, 0);
    cost.fee = std::max<qint64>(feeCents, 0);
    cost.run = cost.perDraw * cost.draws + cost.fee;
    return cost;
}

std::optional<qint64> parseCents(const QString& text)
{
    // There is no sign in the pattern, so negative amounts fail to match.
    static const QRegularExpression amount(QStringLiteral("^(\\d{1,7})(?:[.,](\\d{1,2}))?$"));
    const QRegularExpressionMatch m = amount.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    qint64 cents = m.captured(1).toLongLong() * 100;
    const QString fraction = m.captured(2);
    if (!fraction.isEmpty())
        cents += fraction.size() == 1 ? fraction.toInt() * 10 : fraction.toInt();
    return cents;
}

QString euroText(qint64 cents, const QLocale& locale)
{
    return locale.toString(double(cents) / 100.0, 'f', 2) + QStringLiteral(" €");
}

qint64 rowCentsOn(double date)
{
    return Prize::rowPriceCents(date).value_or(Prices::kRowCents);
}
