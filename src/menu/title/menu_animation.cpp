/*
 * Reads the main menu's panel moves and fades from menu_animations.json and joins them into groups
 * that can be run. Loading goes down from the whole set to each animation and then to its single
 * moves and fades, which share the reading of panel, curve and delay.
 */
#include "menu/title/menu_animation.h"

#include "engine/data/archive.h"

namespace corvane {

namespace {

// Stands in the order of MenuPanel, so that "slots" at index 1 becomes MenuPanel::Slots; a new
// panel needs its name at the same place.
constexpr std::array<std::string_view, MENU_PANEL_COUNT> PANEL_NAMES = {"logo", "slots", "settings", "links", "cover"};
constexpr std::array<std::string_view, 4> POSITION_NAMES = {"CENTRE", "LEFT", "RIGHT", "TOP"};

} // namespace

void MenuAnimationInfo::Properties(Archive& archive)
{
    archive.Named("panel", objectIndex, PANEL_NAMES);
    archive("curve", curve);
    archive.Optional("delay", delay);
}

void MenuTranslationAnimationInfo::Properties(Archive& archive)
{
    MenuAnimationInfo::Properties(archive);
    // The curve is the share of the way covered, so a last value of 0.9 would leave the panel
    // short of its end position.
    archive.Require(curve.Evaluate(curve.Duration()) == 1, "curve", "must end at 1");
    archive.Named("startPos", startPos, POSITION_NAMES);
    archive.Named("endPos", endPos, POSITION_NAMES);
    archive.Optional("startOffset", startOffsetProportion);
    archive.Optional("endOffset", endOffsetProportion);
}

void MenuAnimation::Properties(Archive& archive)
{
    archive.Optional("translations", translationAnimations);
    archive.Optional("fades", fadeAnimations);
}

MenuAnimation::Group MenuAnimation::CompileAnimations() const
{
    Group group(translationAnimations.begin(), translationAnimations.end());
    group.insert(group.end(), fadeAnimations.begin(), fadeAnimations.end());
    return group;
}

const MenuAnimations& MenuAnimations::Get()
{
    static const auto animations = engine::LoadData<MenuAnimations>("menu_animations.json");
    return animations;
}

void MenuAnimations::Properties(Archive& archive)
{
    archive("fadeFromBlack", fadeFromBlack);
    archive("opening", openingAnimation);
    archive("showLeft", showLeft);
    archive("hideLeft", hideLeft);
    archive("showRight", showRight);
    archive("hideRight", hideRight);
    archive("showTop", showTop);
    archive("hideTop", hideTop);
}

} // namespace corvane
