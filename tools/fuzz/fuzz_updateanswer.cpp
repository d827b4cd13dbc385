// A whole 200 answer of the draw service for one day, read from any bytes as
// the update reads it: at most one draw, and only of the day asked for; any
// damaged line refuses the whole answer with a message fit to show.
#include "FuzzInput.h"

#include "draws/DateSerial.h"
#include "draws/UpdateRules.h"

#include <QDate>

using FuzzInput::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray body = FuzzInput::bytes(data, size);
    const QDate day(2020, 1, 4);
    const UpdateRules::DayAnswer answer = UpdateRules::readAnswer(body, day);
    const QStringList lines = UpdateRules::bodyLines(body);
    if (!answer.problem.isEmpty()) {
        // Refused: nothing of the day is stored, and the message shows no
        // control characters, however the answer looked.
        check(answer.records.empty());
        for (const QChar c : answer.problem)
            check(c.isPrint() || c == u' ');
        check(answer.problem.size() < 600);
        return 0;
    }
    // Accepted: one line naming the day, or nothing at all.
    check(answer.records.size() == std::size_t(lines.size()));
    check(answer.records.size() <= 1);
    for (const Draw& record : answer.records) {
        check(record.datum == DateSerial::fromDate(day));
        check(UpdateRules::lineDay(lines.first()) == day);
        for (std::size_t i = 0; i < 6; ++i)
            check(record.zahlen[i] >= 1 && record.zahlen[i] <= 49);
        check(record.zahlen[6] <= 49 && record.zahlen[7] <= 9);
    }
    return 0;
}
