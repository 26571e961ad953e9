/*
 * Builds the menu's panels, parks the settings and links off the screen, and runs groups of moves
 * and fades as routines. On start it gathers the buttons and chooses between the opening and the
 * return from a game. A group closes the buttons, starts its animations side by side, waits, and
 * opens the buttons again. Offsets are worked out from the stored canvas size, which follows the
 * window.
 */
#include "menu/title/menu_animation_controller.h"

#include "core/flow/scene_controller.h"
#include "core/touch/touch_button.h"
#include "core/util/animation.h"

namespace corvane {

namespace {

/// By ScreenPosition.
constexpr std::array<Vec2, 4> DIRECTION_DICTIONARY = {Vec2{0, 0}, Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}};

} // namespace

MenuAnimationController::MenuAnimationController()
{
    for (engine::Widget*& panel : indexedObjectsToAnimate)
        panel = &Add<engine::Widget>();
}

void MenuAnimationController::OnStart()
{
    // Buttons that are inactive at this moment stay out of the list, so no animation opens or
    // closes them.
    Parent()->ForEach<TouchButton>([this](TouchButton& button) {
        if (button.IsActive())
            buttons.emplace_back(&button);
    });
    // Must come before the first OffsetOf, which would otherwise give zero and leave the waiting
    // panels on the screen.
    canvasSize = Size();
    GetPanel(MenuPanel::Settings).position = OffsetOf(ScreenPosition::RIGHT);
    GetPanel(MenuPanel::Links).position = OffsetOf(ScreenPosition::TOP);

    if (SceneController::Instance()->PreviousSceneWasGameScene())
        DoReturnToMenuAnimation();
    else
        DoOpenGameAnimation();
}

void MenuAnimationController::OnUpdate()
{
    // A waiting panel must stay out of sight when the window grows.
    const Vec2 size = Size();
    if (size == canvasSize)
        return;
    // A panel waiting at x 1000 on a canvas 1000 wide goes to 1200 when the canvas grows to 1200;
    // one at 0 stays.
    for (engine::Widget* panel : indexedObjectsToAnimate)
        panel->position *= size / canvasSize;
    canvasSize = size;
}

void MenuAnimationController::DoReturnToMenuAnimation()
{
    // Replace stops every running routine, so it has to come before the fade is started.
    Replace(groups.showLeft, true);
    StartRoutine(ExecuteAnimationGroup(groups.fadeFromBlack.CompileAnimations(), true));
}

void MenuAnimationController::DoOpenGameAnimation()
{
    // Started directly, since Replace would stop the first group when it came to the second.
    for (const MenuAnimation* animation : {&groups.fadeFromBlack, &groups.openingAnimation})
        StartRoutine(ExecuteAnimationGroup(animation->CompileAnimations(), false));
}

void MenuAnimationController::Replace(const MenuAnimation& animation, bool instantaneous)
{
    // A stopped group never gets to open the buttons again; the new one does so at its own end.
    StopAllRoutines();
    StartRoutine(ExecuteAnimationGroup(animation.CompileAnimations(), instantaneous));
}

Routine MenuAnimationController::ExecuteAnimationGroup(MenuAnimation::Group animationGroup, bool instantaneous)
{
    DisableAllButtons();
    float longest = 0;
    for (const auto& animation : animationGroup)
        std::visit(
            [&](const auto& info) {
                longest = std::max(longest, info.curve.Duration());
                Begin(info, instantaneous);
            },
            animation);
    co_await Seconds(instantaneous ? 0 : longest);
    EnableAllButtons();
}

void MenuAnimationController::Begin(const MenuTranslationAnimationInfo& move, bool instantaneous)
{
    // Only as a node may a widget jump in no time.
    Node* panel = &GetPanel(move.objectIndex);
    StartRoutine(Animation::Animate(
        panel, OffsetOf(move.startPos, move.startOffsetProportion), OffsetOf(move.endPos, move.endOffsetProportion),
        {.animationCurve = move.curve, .duration = instantaneous ? 0.0f : 1, .delay = instantaneous ? 0 : move.delay}));
}

void MenuAnimationController::Begin(const MenuOpacityAnimationInfo& fade, bool instantaneous)
{
    StartRoutine(
        Animation::OpacityFade(&GetPanel(fade.objectIndex), fade.curve, {.timeScale = instantaneous ? 0.0f : 1}));
}

Vec2 MenuAnimationController::GetScreenPositionValue(ScreenPosition screenPosition)
{
    return DIRECTION_DICTIONARY.at(static_cast<std::size_t>(screenPosition));
}

Vec2 MenuAnimationController::OffsetOf(ScreenPosition screenPosition, Vec2 proportion) const
{
    // Positions count y down, so the sign turns: TOP, (0, -1), on a canvas of 1000 by 2000 gives
    // (0, 2000), below the screen.
    return (GetScreenPositionValue(screenPosition) + proportion) * Vec2(canvasSize.x, -canvasSize.y);
}

void MenuAnimationController::DisableAllButtons()
{
    for (TouchButton* button : buttons)
        if (button) {
            button->SetInteractable(false);
            // Turning grey for the length of a slide would look like a flicker.
            button->NormalButton();
        }
}

void MenuAnimationController::EnableAllButtons()
{
    for (TouchButton* button : buttons)
        if (button)
            button->SetInteractable(true);
}

} // namespace corvane
