#include "draws/RepeatedDates.h"

#include <algorithm>

std::vector<double> repeatedDates(const std::vector<Draw>& draws)
{
    // Sorted copies, so a file out of date order is judged the same.
    std::vector<double> dates;
    dates.reserve(draws.size());
    for (const Draw& draw : draws)
        dates.push_back(draw.datum);
    std::sort(dates.begin(), dates.end());
    std::vector<double> repeated;
    for (std::size_t i = 1; i < dates.size(); ++i)
        if (dates[i] == dates[i - 1] && (repeated.empty() || repeated.back() != dates[i]))
            repeated.push_back(dates[i]);
    return repeated;
}
