#pragma once

#include "feedback/effects/bars/stepped_progress_bar.h"

namespace corvane {

/// The bar over a citizen at work. It goes early if the job is killed.
class JobProgressSlider : public SteppedProgressBar {
public:
    using OnDestroyAction = std::function<void(const JobProgressSlider&)>;

    explicit JobProgressSlider(const Style& style) : SteppedProgressBar(style) {}

    /// `milliseconds` must not be 0. The action and the job may be empty.
    void InitialiseSlider(int milliseconds, int divisions, int initialTimeThroughSlider, OnDestroyAction onDestroy,
                          JobKilledCheck jobKilled)
    {
        Follow(std::move(jobKilled), onDestroy ? std::bind_front(std::move(onDestroy), std::cref(*this)) : Action());
        Begin(milliseconds, divisions, initialTimeThroughSlider);
    }
};

} // namespace corvane
