/*
 * Builds the game's whole interface and ties it to the rules. The widgets live in the scene's
 * tree; GameScreen is only a bundle of references to them, passed to the binding functions.
 * Presses travel from the buttons to GameUIController or to a manager, and news travels back
 * through the managers' events to the menus. The managers must already be in the scene, because
 * the binding functions take their instances, and the binding must be done before the slot is
 * opened, or slotOpened goes unheard.
 */
#include "scenes/game_screen.h"

#include "core/flow/scene_loading_screen_controller.h"
#include "core/kit/safe_area_fitter.h"
#include "core/text/notifications.h"
#include "defence/crates/tactical_package_area.h"
#include "defence/zombies/zombie_manager.h"
#include "engine/ui/canvas.h"
#include "game_ui/bars/bottom_bar_controller.h"
#include "game_ui/bars/side_buttons_controller.h"
#include "game_ui/bars/top_bar_controller.h"
#include "game_ui/build/build_menu_controller.h"
#include "game_ui/craft/craft_menu_controller.h"
#include "game_ui/crates/tactical_menu_controller.h"
#include "game_ui/crates/tactical_package_info_menu_controller.h"
#include "game_ui/crates/tactical_package_menu.h"
#include "game_ui/game_ui_controller.h"
#include "game_ui/notifications/notification_manager.h"
#include "game_ui/notifications/urgent_notice.h"
#include "game_ui/overlays/game_over_menu_controller.h"
#include "game_ui/overlays/image_popup_menu_controller.h"
#include "game_ui/overlays/pause_menu_controller.h"
#include "game_ui/overlays/pop_up_menu_controller.h"
#include "game_ui/people/job_view_controller.h"
#include "game_ui/people/people_menu_controller.h"
#include "game_ui/resources/resource_menu_controller.h"
#include "game_ui/rubble/rubble_menu_controller.h"
#include "game_ui/skills/skills_info_controller.h"
#include "game_ui/skills/skills_menu_controller.h"
#include "game_ui/statistics/more_menu_controller.h"
#include "game_ui/upgrade/upgrade_menu_controller.h"
#include "population/roster/citizen_manager.h"
#include "population/skills/skill_system_manager.h"
#include "run/game_controller.h"
#include "run/saves/game_database_interface.h"
#include "settlement/buildings/buildings_manager.h"
#include "world/map/hidden_find.h"

namespace corvane {

namespace {

/// The game screen's parts, from the back to the front.
struct GameScreen {
    // Adds a menu that starts hidden but exists from the beginning, so the binding functions can
    // connect to it before it is ever shown.
    template <class Menu>
    Menu& AddClosed(std::string name)
    {
        Menu& menu = ui.AddNamed<Menu>(std::move(name));
        menu.SetActive(false);
        return menu;
    }

    // BuildGameScreen supplies only this reference; the other members have initialisers, which run
    // in the order of declaration and use it. So it must stay first, and moving another member
    // changes what is drawn over what. Copying the struct copies references and adds no widgets.
    GameUIController& ui;
    // An empty holder at the very back. Crate menus are added to it while the game runs and so
    // still appear behind the side panel and the other menus.
    Widget& crateMenus = ui.Add<Widget>();
    SideButtonsController& sidePanel = ui.AddNamed<SideButtonsController>("sidePanel");

    CraftMenuController& craftMenu = AddClosed<CraftMenuController>("craftMenu");
    MoreMenuController& moreMenu = AddClosed<MoreMenuController>("moreMenu");
    PeopleMenuController& peopleMenu = AddClosed<PeopleMenuController>("peopleMenu");
    ResourceMenuController& resourceMenu = AddClosed<ResourceMenuController>("resourceMenu");
    TacticalMenuController& tacticalMenu = AddClosed<TacticalMenuController>("tacticalMenu");
    BuildMenuController& buildMenu = AddClosed<BuildMenuController>("buildMenu");
    RubbleMenuController& rubbleMenu = AddClosed<RubbleMenuController>("rubbleMenu");
    UpgradeMenuController& upgradeMenu = AddClosed<UpgradeMenuController>("upgradeMenu");
    JobViewController& jobView = AddClosed<JobViewController>("jobView");
    SkillsMenuController& skillsMenu = AddClosed<SkillsMenuController>("skillsMenu");

    // The bars come after the large menus, so an open menu does not cover them.
    TopBarController& topBar = ui.AddNamed<TopBarController>("topBar");
    BottomBarController& bottomBar = ui.AddNamed<BottomBarController>("bottomBar");

    // From here on the parts lie over the bars as well as over the large menus.
    SkillsInfoController& skillInfo = AddClosed<SkillsInfoController>("skillInfo");
    TacticalPackageInfoMenuController& crateInfo = AddClosed<TacticalPackageInfoMenuController>("crateInfo");
    ImagePopupMenuController& imagePopup = AddClosed<ImagePopupMenuController>("imagePopup");
    PopUpMenuController& popup = AddClosed<PopUpMenuController>("popup");
    PauseMenuController& pauseMenu = AddClosed<PauseMenuController>("pauseMenu");
    GameOverMenuController& gameOverMenu = AddClosed<GameOverMenuController>("gameOverMenu");

    NotificationManager& notifications = ui.Add<NotificationManager>();
    UrgentNotice& urgentNotice = ui.AddNamed<UrgentNotice>("urgentNotice");
};

void BindBottomBar(const GameScreen& screen)
{
    struct Tab {
        Button& button;
        void (GameUIController::*toggle)();
        const Node& menu;
    };
    BottomBarController& bar = screen.bottomBar;
    for (const Tab tab : {Tab{bar.moreMenuButton, &GameUIController::ToggleMoreMenu, screen.moreMenu},
                          Tab{bar.tacticalMenuButton, &GameUIController::ToggleTacticalMenu, screen.tacticalMenu},
                          Tab{bar.craftMenuButton, &GameUIController::ToggleCraftMenu, screen.craftMenu},
                          Tab{bar.peopleMenuButton, &GameUIController::TogglePeopleMenu, screen.peopleMenu},
                          Tab{bar.resourcesMenuButton, &GameUIController::ToggleResourceMenu, screen.resourceMenu},
                          Tab{bar.skillMenuButton, &GameUIController::ToggleSkillsMenu, screen.skillsMenu}}) {
        tab.button.onPress.Add(&screen.ui, tab.toggle);
        // The lambda keeps its own copy of the tab, since the loop's variable ends with each
        // round; the references in it lead to widgets that stay. The highlight follows the menu
        // and not the press, so a menu that was shut by its own close button also loses its
        // highlight at the next menusChanged.
        screen.ui.menusChanged.Add(&bar, [tab] { BottomBarController::ShowSelected(tab.button, tab.menu.IsActive()); });
    }
}

void BindMenus(const GameScreen& screen)
{
    GameUIController* ui = &screen.ui;
    // The list names its element type because the menus are of different classes and need their
    // common base. The job view is absent, as its close button is bound differently below.
    for (MenuFrame* menu : std::initializer_list<MenuFrame*>{
             &screen.craftMenu, &screen.moreMenu, &screen.peopleMenu, &screen.resourceMenu, &screen.tacticalMenu,
             &screen.buildMenu, &screen.rubbleMenu, &screen.upgradeMenu, &screen.skillsMenu})
        menu->GetCloseButton().onPress.Add(ui, &GameUIController::HideAllMenus);

    for (JobInfoContainer* card : screen.peopleMenu.cards)
        card->jobViewRequested.Add(ui, &GameUIController::ToggleJobView);
    // A job card is a page of the people menu, so closing it leads back there.
    screen.jobView.GetCloseButton().onPress.Add(ui, &GameUIController::TogglePeopleMenu);

    screen.tacticalMenu.infoButton->onPress.Add(ui, &GameUIController::ToggleTacticalPackageInfoMenu);
    screen.crateInfo.GetCloseButton().onPress.Add(ui, &GameUIController::ToggleTacticalPackageInfoMenu);
    screen.skillInfo.GetCloseButton().onPress.Add(ui, &GameUIController::HideSkillInfoMenu);
    screen.imagePopup.GetCloseButton().onPress.Add(ui, &GameUIController::HideImagePopupMenu);
    screen.popup.cancelButton->onPress.Add(ui, &GameUIController::HidePopupMenu);
}

void ConnectRun(const GameScreen& screen)
{
    GameController* game = GameController::Instance();
    screen.bottomBar.pauseButton.onPress.Add(game, [game] { game->PauseGame(false); });
    screen.pauseMenu.resumeButton->onPress.Add(game, [game] { game->UnpauseGame(false); });
    screen.pauseMenu.menuButton->onPress.Add(game, &GameController::ReturnToMenu);
    screen.gameOverMenu.menuButton->onPress.Add(game, &GameController::ReturnToMenu);
    game->pictureFound.Add(&screen.ui, &GameUIController::ShowImagePopupMenu);

    NotificationManager* stack = &screen.notifications;
    Notifications::posted.Add(stack, [stack](const std::string& text) { stack->CreateNotification(text); });
}

void ConnectSaves(const GameScreen& screen)
{
    UrgentNotice* notice = &screen.urgentNotice;
    GameDatabaseInterface::Instance()->saveFailed.Add(notice,
                                                      [notice](const std::string& news) { notice->Show(news); });
    // The event comes from StartRules, after BuildGameScreen has returned, so the lambda holds its
    // own copy of the struct; a captured reference would dangle.
    GameDatabaseInterface::Instance()->slotOpened.Add(&screen.ui, [screen] {
        screen.moreMenu.UpdateStatisticsCells();
        screen.resourceMenu.ForceSetSections();
        screen.peopleMenu.RefreshMenuFromGameInitialiser();
        screen.topBar.SetPeople(CitizenManager::Instance()->GetCitizenCount());
    });
}

void ConnectFastForward(const GameScreen& screen)
{
    GameController* game = GameController::Instance();
    Button* toggle = screen.sidePanel.toggleFastForwardButton;
    Button* hold = screen.sidePanel.holdFastForwardButton;
    game->toggleFastForwardButton = toggle;
    game->holdFastForwardButton = hold;
    toggle->onPress.Add(game, &GameController::ToggleFastForward);
    toggle->altToggleOnPress.Add(game, &GameController::StopFastForward);
    // The handler asks for the button's state, because the event alone does not tell a start from
    // an end: Pressed starts fast forward, and any other state stops it.
    hold->onPress.Add(game, [game, hold] {
        if (hold->GetState() == TouchButton::ButtonState::Pressed)
            game->StartFastForward();
        else
            game->StopFastForward();
    });
}

void ConnectBuildings(const GameScreen& screen)
{
    BuildingsManager& buildings = *BuildingsManager::Instance();
    GameUIController* ui = &screen.ui;
    buildings.plotTapped.Add(ui, [ui](Plot& plot) { ui->ToggleBuildMenu(&plot); });
    buildings.buildingTapped.Add(ui, [ui](Building& building) { ui->ToggleUpgradeMenu(&building); });
    buildings.rubbleTapped.Add(ui, [ui](Rubble& rubble) { ui->ToggleRubbleMenu(&rubble); });

    RubbleMenuController* rubbleMenu = &screen.rubbleMenu;
    buildings.rubbleProgressed.Add(rubbleMenu, &RubbleMenuController::RefreshRubbleMenuFromRubble);
    buildings.rubbleChanged.Add(rubbleMenu, &RubbleMenuController::RefreshRubbleMenu);
    // Only the menu of the cleared heap is closed. If heap A is cleared while the menu shows heap
    // B, the menu stays open. Without this check, work finished elsewhere would shut a menu that
    // the player is still using.
    buildings.rubbleCleared.Add(ui, [ui, rubbleMenu](const Rubble& rubble) {
        if (rubbleMenu->IsShowing(rubble))
            ui->HideMenu({rubbleMenu});
    });
}

void ConnectPeople(const GameScreen& screen)
{
    CitizenManager* people = CitizenManager::Instance();
    people->populationChanged.Add(&screen.resourceMenu, &ResourceMenuController::RefreshSections);
    people->populationChanged.Add(&screen.peopleMenu, &PeopleMenuController::RefreshMenuFromCitizenManager);
    people->populationChanged.Add(&screen.topBar, &TopBarController::SetPeople);
    people->populationChanged.Add(&screen.rubbleMenu, &RubbleMenuController::RefreshTrainButtons);
    people->populationChanged.Add(&screen.upgradeMenu, &UpgradeMenuController::RefreshMenu);
    // Sharing out the knife fighters afresh need not change the population, so the upgrade menu
    // listens for it separately.
    people->knifeFightersRedistributed.Add(&screen.upgradeMenu, &UpgradeMenuController::RefreshMenu);

    Button* haltFireButton = screen.sidePanel.haltFireButton;
    // Either state of the button leads to the same toggle, so it is the manager that settles
    // whether fire is halted; the button then shows what haltFireChanged tells it.
    haltFireButton->onPress.Add(people, &CitizenManager::ToggleHaltFire);
    haltFireButton->altToggleOnPress.Add(people, &CitizenManager::ToggleHaltFire);
    people->haltFireChanged.Add(haltFireButton, &Button::ShowToggled, true, people->HaltFire);
}

void ConnectSkills(const GameScreen& screen)
{
    SkillSystemManager& skills = *SkillSystemManager::Instance();
    SkillsMenuController* menu = &screen.skillsMenu;
    skills.skillsChanged.Add(menu, &SkillsMenuController::UpdateSkillsMenu);
    // A question asked through an event: the caller passes a bool, and the listener writes the
    // answer into it. With no listener the bool keeps the value that the caller gave it.
    skills.askSkillsMenuOpen.Add(menu, [ui = &screen.ui, menu](bool& isOpen) { isOpen = ui->IsMenuActive(menu); });
}

void ConnectDefence(const GameScreen& screen)
{
    TopBarView* topBar = &screen.topBar;
    ZombieManager::Instance()->hordeWarningChanged.Add(topBar, &TopBarView::SetHordeWarning);

    Widget* crateMenus = &screen.crateMenus;
    // Unlike the other menus, this one is made when the event comes, a new one each time, and it
    // gets its crate right after it is added.
    TacticalPackageArea::Instance()->menuOpened.Add(crateMenus, [crateMenus](TacticalPackage& crate) {
        crateMenus->AddNamed<TacticalPackageMenu>("crateMenu").SetTacticalPackage(crate);
    });
}

} // namespace

void BuildGameScreen(Node& root)
{
    root.Add<HiddenFind>().found.Add(GameController::Instance(), &GameController::OnEasterEggFound);
    auto& canvas = root.Add<engine::Canvas>();
    // Only ui is given, and the initialisers build the rest of the widgets under it. The struct is
    // const, yet its references still allow the widgets to be changed.
    const GameScreen screen{canvas.Add<SafeAreaFitter>().Add<GameUIController>()};
    // Added to the canvas after the interface and outside the SafeAreaFitter, so it lies over
    // everything before it and is not held to the safe area.
    canvas.AddNamed<SceneLoadingScreenController>("loadingScreen");

    BindBottomBar(screen);
    BindMenus(screen);
    ConnectRun(screen);
    ConnectSaves(screen);
    ConnectFastForward(screen);
    ConnectBuildings(screen);
    ConnectPeople(screen);
    ConnectSkills(screen);
    ConnectDefence(screen);
}

} // namespace corvane
