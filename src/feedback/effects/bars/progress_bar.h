#pragma once

#include "feedback/effects/bars/sprite_slider.h"

namespace corvane {

/// Tells whether the work under a bar was given up. It holds on to whatever it asks, so that stays as long as the bar.
using JobKilledCheck = std::function<bool()>;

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
        /// Opacity over seconds. The fade-in stops short of its last key, so a curve that should end on full
        /// opacity holds it for a little while before that key.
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
    /// The bar fades out as soon as `jobKilled`, if there is one, says so. `onDestroy` runs however the bar ends.
    void Follow(JobKilledCheck jobKilled, Action onDestroy);

    const Style& style;

private:
    void OnLateUpdate() override;
    void OnDestroy() override;
    Routine FadeAlong(const Curve& curve);

    JobKilledCheck linkedJobKilled;
    Action onDestroyCallback;
    RoutineHandle fade;
    bool fadingOut = false;
};

} // namespace corvane
