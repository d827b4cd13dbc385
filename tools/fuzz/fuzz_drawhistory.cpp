// A whole history file from a web source, read from any bytes as the update
// reads it: all or nothing, every draw valid, every problem on a line, and the
// archive formats read back what the program writes in them.
#include "DrawChecks.h"
#include "FuzzInput.h"

#include "draws/DrawHistory.h"

#include <algorithm>

using FuzzInput::check;

namespace {

// The date and the six numbers, which every format carries.
bool sameDraws(const std::vector<Draw>& a, const std::vector<Draw>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Draw& x, const Draw& y) {
        return x.datum == y.datum && std::equal(x.zahlen.begin(), x.zahlen.begin() + 6, y.zahlen.begin());
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const HistoryRead read = parseDrawHistory(FuzzInput::bytes(data, size));
    check(read.problems.empty() || read.draws.empty());
    for (const CsvProblem& problem : read.problems)
        check(problem.line >= 1 && !problem.what.isEmpty());
    for (const Draw& draw : read.draws) {
        check(FuzzInput::validDraw(draw));
        if (!read.hasBonus())
            check(draw.bonus() == 0);
    }
    if (read.draws.empty())
        return 0;

    const HistoryRead csv = parseDrawHistory(archiveCsv(read.draws));
    check(csv.problems.empty() && csv.format == HistoryFormat::ArchiveCsv);
    check(sameDraws(csv.draws, read.draws));
    const HistoryRead json = parseDrawHistory(archiveJson(read.draws));
    check(json.problems.empty() && json.format == HistoryFormat::ArchiveJson);
    check(sameDraws(json.draws, read.draws));
    return 0;
}
