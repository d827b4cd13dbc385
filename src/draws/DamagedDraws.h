#pragma once

#include "draws/Draw.h"

#include <cstddef>
#include <vector>

// A record whose values no real draw can have: a date that is no calendar
// day, a number outside 1..49 or one of the six twice, a bonus number above
// 49 (0 = none), a super number above 9, or a Spiel 77 or Super 6 byte above
// 9 (all zero means the draw had no such game). Every reader skips such values; the user is told how many.
bool isDamagedDraw(const Draw& draw);
std::size_t countDamagedDraws(const std::vector<Draw>& draws);
