/*
 * Walks the stored draws in order and checks each board row against every draw the search range
 * examines, reporting through a SearchHost. For each examined draw, the host first gets the
 * progress and may stop the search; then it receives every row's check result. A row with at least
 * `threshold` hits is reported as a hit, and the host is asked whether to go on. The outcome
 * records whether the search was stopped or declined, and the index of the last draw examined.
 */
#include "evaluation/TipSearchRun.h"

#include "draws/DateSerial.h"
#include "evaluation/PrizeClasses.h"
#include "text/UiText.h"
#include "text/TextLine.h"

#include <QStringList>

namespace {

QString shortDate(double datum)
{
    return DateSerial::toDate(datum).toString(QStringLiteral("dd.MM.yyyy"));
}

// The row's prize class is named on a line of its own where the draw's
// rules give one; draws before the first class table keep the hits alone.
QString foundMessage(const Draw& draw, int row, const std::array<QString, 6>& cells,
                     const CheckResult& check, int ticketSuper)
{
    // The cells are joined with single blanks and simplified, so empty cells leave no doubled or
    // trailing blanks.
    const QString numbers = QStringList(cells.begin(), cells.end()).join(QLatin1Char(' ')).simplified();
    // The class is rated from the hit and zusatz counts with the ticket's super number, so it can
    // differ from the hits alone.
    const int prizeClass = Prize::rateHits(check.gewinn, check.zusatz, draw, ticketSuper).prizeClass;
    const QString classLine = prizeClass > 0
                                  ? UiText::line(TextLine::PrizeClass).arg(prizeClass) + QLatin1Char('\n')
                                  : QString();
    return UiText::line(TextLine::SearchFoundOn) + shortDate(draw.datum) + QLatin1Char('\n')
           + UiText::counted(TextLine::SearchFoundRow, {0, 0, check.gewinn}).arg(row).arg(numbers).arg(check.gewinn) + QLatin1Char('\n')
           + classLine + UiText::line(TextLine::SearchGoOn);
}

} // namespace

QString tipSearchProgress(double datum, int percent)
{
    return UiText::line(TextLine::SearchProgress).arg(shortDate(datum)).arg(percent);
}

QString tipSearchStopped()
{
    return UiText::line(TextLine::SearchStopped);
}

TipSearchOutcome runTipSearch(const std::vector<Draw>& draws, BoardRows rows,
                              const SearchRange& range, int threshold, SearchHost& host,
                              int ticketSuper)
{
    TipSearchOutcome outcome;
    for (std::size_t i = 0; i < draws.size(); ++i) {
        const Draw& draw = draws[i];
        if (!range.examines(draw))
            continue;
        // The percentage is based on the position among all draws, not only the examined ones:
        // draw 250 of 1000 reports 25.
        host.progress(draw, int(100 * i / draws.size()));
        // Stop is checked after the progress report and before the draw is examined, so
        // lastExamined still points to the previous draw.
        if (host.stopRequested()) {
            outcome.stopped = true;
            return outcome;
        }
        host.examining(draw);
        // lastExamined is set before the rows are checked, so after a decline it names the draw
        // where the row was found.
        outcome.lastExamined = int(i);
        const std::array<qint32, 9> numbers = draw.zahl();
        // Rows are numbered from 1 for the host and the message, but indexed from 0 in rows.
        for (int r = 1; r <= int(rows.size()); ++r) {
            const CheckResult check = zettelcheck(rows[std::size_t(r - 1)], numbers);
            host.checked(r, check);
            // Every row is passed to checked, but only a row reaching the threshold counts as a
            // hit and pauses the search.
            if (check.gewinn < threshold)
                continue;
            host.hit(r, rows);
            // Named as the host left it: after a rating, the sorted row.
            if (!host.goOn(UiText::line(TextLine::SearchFoundCaption),
                           foundMessage(draw, r, rows[std::size_t(r - 1)], check, ticketSuper))) {
                outcome.declined = true;
                return outcome;
            }
        }
    }
    // Reached only when every draw was walked without a stop or a decline, so both flags stay
    // false.
    return outcome;
}
