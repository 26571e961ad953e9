#include "feedback/effects/bars/stepped_progress_bar.h"

namespace corvane {

void SteppedProgressBar::Begin(int milliseconds, int requestedDivisions, int initialTimeThroughSlider)
{
    BeginFadeIn();
    divisions = std::max(requestedDivisions, 1);
    divisionDuration = static_cast<float>(milliseconds) / static_cast<float>(divisions);

    // In whole numbers, so that the step and the time into it agree where a step begins.
    const std::int64_t elapsed = std::int64_t{initialTimeThroughSlider} * divisions;
    currentDivision = requestedDivisions > 0 ? static_cast<int>(elapsed / milliseconds) : 0;
    currentDivisionTimeOffset = static_cast<float>(elapsed % milliseconds) / static_cast<float>(divisions);

    ForceSetValue(static_cast<float>(initialTimeThroughSlider) / static_cast<float>(milliseconds));
    StartRoutine(IncrementSlider());
}

void SteppedProgressBar::SetValue(float newValue)
{
    lerp.Stop();
    const float lastValue = std::exchange(targetValue, newValue);
    lerp = StartRoutine(LerpValue(lastValue));
}

void SteppedProgressBar::ForceSetValue(float newValue)
{
    lerp.Stop();
    targetValue = newValue;
    slider.ForceSetValue(newValue);
}

Routine SteppedProgressBar::IncrementSlider()
{
    // Each wait ends with a frame and so runs a little over. Counting from the start keeps that from adding up.
    double divisionEnd = Time::Now();
    do {
        SetValue(static_cast<float>(++currentDivision) / static_cast<float>(divisions));
        divisionEnd += SecondsInThisDivision();
        co_await Seconds(static_cast<float>(divisionEnd - Time::Now()));
        currentDivisionTimeOffset = 0;
    } while (currentDivision < divisions);
    BeginFadeOut();
}

Routine SteppedProgressBar::LerpValue(float lastValue)
{
    const float duration = SecondsInThisDivision();
    for (float seconds = 0; seconds < duration; seconds += Time::Delta()) {
        slider.ForceSetValue(Lerp(lastValue, targetValue, style.lerpRate.Evaluate(seconds / duration)));
        co_await NextFrame();
    }
    slider.ForceSetValue(targetValue);
}

float SteppedProgressBar::SecondsInThisDivision() const
{
    return (divisionDuration - currentDivisionTimeOffset) / 1000;
}

} // namespace corvane
