#pragma once

#include "feedback/effects/bars/progress_bar.h"

namespace corvane {

/// A bar that fills in equal steps, easing through each so as to reach its end just as its time is up.
class SteppedProgressBar : public ProgressBar {
public:
    /// Values run from 0 to 1. The move takes as long as what is left of the present step.
    void SetValue(float newValue);
    void ForceSetValue(float newValue);

protected:
    using ProgressBar::ProgressBar;

    /// Takes the bar up `initialTimeThroughSlider` milliseconds into its time, which must not be 0.
    void Begin(int milliseconds, int requestedDivisions, int initialTimeThroughSlider);

private:
    Routine IncrementSlider();
    Routine LerpValue(float lastValue);
    float SecondsInThisDivision() const;

    float targetValue = 0;
    int divisions = 1;
    /// The steps that are done or under way.
    int currentDivision = 0;
    /// Milliseconds. The offset is what had passed of the first step when the bar was taken up.
    float divisionDuration = 0;
    float currentDivisionTimeOffset = 0;
    RoutineHandle lerp;
};

} // namespace corvane
