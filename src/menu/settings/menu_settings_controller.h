#pragma once

#include "core/singleton.h"
#include "game_ui/parts/menu_frame.h"

namespace corvane {

/// The main menu's settings: four volumes, the way fast forward works, and the button that wipes the records.
class MenuSettingsController : public Singleton<MenuSettingsController, MenuFrame> {
public:
    MenuSettingsController();

    static void UpdateMasterVolume(float vol);
    static void UpdateMusicVolume(float vol);
    static void UpdateSFXVolume(float vol);
    static void UpdateAmbientVolume(float vol);

    /// Not bound.
    Button* wipeButton = nullptr;

private:
    void BuildVolumes();
};

} // namespace corvane
