/*
 * Builds the text lines that tell what a ticket won and what it costs. For one draw,
 * drawResultText joins classesText, the digit game texts and the drawn digits with semicolons.
 * summaryLines and runReport list these lines per draw, then add the fixed-amount total from
 * fixedAmountLines and the stake. runReport rates the run itself through rateTicketRun and adds
 * costLines; summaryLines instead takes results and a TicketCost that were already computed. Every
 * result's drawIndex must point into the draws span passed with it, and the wording comes from
 * UiText lines.
 */
#include "evaluation/TicketReport.h"

#include "draws/DateSerial.h"
#include "draws/GameRules.h"
#include "text/TextLine.h"
#include "text/UiText.h"

#include <QDate>

#include <algorithm>

namespace TicketReport {

namespace {

QString line(int index)
{
    return UiText::line(index);
}

QString classText(int prizeClass)
{
    // PrizeClassShort takes the class number as its only argument, so the Lotto classes and the
    // digit games name a class the same way.
    return line(TextLine::PrizeClassShort).arg(prizeClass);
}

// `prizeClass` as the rating gave it: -1 when the game could not be rated.
QString digitGameText(const QString& game, int prizeClass, qint64 amountCents, bool validNumber,
                      bool drawHasDigits, const QLocale& locale)
{
    // The order of the checks matters: an invalid number is reported first, so a ticket without a
    // valid Losnummer never reads as lost; missing digits or an unrated class come next; only
    // class 0 counts as not won.
    if (!validNumber)
        return line(TextLine::DigitGameNoLosnummer).arg(game);
    if (!drawHasDigits || prizeClass < 0)
        return line(TextLine::DigitGameNoNumbers).arg(game);
    if (prizeClass == 0)
        return line(TextLine::DigitGameNotWon).arg(game);
    // The jackpot's amount varies from draw to draw.
    const QString amount = amountCents > 0 ? euroText(amountCents, locale) : line(TextLine::Jackpot);
    return line(TextLine::DigitGameWon).arg(game, classText(prizeClass), amount);
}

QString daysText(DrawDays days, const QLocale& locale)
{
    // Day names come from the locale, so they follow the interface language.
    const QString wednesday = locale.dayName(Qt::Wednesday);
    const QString saturday = locale.dayName(Qt::Saturday);
    switch (days) {
    case DrawDays::Wednesday: return wednesday;
    case DrawDays::Both: return wednesday + QStringLiteral(" + ") + saturday;
    case DrawDays::Saturday: break;
    }
    // Saturday breaks out of the switch to this return, which also serves any value the switch
    // does not list.
    return saturday;
}

// A game played that this draw could not rate: no valid number, or no
// digits in the draw. A game not played is no unchecked one.
bool spiel77Unchecked(const TicketDrawResult& result, const TicketPlay& play, const Draw& draw)
{
    return play.spiel77
           && (!Prize::isValidLosnummer(play.losnummer) || !GameRules::hasSpiel77(draw) || result.spiel77Class < 0);
}

// Same rule as spiel77Unchecked, judged by the draw's Super 6 digits and the Super 6 class.
bool super6Unchecked(const TicketDrawResult& result, const TicketPlay& play, const Draw& draw)
{
    return play.super6
           && (!Prize::isValidLosnummer(play.losnummer) || !GameRules::hasSuper6(draw) || result.super6Class < 0);
}

QString dateText(double date)
{
    // Dates are serial numbers; they are printed as day.month.year whatever the locale.
    return DateSerial::toDate(date).toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

QString classesText(const TicketDrawResult& result, const QLocale& locale)
{
    // Without a class table, perClass is not read at all; only a row with six hits changes the
    // text.
    if (!result.classTable) {
        // Six hits won even when no class table is kept: say so, not "nothing".
        const bool six = std::any_of(result.rows.begin(), result.rows.end(),
                                     [](const Prize::RowResult& row) { return row.hits == 6; });
        return line(six ? TextLine::SixHitsNoTable : TextLine::NoClassTable);
    }
    QStringList parts;
    // Index 0 holds rows without a class and is not listed; classes with no rows are skipped, so
    // perClass[5] = 1 and perClass[8] = 2 give two parts in class order.
    for (std::size_t k = 1; k < result.perClass.size(); ++k) {
        if (result.perClass[k] == 0)
            continue;
        // The bracketed amount is the class's fixed amount times its row count, so two rows of
        // class 9 show twice that class's amount.
        QString part = classText(int(k)) + QStringLiteral(" ×") + QString::number(result.perClass[k]);
        // A fixed amount is shown as the digit games show theirs.
        if (const qint64 amount = Prize::lottoAmountCents(int(k), result.date); amount > 0)
            part += QStringLiteral(" (") + euroText(amount * result.perClass[k], locale) + u')';
        parts << part;
    }
    // When no class from 1 to 9 has a row, one line saying so replaces the list.
    return parts.isEmpty() ? line(TextLine::TicketNoClass)
                           : line(TextLine::TicketClasses).arg(parts.join(QStringLiteral(", ")));
}

QString spiel77Text(const TicketDrawResult& result, const TicketPlay& play, const Draw& draw,
                    const QLocale& locale)
{
    // A game not played gives an empty text, which drawResultText then leaves out.
    if (!play.spiel77)
        return {};
    // The amount is looked up even for class -1 or 0, but digitGameText returns before it uses the
    // amount in those cases.
    return digitGameText(QStringLiteral("Spiel 77"), result.spiel77Class,
                         Prize::spiel77AmountCents(result.spiel77Class),
                         Prize::isValidLosnummer(play.losnummer), GameRules::hasSpiel77(draw), locale);
}

QString super6Text(const TicketDrawResult& result, const TicketPlay& play, const Draw& draw,
                   const QLocale& locale)
{
    if (!play.super6)
        return {};
    return digitGameText(QStringLiteral("Super 6"), result.super6Class,
                         Prize::super6AmountCents(result.super6Class),
                         Prize::isValidLosnummer(play.losnummer), GameRules::hasSuper6(draw), locale);
}

QString drawResultText(const TicketDrawResult& result, const TicketPlay& play, const Draw& draw,
                       const QLocale& locale)
{
    // The classes part always comes first, even when the ticket plays no digit game.
    QStringList parts{classesText(result, locale)};
    for (const QString& game : {spiel77Text(result, play, draw, locale), super6Text(result, play, draw, locale)})
        if (!game.isEmpty())
            parts << game;
    // The drawn digits go last, so the user can compare them with the result before them.
    const QString drawn = drawnDigitsText(play, draw);
    if (!drawn.isEmpty())
        parts << drawn;
    return parts.join(QStringLiteral("; "));
}

QString drawnDigitsText(const TicketPlay& play, const Draw& draw)
{
    QStringList parts;
    if (play.spiel77 && GameRules::hasSpiel77(draw))
        parts << line(TextLine::DrawnDigits)
                     .arg(QStringLiteral("Spiel 77"), QString::fromLatin1(GameRules::gameDigitsText(draw.spiel77)));
    if (play.super6 && GameRules::hasSuper6(draw))
        parts << line(TextLine::DrawnDigits)
                     .arg(QStringLiteral("Super 6"), QString::fromLatin1(GameRules::gameDigitsText(draw.super6)));
    // Empty when no played game has digits in the draw; both callers then drop the text.
    return parts.join(QStringLiteral(", "));
}

namespace {

// The fixed amounts won over the draws rated (class 9, Spiel 77, Super 6).
// Games that could not be checked in any draw are said so: a sum of 0,00 €
// would claim they were checked and lost. Class 9's amount still counts.
QStringList fixedAmountLines(std::span<const TicketDrawResult> results, std::span<const Draw> draws,
                             const TicketPlay& play, const QLocale& locale, bool always)
{
    qint64 fixed = 0;
    bool jackpot = false;
    bool gamesChecked = false;
    for (const TicketDrawResult& result : results) {
        const Draw& draw = draws[std::size_t(result.drawIndex)];
        fixed += result.fixedAmountCents;
        jackpot = jackpot || result.jackpot;
        // gamesChecked becomes true once any played game could be rated in any draw; it stays
        // false while every draw left both games unrated.
        gamesChecked = gamesChecked || (play.spiel77 && !spiel77Unchecked(result, play, draw))
                       || (play.super6 && !super6Unchecked(result, play, draw));
    }
    const bool games = play.spiel77 || play.super6;
    // With no results, nothing is called unchecked, so an empty run gets no not-checked line.
    const bool gamesUnchecked = games && !results.empty() && !gamesChecked;
    QStringList lines;
    if (gamesUnchecked)
        lines << line(TextLine::TicketFixedNotChecked);
    // The sum line appears when something was won, when a played game was checked, or when
    // `always` asks for it and no game went unchecked. For example, a ticket with no digit games
    // and no class 9 win, with always false, gets no sum line; an unchecked game with a class 9
    // win gets both lines.
    if (fixed > 0 || (games && !gamesUnchecked) || (always && !gamesUnchecked)) {
        QString amount = euroText(fixed, locale);
        if (jackpot)
            amount += QStringLiteral(" + ") + line(TextLine::Jackpot);
        lines << line(TextLine::SummaryFixed).arg(amount);
    }
    return lines;
}

} // namespace

QStringList summaryLines(std::span<const TicketDrawResult> results, std::span<const Draw> draws,
                         const TicketPlay& play, const TicketCost& cost, const QLocale& locale)
{
    // The heading takes the number of draws rated.
    QStringList lines{line(TextLine::SummaryHeading).arg(results.size())};
    for (const TicketDrawResult& result : results) {
        const Draw& draw = draws[std::size_t(result.drawIndex)];
        lines << dateText(draw.datum) + QStringLiteral(": ") + drawResultText(result, play, draw, locale);
    }
    // With always set to true, the summary shows the sum even for a ticket that plays no digit
    // game.
    lines << fixedAmountLines(results, draws, play, locale, true);
    // The stake of the draws rated so far, with the fee once.
    lines << line(TextLine::SummaryStake).arg(euroText(cost.perDraw * qint64(results.size()) + cost.fee, locale));
    return lines;
}

QStringList costLines(int rows, const TicketPlay& play, const TicketRun& run, const QString& feeText,
                      const QLocale& locale)
{
    QStringList lines;
    // Text that is no amount is reported on its own line, and the fee then counts as 0.
    const std::optional<qint64> fee = parseCents(feeText);
    if (!fee)
        lines << line(TextLine::TicketFeeInvalid).arg(feeText);
    // The row price follows the run's first date.
    const qint64 rowCents = rowCentsOn(run.firstDate);
    const TicketCost cost = ticketCost(rows, play.spiel77, play.super6, run.paidDraws(), fee.value_or(0), rowCents);

    // The row count and row price come first; a digit game's price follows only when it is played,
    // and all parts are joined with " + ".
    QStringList parts{UiText::counted(TextLine::TicketRowsPrice, {rows}).arg(QString::number(rows), euroText(rowCents, locale))};
    if (play.spiel77)
        parts << euroText(cost.spiel77PerDraw, locale) + QStringLiteral(" (Spiel 77)");
    if (play.super6)
        parts << euroText(cost.super6PerDraw, locale) + QStringLiteral(" (Super 6)");
    lines << line(TextLine::TicketStakePerDraw).arg(parts.join(QStringLiteral(" + ")), euroText(cost.perDraw, locale));

    // weeks of 0 or less means the ticket runs until changed, so the per-week text is chosen
    // instead of the run text.
    const int runLine = run.weeks > 0 ? TextLine::TicketStakeRun : TextLine::TicketStakeWeek;
    lines << UiText::counted(runLine, {cost.draws}).arg(QString::number(cost.draws), QString::number(cost.draws),
                               euroText(cost.perDraw, locale), euroText(cost.fee, locale),
                               euroText(cost.run, locale));
    return lines;
}

QStringList runReport(std::span<const TicketRow> rows, std::span<const Draw> draws,
                      const TicketRun& run, const TicketPlay& play, const QString& feeText,
                      const QLocale& locale)
{
    // A blank Losnummer shows as a dash; any other text is shown as typed, untrimmed.
    const QString number = play.losnummer.trimmed().isEmpty() ? QStringLiteral("–") : play.losnummer;
    QStringList lines{UiText::counted(TextLine::TicketReportHeading, {qint64(rows.size())})
                          .arg(QString::number(rows.size()), number, dateText(run.firstDate),
                               daysText(run.days, locale), weeksText(run.weeks)),
                      QString()};
    const std::vector<TicketDrawResult> results = rateTicketRun(rows, draws, run, play);
    for (const TicketDrawResult& result : results) {
        const Draw& draw = draws[std::size_t(result.drawIndex)];
        lines << dateText(draw.datum) + QStringLiteral(": ") + drawResultText(result, play, draw, locale);
    }
    // When no stored draw falls in the run, a line says so and the stake line below is left out.
    if (results.empty())
        lines << line(TextLine::TicketRunNoDraw);
    lines << QString();
    // With always set to false, a report shows the sum line only when something was won or a
    // played game was checked.
    lines << fixedAmountLines(results, draws, play, locale, false);
    lines << costLines(int(rows.size()), play, run, feeText, locale);
    if (!results.empty()) {
        // The stake uses the same inputs as costLines, but counts the draws rated instead of the
        // paid draws of the run.
        const TicketCost cost = ticketCost(int(rows.size()), play.spiel77, play.super6, run.paidDraws(),
                                           parseCents(feeText).value_or(0), rowCentsOn(run.firstDate));
        lines << line(TextLine::SummaryStake).arg(euroText(cost.perDraw * qint64(results.size()) + cost.fee, locale));
    }
    return lines;
}

QString weeksText(int weeks)
{
    // weeks of 0 or less means until changed; exactly 1 has its own line, and larger counts go
    // into the counted text.
    if (weeks <= 0)
        return line(TextLine::TicketUntilChanged);
    return weeks == 1 ? line(TextLine::TicketOneWeek) : UiText::counted(TextLine::TicketWeeks, {weeks}).arg(weeks);
}

} // namespace TicketReport
