/*
 * Rates a system's rows, given as number masks, against stored draws. Each draw becomes a mask,
 * the rows are counted by hits and by whether they hold the bonus number, and each such count gets
 * its prize class from Prize::rateHits. rate handles one draw and rateRun the draws of a ticket
 * run. backtest sums the draws of a date range into SystemTotals twice, once for the system and
 * once for as many random rows from a seeded generator. A draw that gives no valid mask is marked
 * unrated and adds nothing to any total.
 */
#include "systems/SystemRating.h"

#include "evaluation/ChanceComparison.h"
#include "evaluation/PrizeClasses.h"
#include "evaluation/TicketCost.h"
#include "evaluation/TicketRun.h"
#include "generator/Random.h"

#include <bit>
#include <cmath>

void SystemTotals::add(const SystemDrawRating& rating, std::size_t rows)
{
    // An unrated draw leaves every total untouched, so draws counts rated draws only.
    if (!rating.rated)
        return;
    ++draws;
    drawsWithClasses += rating.classTable ? 1 : 0;
    for (std::size_t i = 0; i < perHits.size(); ++i)
        perHits[i] += rating.perHits[i];
    for (std::size_t i = 0; i < perClass.size(); ++i)
        perClass[i] += rating.perClass[i];
    // At the price in force on the draw's date; none is kept before 2002.
    if (const std::optional<qint64> price = Prize::rowPriceCents(rating.date))
        stakeCents += std::int64_t(rows) * *price;
    else
        ++unpricedDraws;
}

namespace SystemRating {

NumberMask drawMask(const Draw& draw)
{
    // A number outside 1..49 sets no bit and a repeated one sets its bit once:
    // six bits only for six different valid numbers.
    const NumberMask mask = Chance::drawMask(
        {draw.number(0), draw.number(1), draw.number(2), draw.number(3), draw.number(4), draw.number(5)});
    // Example: the numbers 3 3 7 12 19 23 set five bits, so the mask is 0 and rate leaves the draw
    // unrated.
    return std::popcount(mask) == 6 ? mask : 0;
}

SystemDrawRating rate(std::span<const NumberMask> rows, const Draw& draw, int ticketSuper)
{
    SystemDrawRating rating;
    rating.date = draw.datum;
    const NumberMask drawn = drawMask(draw);
    if (drawn == 0)
        return rating;
    rating.rated = true;
    // A bonus outside 1..49 gives an empty mask, so every row then falls in the "without bonus"
    // column.
    const NumberMask bonus = isLottoNumber(draw.bonus()) ? NumberMask(1) << draw.bonus() : 0;

    // Count rows by hits and bonus once; the class depends on nothing else.
    std::array<std::array<int, 2>, 7> byHits{};
    for (NumberMask row : rows) {
        // drawn has exactly six bits, so row & drawn has at most six and the index stays within
        // 0..6.
        const int hits = std::min(6, std::popcount(row & drawn));
        ++byHits[std::size_t(hits)][(row & bonus) != 0 ? 1 : 0];
    }
    // This only records whether a table exists; rateHits is asked for the classes either way.
    rating.classTable = Prize::eraOn(draw.datum) != nullptr;
    for (int hits = 0; hits <= 6; ++hits) {
        for (int b = 0; b < 2; ++b) {
            const int count = byHits[std::size_t(hits)][std::size_t(b)];
            if (count == 0)
                continue;
            rating.perHits[std::size_t(hits)] += count;
            const int prizeClass = Prize::rateHits(hits, b == 1, draw, ticketSuper).prizeClass;
            // Only a class index 0..9 is counted; any other returned value leaves perClass
            // unchanged while perHits still counts the rows.
            if (prizeClass >= 0 && prizeClass < int(rating.perClass.size()))
                rating.perClass[std::size_t(prizeClass)] += count;
        }
    }
    return rating;
}

std::vector<SystemDrawRating> rateRun(std::span<const NumberMask> rows, std::span<const Draw> draws,
                                      const TicketRun& run, int ticketSuper)
{
    std::vector<SystemDrawRating> ratings;
    // Ratings follow the order of the indices drawsInRun gives, unrated draws included.
    for (int index : drawsInRun(draws, run))
        ratings.push_back(rate(rows, draws[std::size_t(index)], ticketSuper));
    return ratings;
}

std::vector<NumberMask> randomRows(std::size_t count, std::uint32_t seed)
{
    Random random(seed);
    std::vector<NumberMask> rows;
    rows.reserve(count);
    while (rows.size() < count) {
        NumberMask row = 0;
        // A number already in the row sets its bit again without raising the count, so the loop
        // goes on until six different numbers are set; the +1 keeps bit 0 unused.
        while (std::popcount(row) < 6)
            row |= NumberMask(1) << (1 + random.below(49));
        rows.push_back(row);
    }
    return rows;
}

SystemBacktest backtest(std::span<const NumberMask> rows, std::span<const Draw> draws, double fromDate,
                        double toDate, int ticketSuper, std::uint32_t seed)
{
    SystemBacktest result;
    // The random rows are drawn once and played unchanged on every draw of the range.
    result.randomRows = randomRows(rows.size(), seed);
    const double first = std::floor(fromDate);
    const double last = std::floor(toDate);
    for (const Draw& draw : draws) {
        const double day = std::floor(draw.datum);
        // Flooring both ends and the draw's date compares whole days, so a toDate late in a day
        // still takes that day's draws; the negated test also skips a NaN date.
        if (!(day >= first && day <= last))
            continue;
        const SystemDrawRating system = rate(rows, draw, ticketSuper);
        // Random rows are rated only when the system's are, so both totals cover the same draws;
        // skipped counts only draws inside the range.
        if (!system.rated) {
            ++result.skipped;
            continue;
        }
        result.system.add(system, rows.size());
        // rows.size() also prices the random rows, since there are as many of them.
        result.random.add(rate(result.randomRows, draw, ticketSuper), rows.size());
    }
    return result;
}

} // namespace SystemRating
