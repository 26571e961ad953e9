/*
 * Subscribes the top bar to the run's speed, the hour and the stock, and passes each change on to
 * the view. The speed tag is faded in above normal speed and out at any other, with a flag that
 * keeps a fade-out from being started twice.
 */
#include "game_ui/bars/top_bar_controller.h"

#include "core/time/time_controller.h"
#include "core/util/animation.h"
#include "run/game_controller.h"
#include "settlement/inventory/inventory_manager.h"

namespace corvane {

namespace {

const Curve SPEED_LABEL_FADE_IN = Curve::EaseOut(0, 0, 0.15f, 1);
const Curve SPEED_LABEL_FADE_OUT = Curve::EaseInOut(0, 1, 0.3f, 0);

} // namespace

void TopBarController::OnStart()
{
    GameController::Instance()->AddTimeScaleListener(this, &TopBarController::OnNewSpeed, true);
    TimeController::Instance()->AddHourlyListener(this, &TopBarController::SetDate, true);
    InventoryManager::Instance()->AddOnInventoryChangeListener(this, &TopBarController::RefreshResources, true);
}

void TopBarController::OnNewSpeed(float timeScale, bool isLoading)
{
    // A pause counts as well, so the tag goes both at normal speed and at a standstill.
    if (timeScale <= 1)
        return FadeOutSpeedLabel();
    speedLabel->SetText("x" + TextValue(timeScale).text);
    FadeInSpeedLabel();
}

void TopBarController::RefreshResources()
{
    SetStock(InventoryManager::Instance()->GetResourceStock());
}

void TopBarController::FadeInSpeedLabel()
{
    speedLabelFadingOut = false;
    FadeSpeedLabel(SPEED_LABEL_FADE_IN);
}

void TopBarController::FadeOutSpeedLabel()
{
    // exchange returns the old flag, so only the first call after a fade-in starts the curve.
    // Going from normal speed to a pause would otherwise restart it at 1 and flash a tag that is
    // already gone.
    if (!std::exchange(speedLabelFadingOut, true))
        FadeSpeedLabel(SPEED_LABEL_FADE_OUT);
}

void TopBarController::FadeSpeedLabel(const Curve& curve)
{
    StopAllRoutines();
    // A pause can start the fade-out, which would stand still if it ran in game time.
    StartRoutine(Animation::OpacityFade(speedTag, curve, {.ignoreTimeScale = true}));
}

} // namespace corvane
