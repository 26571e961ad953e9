#pragma once

#include "core/singleton.h"
#include "core/touch/event_controller.h"
#include "engine/ui/widget.h"

#include <map>
#include <vector>

namespace corvane {

class Building;
class Plot;
class Rubble;
struct JobInfo;
struct Skill;

/// Opens and closes every menu of the game screen, and keeps the world from being touched while one is open. The
/// bars and menus are its children.
///
/// A main menu closes everything else when it opens. An overlay opens on top, takes every touch and closes only itself.
class GameUIController : public Singleton<GameUIController, engine::Widget> {
public:
    using MenuState = std::pair<Node*, WorldInteractionState>;

    /// A menu that is open already only takes the new state.
    void ShowMenu(const std::vector<MenuState>& pairs);
    void HideMenu(const std::vector<Node*>& menus);
    /// Allows as little as the strictest open menu does.
    void RefreshInteractableState();
    bool IsMenuActive(const Node* menu) const { return menu->IsActive(); }
    void HideAllMenus();
    /// All but the job view.
    void ShowAllMenus();

    // Main menus. A target is handed over on closing too, so closing with null clears it.
    void TogglePeopleMenu();
    void ToggleResourceMenu();
    void ToggleCraftMenu();
    void ToggleTacticalMenu();
    void ToggleMoreMenu();
    void ToggleSkillsMenu();
    void ToggleJobView(const JobInfo& jobInfo);
    void ToggleBuildMenu(Plot* plot);
    void ToggleUpgradeMenu(Building* building);
    void ToggleRubbleMenu(Rubble* rubble);

    // Overlays.
    void ShowPopupMenu(Action methodOnButtonPress, const std::string& message);
    void HidePopupMenu();
    void ShowSkillsInfoMenu(const Skill& skill);
    void HideSkillInfoMenu();
    void ShowImagePopupMenu(const std::string& caption, Sprite image, Colour captionColour, Vec2 imagePivot);
    void HideImagePopupMenu();
    void ToggleTacticalPackageInfoMenu();
    void ShowGameOverMenu();
    void HideGameOverMenu();
    void ShowPauseMenu(bool isLoading);
    void HidePauseMenu();

    void OnPauseStateChange(float timeScale, bool isLoading);

    /// Raised after every opening and closing.
    Event<> menusChanged;

private:
    void OnStart() override;
    void OnGameOver();
    /// Returns whether the menu is now open.
    bool ToggleMainMenu(Node* menu);
    void ShowOverlay(Node* overlay);

    std::map<const Node*, WorldInteractionState> openMenus;
};

} // namespace corvane
