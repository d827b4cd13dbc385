/*
 * Runs the tally of a backtest over past draws and reports it. For each rated draw, addPass stores
 * the valid rows as masks for the comparison with chance, adds the pass's hit table, indexed by
 * hit count and by whether the bonus was hit, to the weekend or other-days totals and to the
 * observed totals, and then calls addClasses. addClasses counts the prize classes per era of
 * rules, in tenths of a row, beside the counts that rows chosen at random would have scored.
 * report turns these totals into text lines, using classLines for the prize classes and Chance for
 * the comparison.
 */
#include "evaluation/Backtest.h"

#include "draws/DateSerial.h"
#include "draws/GameRules.h"
#include "evaluation/PrizeClasses.h"
#include "text/TextLine.h"
#include "text/UiText.h"

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <span>

// Returns how many rows of this pass hit three or more numbers, bonus or not.
int BacktestCounts::addPass(const Statistik& statistik, const Draw& ratedDraw, const BoardRows& rows)
{
    Chance::Pass pass;
    pass.draw = Chance::drawMask({ratedDraw.number(0), ratedDraw.number(1), ratedDraw.number(2),
                                  ratedDraw.number(3), ratedDraw.number(4), ratedDraw.number(5)});
    const std::array<qint32, 9> zahl = ratedDraw.zahl();
    for (const auto& cells : rows) {
        // The rows the rating counted: six numbers, none missing.
        const RowRating rating = rateRow(cells, zahl);
        if (rating.valid)
            pass.rows.push_back(Chance::rowMask(rating.sorted));
    }
    observed.passes.push_back(std::move(pass));

    const int weekday = DateSerial::weekday(ratedDraw.datum);
    // Saturday and Sunday draws go to weekend, every other weekday to otherDays.
    Statistik& target = weekday == DateSerial::Saturday || weekday == DateSerial::Sunday
                            ? weekend
                            : otherDays;
    // A draw stored without bonus number holds 0 there, which no row can hit.
    const bool hasBonus = isLottoNumber(ratedDraw.bonus());
    int threeOrMore = 0;
    for (std::size_t k = 0; k < statistik.size(); ++k) {
        for (std::size_t b = 0; b < 2; ++b) {
            target[k][b] += statistik[k][b];
            observed.rows[k][b] += statistik[k][b];
            (hasBonus ? observed.rowsWithBonus : observed.rowsWithoutBonus) += statistik[k][b];
            if (k >= 3)
                threeOrMore += statistik[k][b];
        }
    }
    // Side 0 is the weekend column and 1 the other-days column, the same order as the tenths and
    // expected arrays.
    addClasses(statistik, ratedDraw, &target == &weekend ? 0 : 1);
    ++passes;
    return threeOrMore;
}

void BacktestCounts::addClasses(const Statistik& statistik, const Draw& ratedDraw, std::size_t side)
{
    const Prize::Era* era = Prize::eraOn(ratedDraw.datum);
    // eraOn points into eras(), so the index is the pointer distance; no era gives eras.size(),
    // which fails the next check, as does an era beyond this tally's array.
    const auto index = era ? std::size_t(era - Prize::eras().data()) : eras.size();
    if (index >= eras.size()) {
        ++passesWithoutTable;
        return;
    }
    EraClasses& tally = eras[index];
    ++tally.passes;
    const bool hasBonus = GameRules::hasBonus(ratedDraw);
    // All rows of the pass, whatever they hit: the base for the expected counts.
    qint64 rated = 0;
    for (const auto& hits : statistik)
        rated += hits[0] + hits[1];
    for (std::size_t k = 0; k < statistik.size(); ++k) {
        for (std::size_t b = 0; b < 2; ++b) {
            const qint64 rows = statistik[k][b];
            // A random row of six different numbers: k hits, and the bonus
            // number among its other numbers or not.
            const double chance = hasBonus ? Chance::probability(int(k), b == 1)
                                           : (b == 0 ? Chance::hitProbability(int(k)) : 0.0);
            // Counts are kept in tenths so a super number counted by chance splits a row: with 20
            // rows of 3 hits, 20 tenths (2.0 rows) go to the class that needs the drawn super
            // number and 180 tenths (18.0 rows) to the class without it.
            const auto add = [&](int ticket, qint64 tenths) {
                const int prizeClass = Prize::rateHits(int(k), b == 1, ratedDraw, ticket).prizeClass;
                // Hits that win no class in this era are not counted.
                if (prizeClass <= 0)
                    return;
                tally.tenths[std::size_t(prizeClass)][side] += rows * tenths;
                // Expected rows: all rated rows times the chance of this hit case, scaled by the
                // same share of the row.
                tally.expected[std::size_t(prizeClass)][side] += double(rated) * chance * double(tenths) / 10.0;
            };
            if (ticketSuper >= 0) {
                add(ticketSuper, 10);
            } else {
                add(ratedDraw.superNumber(), 1); // the ticket's super number is the drawn one
                add(-1, 9);
            }
        }
    }
}

namespace {

// The counts per prize class, one block per era of rules the rated draws
// fell in: whole rows with the ticket's super number, expected rows with one
// decimal when it was counted by chance, and beside them what rows chosen at
// random would have scored. Then how the super number was counted, and a
// note for draws without a table.
QStringList classLines(const BacktestCounts& counts)
{
    QStringList lines;
    const bool byChance = counts.ticketSuper < 0;
    const QLocale german(QLocale::German);
    const auto rows = [&](qint64 tenths) {
        // By chance, one decimal with a German decimal comma; with a fixed ticket super number
        // every count is a multiple of ten tenths, so whole rows.
        return byChance ? german.toString(double(tenths) / 10.0, 'f', 1) : QString::number(tenths / 10);
    };
    const std::span<const Prize::Era> eras = Prize::eras();
    bool anyEra = false;
    // Bounded by both arrays, so a tally without a matching era is never read.
    for (std::size_t e = 0; e < counts.eras.size() && e < eras.size(); ++e) {
        const BacktestCounts::EraClasses& tally = counts.eras[e];
        if (tally.passes == 0)
            continue;
        anyEra = true;
        const Prize::Era& era = eras[e];
        const bool bonusRules = Prize::hasBonusClasses(era);
        // The bonus rules end where the next era begins.
        const double until = e + 1 < eras.size() ? eras[e + 1].from : era.from;
        lines << (bonusRules ? UiText::line(TextLine::BacktestEraBonus).arg(DateSerial::toDate(until).toString(QStringLiteral("dd.MM.yyyy")))
                             : UiText::line(TextLine::BacktestEraSuper).arg(DateSerial::toDate(era.from).toString(QStringLiteral("dd.MM.yyyy"))));
        for (int c = 1; c <= Prize::classCount(era); ++c) {
            const Prize::ClassRule& rule = era.classes[std::size_t(c - 1)];
            QString name = UiText::line(TextLine::PrizeClass).arg(c) + QStringLiteral(" (%1").arg(rule.hits);
            // The class name shows the hits and, if the class needs one, "SZ" for the super number
            // or "ZZ" for the bonus.
            if (rule.extra == Prize::Extra::SuperNumber)
                name += QStringLiteral(" + SZ");
            else if (rule.extra == Prize::Extra::Bonus)
                name += QStringLiteral(" + ZZ");
            name += QLatin1Char(')');
            const auto& got = tally.tenths[std::size_t(c)];
            const auto& expected = tally.expected[std::size_t(c)];
            // Columns: class name, weekend rows, other-days rows, then the expected counts for
            // both sides.
            lines << QStringLiteral("%1\t=>\t%2\t=>\t%3\t%4")
                         .arg(name, rows(got[0]), rows(got[1]),
                              UiText::line(TextLine::BacktestClassExpected)
                                  .arg(Chance::decimal(expected[0]), Chance::decimal(expected[1])));
        }
    }
    // The note on how the super number was counted appears only when some era had passes.
    if (anyEra)
        lines << (byChance ? UiText::line(TextLine::BacktestClassesByChance)
                           : UiText::line(TextLine::BacktestClassesTicket).arg(counts.ticketSuper));
    if (counts.passesWithoutTable > 0)
        lines << UiText::line(TextLine::NoClassTable);
    return lines;
}

} // namespace

namespace Backtest {

int advanceDays(bool saturdays, bool wednesdays)
{
    // 3 only when both weekdays are chosen, otherwise 6.
    return saturdays && wednesdays ? 3 : 6;
}

QStringList report(const BacktestCounts& counts, const ReportTexts& texts, bool stopped)
{
    QStringList lines{texts.heading};
    const QString row = QStringLiteral("%1\t=>\t%2\t=>\t%3");
    for (std::size_t k = 0; k <= 6; ++k) {
        lines << row.arg(QStringLiteral("%1x").arg(k))
                     .arg(counts.weekend[k][0])
                     .arg(counts.otherDays[k][0]);
        // No line for six hits with bonus is written: k with bonus goes up to 5 only.
        if (k <= 5)
            lines << row.arg(UiText::line(TextLine::HitsWithBonus).arg(k))
                         .arg(counts.weekend[k][1])
                         .arg(counts.otherDays[k][1]);
    }
    lines << classLines(counts);
    lines << QString() << UiText::counted(texts.passes, {counts.passes}).arg(counts.passes);
    lines << Chance::report(Chance::compare(counts.observed),
                            Chance::threeOrMoreTest(counts.observed.passes));
    // Marks a report of a run stopped early, with the passes done so far.
    if (stopped)
        lines << UiText::counted(texts.stopped, {counts.passes}).arg(counts.passes);
    return lines;
}

} // namespace Backtest
