#pragma once

#include "engine/ui/widget.h"
#include "menu/title/menu_animation.h"

#include <array>

namespace corvane {

class TouchButton;

/// Holds the main menu's panels, each as large as the screen, and slides and fades them. No button can be pressed
/// while it does. The left panel is the save slots, the right one the settings and the top one the links.
class MenuAnimationController : public engine::Widget {
public:
    MenuAnimationController();

    engine::Widget& GetPanel(MenuPanel panel) { return *indexedObjectsToAnimate.at(static_cast<std::size_t>(panel)); }

    void DoReturnToMenuAnimation();
    void DoOpenGameAnimation();
    void ShowLeft(bool instantaneous) { Replace(groups.showLeft, instantaneous); }
    void HideLeft(bool instantaneous) { Replace(groups.hideLeft, instantaneous); }
    void ShowRight(bool instantaneous) { Replace(groups.showRight, instantaneous); }
    void HideRight(bool instantaneous) { Replace(groups.hideRight, instantaneous); }
    void ShowTop(bool instantaneous) { Replace(groups.showTop, instantaneous); }
    void HideTop(bool instantaneous) { Replace(groups.hideTop, instantaneous); }

    /// Lasts as long as the group's longest curve, whatever the delays.
    Routine ExecuteAnimationGroup(MenuAnimation::Group animationGroup, bool instantaneous);
    /// In screens, y up.
    static Vec2 GetScreenPositionValue(ScreenPosition screenPosition);
    void DisableAllButtons();
    void EnableAllButtons();

private:
    void OnStart() override;
    void OnUpdate() override;
    void Replace(const MenuAnimation& animation, bool instantaneous);
    void Begin(const MenuTranslationAnimationInfo& move, bool instantaneous);
    void Begin(const MenuOpacityAnimationInfo& fade, bool instantaneous);
    Vec2 OffsetOf(ScreenPosition screenPosition, Vec2 proportion = {}) const;

    const MenuAnimations& groups = MenuAnimations::Get();
    std::array<engine::Widget*, MENU_PANEL_COUNT> indexedObjectsToAnimate{};
    std::vector<Ref<TouchButton>> buttons;
    Vec2 canvasSize{};
};

} // namespace corvane
