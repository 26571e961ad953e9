/*
 * Shows timed work as a bar that moves on when a step begins and fades out after the last one.
 */
#include "feedback/effects/bars/progress_slider.h"

namespace corvane {

void ProgressSlider::InitialiseSlider(float milliseconds, int divisions, OnDestroyAction onDestroy,
                                      JobKilledCheck jobKilled)
{
    BeginFadeIn();
    Follow(std::move(jobKilled), onDestroy ? std::bind_front(std::move(onDestroy), std::cref(*this)) : Action());
    divisions = std::max(divisions, 1);
    const float divisionLength = milliseconds / static_cast<float>(divisions);
    // The maximum is the moment the last step begins. With 1000 milliseconds in 4 steps it is 750,
    // and the values go 0, 250, 500, 750.
    slider.SetMaxValue(milliseconds - divisionLength);
    StartRoutine(IncrementSlider(divisions, divisionLength));
}

Routine ProgressSlider::IncrementSlider(int divisions, float divisionLength)
{
    for (int currentDivision = 0; currentDivision < divisions; ++currentDivision) {
        slider.SetValue(divisionLength * static_cast<float>(currentDivision));
        co_await Seconds(divisionLength / 1000);
    }
    BeginFadeOut();
}

} // namespace corvane
