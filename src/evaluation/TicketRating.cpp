/*
 * Rates a ticket's rows against one draw, or against each draw of a run. rateTicket derives the
 * ticket's super number from the Losnummer, rates each row with Prize::rateRow and passes the
 * rated rows to tallyTicket. tallyTicket counts rows per class and adds the Spiel 77 and Super 6
 * classes with their fixed amounts. rateTicketRun repeats rateTicket for each draw that drawsInRun
 * picks, and records that draw's index so callers can find the draw again.
 */
#include "evaluation/TicketRating.h"

#include <algorithm>
#include <utility>

bool TicketDrawResult::won() const
{
    // Six hits win also where no class table is kept (before 22.05.1999).
    const bool sixWithoutTable = !classTable && std::any_of(rows.begin(), rows.end(), [](const Prize::RowResult& row) {
        return row.hits == 6;
    });
    // perClass[0] counts rows without a class, so the search starts at index 1; a digit game class
    // of 0 or -1 is no win.
    return std::any_of(perClass.begin() + 1, perClass.end(), [](int n) { return n > 0; })
        || spiel77Class > 0 || super6Class > 0 || sixWithoutTable;
}

TicketDrawResult rateTicket(std::span<const TicketRow> rows, const Draw& draw, const TicketPlay& play)
{
    const int ticketSuper = Prize::ticketSuperNumber(play.losnummer);
    std::vector<Prize::RowResult> rated;
    rated.reserve(rows.size());
    for (const TicketRow& row : rows)
        rated.push_back(Prize::rateRow(row, draw, ticketSuper));
    return tallyTicket(std::move(rated), draw, play);
}

TicketDrawResult tallyTicket(std::vector<Prize::RowResult> rows, const Draw& draw, const TicketPlay& play)
{
    TicketDrawResult result;
    result.date = draw.datum;
    // classTable is true only when eraOn finds a class table for the date; won() and the report
    // both branch on it.
    result.classTable = Prize::eraOn(draw.datum) != nullptr;
    result.rows = std::move(rows);
    for (const Prize::RowResult& rated : result.rows)
        ++result.perClass[static_cast<std::size_t>(rated.prizeClass)];
    // Of the Lotto classes, only class 9 goes into the fixed amount; two rows in class 9 add twice
    // that class's amount for the draw's date.
    result.fixedAmountCents += result.perClass[9] * Prize::lottoAmountCents(9, draw.datum);
    if (play.spiel77) {
        result.spiel77Class = Prize::spiel77Class(play.losnummer, draw);
        result.fixedAmountCents += Prize::spiel77AmountCents(result.spiel77Class);
        // Only Spiel 77 class 1 sets jackpot; the report names it beside the summed amounts.
        result.jackpot = result.spiel77Class == 1;
    }
    if (play.super6) {
        result.super6Class = Prize::super6Class(play.losnummer, draw);
        result.fixedAmountCents += Prize::super6AmountCents(result.super6Class);
    }
    return result;
}

std::vector<TicketDrawResult> rateTicketRun(std::span<const TicketRow> rows,
                                            std::span<const Draw> draws,
                                            const TicketRun& run, const TicketPlay& play)
{
    std::vector<TicketDrawResult> results;
    for (int index : drawsInRun(draws, run)) {
        results.push_back(rateTicket(rows, draws[static_cast<std::size_t>(index)], play));
        // rateTicket leaves drawIndex at -1; it is set here so the report can look up
        // draws[drawIndex].
        results.back().drawIndex = index;
    }
    return results;
}
