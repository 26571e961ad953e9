#include "core/stats/stat.h"

#include <algorithm>

namespace corvane {

void Stat::AddToCurrentValue(int amount)
{
    // The most that a save can hold.
    constexpr int CEILING = 1'000'000'000;
    currentValue = std::min(currentValue + amount, CEILING);
    CheckBestValue();
}

void Stat::CheckBestValue()
{
    if (currentValue <= bestValue)
        return;
    bestValue = currentValue;
    if (reportNewBest)
        reportNewBest(bestValue);
}

} // namespace corvane
