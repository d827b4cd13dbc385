#pragma once

#include "draws/Draw.h"
#include "evaluation/BoardRating.h"
#include "evaluation/ChanceComparison.h"

#include <QStringList>

// The tallies of a backtest: the rated rows of every pass by hits, separately
// for draws on a Saturday or Sunday and on other days.
struct BacktestCounts {
    Statistik weekend{};  // [k][0] k hits without the bonus number, [k][1] with it
    Statistik otherDays{};
    qint32 passes = 0;
    Chance::Observed observed; // the same rows, for the comparison with chance

    // The ticket's super number, -1 without a valid ticket number: then a row
    // with k hits counts 1/10 towards the class of "k + SZ" and 9/10 towards
    // that of "k", the chance that a ticket's super number is the drawn one.
    int ticketSuper = -1;
    // The prize classes of one era of rules: its classes mean different
    // things before and after 04.05.2013 ("3 + ZZ" against "5 + SZ"), so
    // each era keeps its own tally.
    struct EraClasses {
        qint32 passes = 0; // rated draws under these rules; 0: the era is not shown
        // Rows per class in tenths of a row, [c][0] on a Saturday or Sunday
        // and [c][1] on other days; [0] is unused. Tenths keep the sums of
        // the 1/10 parts exact.
        std::array<std::array<qint64, 2>, 10> tenths{};
        // What as many rows of six different numbers chosen at random would
        // score in each class on the same draws, with the same ticket.
        std::array<std::array<double, 2>, 10> expected{};
    };
    std::array<EraClasses, 2> eras{}; // in the order of Prize::eras()
    qint32 passesWithoutTable = 0;    // passes on draws before the first class table

    // Adds the rating of one pass (Statistik of Komplettcheck, and the board
    // it rated) and returns the rows with three or more hits.
    int addPass(const Statistik& statistik, const Draw& ratedDraw, const BoardRows& rows);

private:
    void addClasses(const Statistik& statistik, const Draw& ratedDraw, std::size_t side);
};

namespace Backtest {

// Days the end date moves on per pass: both draw days on, the next draw is at
// least three days away; one draw day, a week less a day.
int advanceDays(bool saturdays, bool wednesdays);

struct ReportTexts {
    QString heading;   // "Aktuelle Einstellung brachte für Sa. bzw. Mi."
    QString passes;    // "%1 {%1:Durchgang|Durchgänge}"
    QString stopped;   // "Die Analyse wurde vorzeitig angehalten, nach %1 Durchgängen."
};

// The report lines, to be joined with CR LF: the counts per hits and per
// prize class with tabs, how the super number was counted, the pass count,
// the comparison with chance, and a last line when the run was stopped
// before its end.
QStringList report(const BacktestCounts& counts, const ReportTexts& texts, bool stopped);

} // namespace Backtest
