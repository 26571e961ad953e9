/*
 * Lays out the settings sheet as captioned rows: a slider for each volume, the fast forward
 * drop-down and the wipe button. The sliders take their first position from AudioManager and send
 * each drag back to it through the static Update methods. The wipe button is only created here;
 * MenuController binds it.
 */
#include "menu/settings/menu_settings_controller.h"

#include "engine/ui/slider.h"
#include "feedback/audio/audio_manager.h"
#include "menu/settings/dropdown_controller.h"
#include "menu/theme/main_menu_theme.h"

namespace corvane {

using namespace Theme::Settings;

namespace {

// Ties a slider to the pair of functions that read and write its volume. The name also forms the
// caption's text key, so "music" looks up "settings.music".
struct Volume {
    const char* name;
    float (*get)();
    void (*update)(float);
};

// The update entries are plain function pointers, which is why the Update methods are static and
// find the AudioManager instance themselves when called.
constexpr std::array<Volume, 4> VOLUMES_SHOWN = {{
    {"master", &AudioManager::GetMasterVolume, &MenuSettingsController::UpdateMasterVolume},
    {"music", &AudioManager::GetMusicVolume, &MenuSettingsController::UpdateMusicVolume},
    {"sfx", &AudioManager::GetSFXVolume, &MenuSettingsController::UpdateSFXVolume},
    {"ambient", &AudioManager::GetAmbientVolume, &MenuSettingsController::UpdateAmbientVolume},
}};

/// A row that begins with the setting's caption.
Stack& AppendSetting(Widget& parent, std::string_view setting)
{
    Stack& row = AppendRow(parent, ROW);
    row.padding = ROW_PADDING;
    row.Append<Label>(FieldName(setting, "Label"), CAPTION_COLUMN, Text(fmt::format("settings.{}", setting)),
                      Theme::FIGURE);
    return row;
}

} // namespace

MenuSettingsController::MenuSettingsController() : Singleton(Text("settings.title"), Shape::Sheet)
{
    SetDimmed(false);
    BuildVolumes();
    auto& dropdown = AppendSetting(Body(), "fastForward").Append<DropdownController>("", Theme::GROW);
    // Closing the sheet also folds the drop-down's list, which would otherwise still be open the
    // next time the sheet is shown.
    GetCloseButton().onPress.Add(&dropdown, &DropdownController::CloseList);
    wipeButton = &AppendButton(AppendSetting(Body(), "records"), "wipeButton", Theme::GROW, ButtonStyle::Danger,
                               Text("settings.wipe"));
}

void MenuSettingsController::BuildVolumes()
{
    const engine::Slider::Look look{.track = Sprite::Named("ui/meter_track"),
                                    .fill = Sprite::Named("ui/meter_fill"),
                                    .fillColour = Theme::METER,
                                    .inset = Theme::METER_INSET,
                                    .trackHeight = Theme::METER_HEIGHT,
                                    .handle = Sprite::Named("ui/slider_knob"),
                                    .handleSize = KNOB};
    Stack& column = Body().Append<Panel>("", {}, VOLUMES, Stack::Direction::Column).Contents();
    for (const Volume& volume : VOLUMES_SHOWN) {
        auto& slider = AppendSetting(column, volume.name)
                           .Append<engine::Slider>(FieldName(volume.name, "VolumeSlider"), Theme::GROW, look);
        // The current volume is set before the handler is added, so placing the knob cannot write
        // a value back.
        slider.SetValue(volume.get());
        slider.dragged.Add(this, volume.update);
    }
}

// The instance is looked up at each drag and must exist by then, although building the sheet needs
// only the static getters.
void MenuSettingsController::UpdateMasterVolume(float vol)
{
    AudioManager::Instance()->SetMasterVolume(vol);
}

void MenuSettingsController::UpdateMusicVolume(float vol)
{
    AudioManager::Instance()->SetMusicVolume(vol);
}

void MenuSettingsController::UpdateSFXVolume(float vol)
{
    AudioManager::Instance()->SetSFXVolume(vol);
}

void MenuSettingsController::UpdateAmbientVolume(float vol)
{
    AudioManager::Instance()->SetAmbientVolume(vol);
}

} // namespace corvane
