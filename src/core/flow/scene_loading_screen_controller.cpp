/*
 * Covers the scene with a backdrop and a loading bar, fading them in before a change of scene and
 * out after it. ConnectToSceneController registers callbacks that capture this screen, then
 * uncovers the scene by a fade or at once. Touches are held back from construction until the cover
 * is gone, and again once a fade in starts. OnUpdate sets the bar from the last reported progress
 * or, while there is none, from the direction of the fade.
 */
#include "core/flow/scene_loading_screen_controller.h"

#include "core/flow/scene_controller.h"
#include "core/kit/lerped_slider.h"
#include "core/kit/theme.h"
#include "core/text/localisation_manager.h"
#include "core/util/animation.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace corvane {

namespace {

// The arguments are start time, start value, end time and end value. The bar appears from 0.2 to
// 0.6 seconds, after the backdrop has begun, and is gone by 0.4 on the way out, while the backdrop
// lasts until 0.7.
const Curve BACKGROUND_FADE_IN = Curve::EaseInOut(0, 0, 0.5f, 1);
const Curve LOADING_BAR_FADE_IN = Curve::EaseInOut(0.2f, 0, 0.6f, 1);
const Curve BACKGROUND_FADE_OUT = Curve::EaseInOut(0.2f, 1, 0.7f, 0);
const Curve LOADING_BAR_FADE_OUT = Curve::EaseInOut(0.1f, 1, 0.4f, 0);

} // namespace

SceneLoadingScreenController::SceneLoadingScreenController()
{
    using namespace Theme::Loading;
    takesTouches = true;
    Add<engine::Image>(Theme::NIGHTFALL);
    Put<engine::Image>("", EMBLEM, Sprite::Named("ui/loading_emblem"));
    Put<engine::Label>("motto", MOTTO, Text("game.motto"), Theme::HEADING.WithColour(Theme::CREAM),
                       engine::Align::Centre);
    loadingBar = &Put<LerpedSlider>("loadingBar", BAR, Theme::GOLD);
}

void SceneLoadingScreenController::ConnectToSceneController()
{
    SceneController& scenes = *SceneController::Instance();
    // The duration goes along because the scene controller waits that long before it asks for the
    // next scene.
    scenes.SetSceneLoadingUICallListener([this] { FadeIn(); }, GetFadeInDuration());
    scenes.SetOnSceneLoadingListener([this](float progress) { SetLoadingOperation(progress); });
    scenes.AddOnSceneLoadedListener([this](bool fromOtherScene) { fromOtherScene ? FadeOut() : SetInvisible(); });
}

void SceneLoadingScreenController::FadeIn()
{
    fadingIn = true;
    // A fade out may still be running. Left alone, it would work against the new fade and its
    // FinishFadeOut would let touches through during the load.
    StopAllRoutines();
    SceneController::Instance()->soundsShouldFadeOut.Raise(GetFadeOutDuration());
    StartRoutine(Animation::OpacityFade(this, BACKGROUND_FADE_IN, {.ignoreTimeScale = true}));
    StartRoutine(Animation::OpacityFade(loadingBar, LOADING_BAR_FADE_IN, {.ignoreTimeScale = true}));
    takesTouches = true;
}

void SceneLoadingScreenController::FadeOut()
{
    fadingIn = false;
    // Only the backdrop's fade finishes the screen, since it ends after the bar's.
    StartRoutine(Animation::OpacityFade(this, BACKGROUND_FADE_OUT,
                                        {.executeOnFinish = [this] { FinishFadeOut(); }, .ignoreTimeScale = true}));
    StartRoutine(Animation::OpacityFade(loadingBar, LOADING_BAR_FADE_OUT, {.ignoreTimeScale = true}));
}

void SceneLoadingScreenController::FinishFadeOut()
{
    takesTouches = false;
    onLoadScreenFadeOutFinished.Raise();
}

void SceneLoadingScreenController::SetInvisible()
{
    opacity = 0;
    takesTouches = false;
}

float SceneLoadingScreenController::GetFadeInDuration() const
{
    // The two fades run side by side, so the longer one decides when both are done.
    return std::max(BACKGROUND_FADE_IN.Duration(), LOADING_BAR_FADE_IN.Duration());
}

float SceneLoadingScreenController::GetFadeOutDuration() const
{
    return std::max(BACKGROUND_FADE_OUT.Duration(), LOADING_BAR_FADE_OUT.Duration());
}

void SceneLoadingScreenController::OnUpdate()
{
    // LOAD_READY counts as a full bar, so a progress of 0.45 out of 0.9 shows as 0.5. Reported
    // progress glides, while the fallback jumps to empty for a fade in and to full otherwise.
    if (loadingProgress)
        loadingBar->SetValue(Clamp01(*loadingProgress / SceneController::LOAD_READY));
    else
        loadingBar->ForceSetValue(fadingIn ? 0 : 1);
}

} // namespace corvane
