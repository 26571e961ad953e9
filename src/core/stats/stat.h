#pragma once

#include <functional>

namespace corvane {

/// One thing that is counted: its value in this run, and its best over all runs.
struct Stat {
    void IncrementCurrentValue() { AddToCurrentValue(1); }
    void AddToCurrentValue(int amount);
    /// Raises the best value to the current one if that has passed it, and reports the new best.
    void CheckBestValue();

    int currentValue = 0;
    int bestValue = 0;
    std::function<void(int)> reportNewBest;
};

} // namespace corvane
