#pragma once

#include "feedback/effects/bars/progress_bar.h"

namespace corvane {

/// A bar that shows the steps that lie behind it: it glides on as each begins, and is full throughout the last.
class ProgressSlider : public ProgressBar {
public:
    using OnDestroyAction = std::function<void(const ProgressSlider&)>;

    explicit ProgressSlider(const Style& style) : ProgressBar(style) {}

    /// The action and the job may be empty.
    void InitialiseSlider(float milliseconds, int divisions, OnDestroyAction onDestroy, JobKilledCheck jobKilled);

private:
    Routine IncrementSlider(int divisions, float divisionLength);
};

} // namespace corvane
