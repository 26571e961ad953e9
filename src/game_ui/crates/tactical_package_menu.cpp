/*
 * Runs the menu of a single crate, from growing in to destroying itself. SetTacticalPackage links
 * it to the crate, after which each late update places it anew. Its close button asks the crate to
 * close, and the crate's menuClosed event leads back to CloseMenu, which shrinks the menu and then
 * destroys it. If the crate vanishes first, FollowCrate starts the same closing.
 */
#include "game_ui/crates/tactical_package_menu.h"

#include "core/kit/resource_cost_box.h"
#include "core/util/animation.h"
#include "defence/crates/tactical_package.h"
#include "engine/graphics/camera.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "game_ui/theme/building_menus_theme.h"

namespace corvane {

using namespace Theme::Crates;

namespace {

const Curve GROWING = Curve::EaseInOut(0, 0, 0.3f, 1);

} // namespace

TacticalPackageMenu::TacticalPackageMenu() : Panel(MENU_LOOK, Stack::Direction::Column)
{
    // Only the width is fixed here; the height follows the contents. The top left anchor matches
    // FollowCrate, which works out the menu's top left corner.
    placement = engine::Placement::At(engine::Anchor::TOP_LEFT, {MENU_WIDTH, 0});
    fitsHeight = takesTouches = true;
    Contents().Append<Label>("title", {}, Text("crates.contents"), Theme::NAME, Align::Centre);
    costBox = &Contents().Append<ResourceCostBox>("costBox", {}, CONTENTS);

    Stack& buttons = AppendRow(Contents(), Theme::Tall(Theme::TOUCH_TARGET), Theme::GAP_S);
    Button::Options close = CloseButtonOptions();
    close.faceInset = {};
    buttons.Append<Button>("closeButton", Theme::Wide(Theme::TOUCH_TARGET), close)
        .onPress.Add(this, &TacticalPackageMenu::OnCloseButtonPressed);
    AppendButton(buttons, "takeButton", Theme::GROW, ButtonStyle::Confirm, Text("crates.take"))
        .onPress.Add(this, &TacticalPackageMenu::TakeResourcesButtonPressed);
}

void TacticalPackageMenu::OnEnable()
{
    Grow({0, 0}, {1, 1});
}

// Fills the list before placing the menu, as the position depends on the menu's size.
void TacticalPackageMenu::SetTacticalPackage(TacticalPackage& package)
{
    tacticalPackage = &package;
    package.menuClosed.Add(this, &TacticalPackageMenu::CloseMenu);
    RefreshCostListing();
    FollowCrate();
}

void TacticalPackageMenu::RefreshCostListing()
{
    if (tacticalPackage)
        costBox->UpdateCost(tacticalPackage->GetResources());
}

// Lists the crate again after the release, so that whatever it still holds remains on show.
void TacticalPackageMenu::TakeResourcesButtonPressed()
{
    if (tacticalPackage)
        tacticalPackage->ReleaseResources();
    RefreshCostListing();
}

void TacticalPackageMenu::OnCloseButtonPressed()
{
    if (tacticalPackage)
        tacticalPackage->CloseMenu();
}

// FollowCrate calls this each frame once the crate is gone. Without the flag, each call would
// restart the shrinking and Destroy would not be reached.
void TacticalPackageMenu::CloseMenu()
{
    if (std::exchange(closingMenu, true))
        return;
    // Its close button would otherwise close the crate's next menu.
    blocksTouches = false;
    Grow({1, 1}, {0, 0}, [this] { Destroy(); });
}

// Stops the running animation first, so closing a menu that is still growing does not leave two
// routines setting its scale.
void TacticalPackageMenu::Grow(Vec2 from, Vec2 to, Action executeOnFinish)
{
    StopAllRoutines();
    StartRoutine(Animation::ScaleAnimation(this, from, to,
                                           {.animationCurve = GROWING, .executeOnFinish = std::move(executeOnFinish)}));
}

void TacticalPackageMenu::FollowCrate()
{
    const engine::Camera* camera = engine::Camera::Main();
    if (!tacticalPackage)
        return CloseMenu();
    if (!camera)
        return;
    const auto onScreen = [camera](Vec2 point) { return camera->WorldToScreen(point) / engine::Canvas::PixelScale(); };
    const Vec2 leftEdge = onScreen(tacticalPackage->GetMenuPosition());
    // Mirrors the left edge about the crate's centre: with the centre at 500 and the left edge at
    // 460, the right edge is 2 * 500 - 460 = 540.
    const float rightEdge = 2 * onScreen(tacticalPackage->WorldPosition()).x - leftEdge.x;
    const Vec2 size = Size();

    // It hangs to the left of the crate where there is room, and otherwise to the right.
    Vec2 corner{leftEdge.x - MENU_GAP - size.x, leftEdge.y - size.y / 2};
    // With a left edge of 150, a gap of 10 and a width of 200, the corner would be at -60, so the
    // menu moves to the right of the crate.
    if (corner.x < MENU_MARGIN.left)
        corner.x = rightEdge + MENU_GAP;
    const Vec2 screen = engine::Screen::Size() / engine::Canvas::PixelScale();
    // The upper bound takes off the menu's own size, so its far edges stay on the screen as well
    // as its corner.
    position = glm::clamp(corner, {MENU_MARGIN.left, MENU_MARGIN.top},
                          screen - size - Vec2(MENU_MARGIN.right, MENU_MARGIN.bottom));
}

} // namespace corvane
