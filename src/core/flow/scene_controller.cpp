/*
 * Carries out a change of scene in steps: a request calls up the loading screen, a routine fades
 * the sounds and waits out the screen's animation, and the stage is then asked for the new scene.
 * isChangingScene is set by the first request and cleared only when the new scene is about to be
 * built.
 */
#include "core/flow/scene_controller.h"

namespace corvane {

namespace {

constexpr float SOUND_FADE_SECONDS = 1;
/// The load begins this much before the loading screen has fully appeared.
constexpr float HEAD_START_SECONDS = 0.05f;

} // namespace

SceneController::SceneController(SceneField menuScene, SceneField tutorialScene, SceneField gameScene)
    : menuScene(std::move(menuScene)), tutorialScene(std::move(tutorialScene)), gameScene(std::move(gameScene))
{
}

void SceneController::OpenFirstScene()
{
    engine::Stage::Current().LoadScene(menuScene.SceneName, menuScene.build);
}

void SceneController::SetSceneLoadingUICallListener(Action call, float animationDuration)
{
    onSceneLoadingUICall = std::move(call);
    sceneLoadingAnimationDuration = animationDuration;
}

void SceneController::AddOnSceneLoadedListener(const std::function<void(bool)>& onSceneLoadedAction) const
{
    onSceneLoadedAction(didLoadFromOtherScene);
}

void SceneController::StartLoading(const SceneField& scene)
{
    // Sets the flag and tests its old value in one step, so a second request returns before it can
    // start another fade.
    if (std::exchange(isChangingScene, true))
        return;
    didLoadFromOtherScene = true;
    if (onSceneLoadingUICall)
        onSceneLoadingUICall();
    StartRoutine(LoadAfterFade(&scene));
}

// The pointer refers to one of the controller's own scene members, so it outlives the waits and is
// still good in the callback.
Routine SceneController::LoadAfterFade(const SceneField* scene)
{
    soundsShouldFadeOut.Raise(SOUND_FADE_SECONDS);
    // An animation of 0.6 seconds gives a wait of 0.55 here, and the second wait adds the last
    // 0.05.
    co_await RealSeconds(sceneLoadingAnimationDuration - HEAD_START_SECONDS);
    soundsShouldStop.Raise();
    PreviousScene = std::exchange(CurrentScene, scene->SceneName);
    if (onSceneLoadingAction)
        onSceneLoadingAction(LOAD_READY);

    // A scene is built within one frame, which must not be seen through the last of the fade.
    co_await RealSeconds(HEAD_START_SECONDS);
    // The old screen's operations are dropped before the build, since building may register those
    // of the new screen, which a later clearing would wipe out.
    engine::Stage::Current().RequestScene(scene->SceneName, [this, scene](Node& root) {
        SetSceneLoadingUICallListener({}, 0);
        SetOnSceneLoadingListener({});
        isChangingScene = false;
        scene->build(root);
    });
}

} // namespace corvane
