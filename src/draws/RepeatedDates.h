#pragma once

#include "draws/Draw.h"

#include <vector>

// The dates that more than one record holds, each once, in ascending order.
// A day has at most one draw; no writer of the program makes a second record
// of a date, but a database from elsewhere may hold one.
std::vector<double> repeatedDates(const std::vector<Draw>& draws);
