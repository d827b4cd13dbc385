/*
 * Marks a Draw as damaged by testing its date, six numbers, game digits, bonus and super number in
 * turn; countDamagedDraws applies the same test to a whole list.
 */
#include "draws/DamagedDraws.h"

#include "draws/DateSerial.h"

#include <algorithm>
#include <array>
#include <cmath>

bool isDamagedDraw(const Draw& draw)
{
    if (!std::isfinite(draw.datum) || draw.datum <= 0.0 || !DateSerial::toDate(draw.datum).isValid())
        return true;
    // Each slot is indexed by number, so a repeat such as 7 then 7 is caught; the || tests
    // isLottoNumber before the index is used.
    std::array<bool, 50> seen{};
    for (int i = 0; i < 6; ++i) {
        const int n = draw.number(i);
        if (!isLottoNumber(n) || seen[std::size_t(n)])
            return true;
        seen[std::size_t(n)] = true;
    }
    // All zero is "no game"; a byte above 9 is no digit at all.
    const auto digit = [](std::uint8_t value) { return isDigitValue(value); };
    if (!std::all_of(draw.spiel77.begin(), draw.spiel77.end(), digit)
        || !std::all_of(draw.super6.begin(), draw.super6.end(), digit))
        return true;
    return draw.bonus() > 49 || !isDigitValue(draw.superNumber());
}

std::size_t countDamagedDraws(const std::vector<Draw>& draws)
{
    return std::size_t(std::count_if(draws.begin(), draws.end(), isDamagedDraw));
}
