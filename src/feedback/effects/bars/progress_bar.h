#pragma once

#include "feedback/effects/bars/sprite_slider.h"

namespace corvane {

class Job;

/// What all bars over timed work share: they fade in, and fade out to remove themselves, in game time.
class ProgressBar : public Node {
public:
    struct Style {
        void Properties(Archive& archive);
        /// The box around the bar's position that holds it however far the camera draws back.
        Vec2 LargestSize() const;

        Colour fillColour;
        /// Multiplies the sprites.
        float size = 1;
        /// World units above the bar's position.
        float height = 0;
        /// The easing of the fill, from 0 to 1 both ways.
        Curve lerpRate;
        /// Opacity over seconds.
        Curve fadeInCurve;
        Curve fadeOutCurve;
    };

    Routine FadeIn();
    /// Destroys the bar at its end.
    Routine FadeOut();
    void SetSliderOpacity(float opacity) { slider.SetOpacity(opacity); }

    SpriteSlider& slider;

protected:
    explicit ProgressBar(const Style& style);

    void BeginFadeIn() { fade = StartRoutine(FadeIn()); }
    void BeginFadeOut();
    /// The bar fades out as soon as `job`, if there is one, is killed. `onDestroy` runs however the bar ends.
    void Follow(std::shared_ptr<const Job> job, Action onDestroy);

    const Style& style;

private:
    void OnLateUpdate() override;
    void OnDestroy() override;
    Routine FadeAlong(const Curve* curve, float ceiling);

    std::shared_ptr<const Job> linkedJob;
    Action onDestroyCallback;
    RoutineHandle fade;
    bool fadingOut = false;
};

} // namespace corvane
