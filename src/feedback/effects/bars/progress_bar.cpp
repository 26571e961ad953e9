/*
 * Carries a bar from its fade-in to its removal. Opacity follows one curve in and another out, and
 * the end of the second destroys the bar. Every late update fits the slider to the overlay's scale
 * and asks whether the linked job was killed, which brings the fade-out forward.
 */
#include "feedback/effects/bars/progress_bar.h"

#include "engine/data/archive.h"
#include "feedback/effects/overlay.h"

namespace corvane {

void ProgressBar::Style::Properties(Archive& archive)
{
    archive("fillColour", fillColour);
    archive("size", size);
    archive("height", height);
    archive("lerpRate", lerpRate);
    archive("fadeInCurve", fadeInCurve);
    archive("fadeOutCurve", fadeOutCurve);
    archive.Require(size > 0, "size", "must be above 0");
    // SpriteSlider::Glide runs until its value equals the target, so a curve that stayed below 1
    // would keep it going.
    archive.Require(lerpRate.Evaluate(1) >= 1, "lerpRate", "must reach 1 by time 1");
}

Vec2 ProgressBar::Style::LargestSize() const
{
    // The height counts twice because the box is centred on the bar's position: a height of 0.5
    // adds 1.
    return SpriteSlider::TrackSize() * size * Overlay::LargestScale() + Vec2(0, 2 * std::abs(height));
}

ProgressBar::ProgressBar(const Style& style) : slider(Add<SpriteSlider>(style.fillColour, style.lerpRate)), style(style)
{
    slider.position.y = style.height;
    SetSliderOpacity(0);
}

Routine ProgressBar::FadeIn()
{
    return FadeAlong(style.fadeInCurve);
}

Routine ProgressBar::FadeOut()
{
    // Keeps OnLateUpdate from starting the fade-out afresh each frame while the job stays killed.
    fadingOut = true;
    co_await FadeAlong(style.fadeOutCurve);
    Destroy();
}

Routine ProgressBar::FadeAlong(const Curve& curve)
{
    // Without a last write at the curve's end: the bar keeps the opacity of the frame before it.
    for (float fadeTime = 0; fadeTime < curve.Duration(); fadeTime += Time::Delta()) {
        SetSliderOpacity(curve.Evaluate(fadeTime));
        co_await NextFrame();
    }
}

void ProgressBar::BeginFadeOut()
{
    fade.Stop();
    fade = StartRoutine(FadeOut());
}

void ProgressBar::Follow(JobKilledCheck jobKilled, Action onDestroy)
{
    linkedJobKilled = std::move(jobKilled);
    onDestroyCallback = std::move(onDestroy);
}

void ProgressBar::OnLateUpdate()
{
    slider.scale = Vec2(style.size * Overlay::Scale());
    if (linkedJobKilled && linkedJobKilled() && !fadingOut) {
        // This also ends the routine that counts the steps, which would otherwise reach its own
        // BeginFadeOut and restart the fade.
        StopAllRoutines();
        BeginFadeOut();
    }
}

void ProgressBar::OnDestroy()
{
    if (onDestroyCallback)
        onDestroyCallback();
}

} // namespace corvane
