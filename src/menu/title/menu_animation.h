#pragma once

#include "core/engine_names.h"

#include <variant>
#include <vector>

namespace corvane {

/// Where a panel stands: on the screen, or one screen away from it. TOP is the panel that comes out on top, and
/// waits below the screen. BOTTOM has no place and is refused.
enum class ScreenPosition { CENTRE, LEFT, RIGHT, TOP, BOTTOM };

/// The panels of the main menu, in the order that animations count them.
enum class MenuPanel { Logo, Slots, Settings, Links, Cover };
inline constexpr std::size_t MENU_PANEL_COUNT = 5;

struct MenuAnimationInfo {
    void Properties(Archive& archive);

    MenuPanel objectIndex{};
    /// Over seconds.
    Curve curve;
    float delay = 0;
};

/// Its curve runs from 0 at the start to 1 at the end. Offsets are shares of the screen, y up.
struct MenuTranslationAnimationInfo : MenuAnimationInfo {
    void Properties(Archive& archive);

    ScreenPosition startPos{};
    ScreenPosition endPos{};
    Vec2 startOffsetProportion{};
    Vec2 endOffsetProportion{};
};

/// Its curve is the opacity itself, and it has no delay.
struct MenuOpacityAnimationInfo : MenuAnimationInfo {};

/// Moves and fades of the main menu's panels that run together.
struct MenuAnimation {
    using Group = std::vector<std::variant<MenuTranslationAnimationInfo, MenuOpacityAnimationInfo>>;

    void Properties(Archive& archive);
    /// The moves, then the fades.
    Group CompileAnimations() const;

    std::vector<MenuTranslationAnimationInfo> translationAnimations;
    std::vector<MenuOpacityAnimationInfo> fadeAnimations;
};

struct MenuAnimations {
    static const MenuAnimations& Get();
    void Properties(Archive& archive);

    MenuAnimation fadeFromBlack;
    MenuAnimation openingAnimation;
    MenuAnimation showLeft;
    MenuAnimation hideLeft;
    MenuAnimation showRight;
    MenuAnimation hideRight;
    MenuAnimation showTop;
    MenuAnimation hideTop;
};

} // namespace corvane
