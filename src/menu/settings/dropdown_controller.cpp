/*
 * Builds a button that shows the current choice and a list that opens from it, and keeps the fast
 * forward setting in the preferences. Startup and a player's choice both pass through Select,
 * which updates the game's flag and the looks; only ChangeValue also saves.
 */
#include "menu/settings/dropdown_controller.h"

#include "core/flow/game_start_info.h"
#include "engine/data/preferences.h"
#include "game_ui/parts/panel.h"
#include "menu/theme/main_menu_theme.h"

#include <algorithm>

namespace corvane {

using namespace Theme::Settings;

namespace {

struct Option {
    const char* name;
    const char* textKey;
};

// The position is the stored value: index 0 is TOGGLE and index 1 is HOLD. Reordering the entries
// would mislabel choices already saved.
constexpr std::array<Option, 2> OPTIONS = {{{"toggleOption", "0338"}, {"holdOption", "0339"}}};
constexpr int TOGGLE = 0;
constexpr int HOLD = 1;
constexpr const char* PREFERENCE = "FAST_FORWARD";

} // namespace

DropdownController::DropdownController()
{
    field = &AddNamed<Button>("fastForwardDropdown", Button::Options{.style = ButtonStyle::Neutral});
    field->Contents().Put<Image>("", DROP_DOWN_MARK, Sprite::Named("ui/drop_down_mark")).colour = Theme::CREAM;
    // The list is looked up at the press, so this may be bound before BuildList creates it.
    field->onPress.Add(this, [this] { list->SetActive(true); });
    BuildList();
    CloseList();
    // A stored value outside the range is pulled in, so 5 becomes 1 and -2 becomes 0.
    Select(std::clamp(engine::Preferences::GetInt(PREFERENCE, TOGGLE), TOGGLE, HOLD));
}

void DropdownController::BuildList()
{
    list = &Add<Widget>();
    // A press beside the list closes it and leaves the choice as it was.
    list->Put<TouchButton>("outsideList", DROP_DOWN_SURROUNDINGS).onPress.Add(this, &DropdownController::CloseList);
    Stack& column = list->Put<Panel>("", DROP_DOWN_LIST, DROP_DOWN_LOOK, Stack::Direction::Column).Contents();
    for (const int value : {TOGGLE, HOLD}) {
        const Option& option = OPTIONS[value];
        options[value] = &AppendButton(column, option.name, Theme::GROW, ButtonStyle::Bar, Text(option.textKey));
        options[value]->onPress.Add(this, [this, value] { ChangeValue(value); });
    }
}

void DropdownController::ChangeValue(int value)
{
    CloseList();
    Select(value);
    engine::Preferences::SetInt(PREFERENCE, value);
    engine::Preferences::Save();
}

void DropdownController::Select(int value)
{
    // For value 1 the flag becomes false, the field shows the hold text, and options[1] alone is
    // styled as selected. The option buttons must exist by now.
    GameStartInfo::TOGGLE_FAST_FORWARD = value == TOGGLE;
    field->SetButtonText(Text(OPTIONS.at(value).textKey));
    for (Button* option : options)
        option->SetStyle(option == options[value] ? ButtonStyle::Selected : ButtonStyle::Bar);
}

} // namespace corvane
