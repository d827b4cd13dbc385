#pragma once

#include "draws/Draw.h"

#include <algorithm>

namespace FuzzInput {

// A draw any reader may hand on: six different numbers 1 to 49, a bonus
// number up to 49 (0 for none), a super number and game digits 0 to 9.
inline bool validDraw(const Draw& draw)
{
    for (std::size_t i = 0; i < 6; ++i) {
        if (draw.zahlen[i] < 1 || draw.zahlen[i] > 49)
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (draw.zahlen[j] == draw.zahlen[i])
                return false;
    }
    const auto digits = [](const auto& game) {
        return std::all_of(game.begin(), game.end(), [](std::uint8_t d) { return d <= 9; });
    };
    return draw.zahlen[6] <= 49 && draw.zahlen[7] <= 9 && digits(draw.spiel77) && digits(draw.super6);
}

} // namespace FuzzInput
