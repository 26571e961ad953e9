/*
 * Builds the bottom bar as a row of cells with one button in each, and changes how those buttons
 * look and whether they can be pressed. The constructor makes the row and fills it through
 * AppendBarButton. What a press does is attached from outside, through the public button
 * references.
 */
#include "game_ui/bars/bottom_bar_controller.h"

#include "game_ui/theme/bars_theme.h"

namespace corvane {

using namespace Theme::BottomBar;

BottomBarController::BottomBarController()
    : Singleton(Sprite::Named("ui/bottom_bar")),
      row(Put<Stack>("", ROW, Stack::Direction::Row, GAP)),
      moreMenuButton(AppendBarButton("moreMenuButton", "icons/more", "bar.more")),
      tacticalMenuButton(AppendBarButton("tacticalMenuButton", "icons/supplies", "crates.title")),
      craftMenuButton(AppendBarButton("craftMenuButton", "icons/craft", "craft.title")),
      peopleMenuButton(AppendBarButton("peopleMenuButton", "icons/people", "people.title")),
      resourcesMenuButton(AppendBarButton("resourcesMenuButton", "icons/resources", "resources.title")),
      skillMenuButton(AppendBarButton("skillMenuButton", "icons/skills", "skills.title")),
      pauseButton(AppendBarButton("pauseButton", "icons/pause", "bar.pause"))
{
    placement = PLACE;
    takesTouches = true;
    isOpaque = true;
}

// The cell goes unnamed and the name is given to the button inside it. The reference returned is
// to the button too, so hiding or disabling it leaves the cell alone.
Button& BottomBarController::AppendBarButton(std::string buttonName, const char* icon, const char* textKey)
{
    // Each has a cell of its own, so that hiding one does not move the rest.
    return row.Append<Widget>("", Theme::GROW)
        .AddNamed<Button>(std::move(buttonName), Button::Options{.style = ButtonStyle::Bar,
                                                                 .text = Text(textKey),
                                                                 .textStyle = TEXT,
                                                                 .icon = Sprite::Named(icon),
                                                                 .iconSize = ICON_SIZE,
                                                                 .iconAboveText = true});
}

void BottomBarController::SetAllInteractable(bool interactable)
{
    // The buttons sit one level below the row's own children, inside their cells, so the walk has
    // to reach that deep.
    row.ForEach<Button>([interactable](Button& button) { button.SetInteractable(interactable); });
}

// Touches only the button it is given, so whoever opens another menu has to call this with false
// for the button of the last one. Style and placement are both set either way, so a repeated call
// changes nothing.
void BottomBarController::ShowSelected(Button& button, bool isSelected)
{
    button.SetStyle(isSelected ? ButtonStyle::Selected : ButtonStyle::Bar);
    button.placement = isSelected ? SELECTED : engine::Placement::Fill();
}

} // namespace corvane
