#include "menu/tutorial/menus/tutorial_ui_controller.h"

#include "core/flow/scene_controller.h"
#include "core/flow/scene_loading_screen_controller.h"
#include "core/touch/event_controller.h"
#include "core/util/animation.h"
#include "menu/theme/tutorial_theme.h"
#include "menu/tutorial/tutorial_data.h"

namespace corvane {

using namespace Theme::Tutorial;

namespace {

constexpr float SKIP_FADE_SECONDS = 1;

/// The settlement on its first morning: five people, all awake and with no bed to spare, no food, and what is left of
/// the heap's wood and scrap.
void ShowFirstMorning(ResourceMenuController& menu)
{
    menu.ForceSetDeathProgress(100);
    menu.ShowNoRoomForBirths();
    menu.SetCitizensAsleep(0);
    menu.SetCitizensAwake(5);
    menu.SetMeat(0, 15, 0, false);
    menu.SetWheat(0, 15, 0, false);
    menu.SetWood(50, 150, false);
    menu.SetStone(0, 0, false);
    menu.SetScrap(15, 20, false);
    menu.SetBullet1(0, 0, false);
    menu.SetBullet2(0, 0, false);
    menu.SetBullet3(0, 0, false);
}

} // namespace

TutorialUIController::TutorialUIController()
    : upgradeMenu(AddNamed<TutorialUpgradeMenu>("upgradeMenu")),
      rubbleMenu(AddNamed<RubbleMenuView>("rubbleMenu")),
      buildMenu(AddNamed<TutorialBuildMenuController>("buildMenu")),
      peopleMenu(AddNamed<TutorialPeopleMenuController>("peopleMenu")),
      resourceMenu(AddNamed<ResourceMenuController>("resourceMenu")),
      craftMenu(AddNamed<TutorialCraftMenuController>("craftMenu")),
      jobView(AddNamed<JobViewController>("jobView")),
      topBar(AddNamed<TutorialTopBarController>("topBar")),
      bottomBar(AddNamed<BottomBarController>("bottomBar")),
      dialogueBoxRoom(Put<Widget>("dialogueBoxRoom", engine::Placement::Fill({0, UNDER_SKIP_BUTTON, 0, 0}))),
      dialogueBox(
          dialogueBoxRoom.Put<DialogueBoxController>("dialogueBox", DIALOGUE_BOX, TutorialData::Get().dialogue)),
      skipButton(Put<Button>("skipButton", SKIP_BUTTON,
                             Button::Options{.style = ButtonStyle::Bar, .text = Text("tutorial.skip")})),
      namingView(AddNamed<CorvaneNamingViewController>("namingView")),
      menuColumn(dialogueBoxRoom.AddNamed<Widget>("menuColumn")),
      menuOutline(menuColumn.AddNamed<Widget>("menuOutline"))
{
    ForEach<MenuFrame>([this](MenuFrame& menu) { menu.GetCloseButton().SetActive(&menu == &jobView); });
    buildMenu.GetPanel().placement.offsetMin.y = TALL_SHEET_HEAD;
    craftMenu.GetPanel().placement.offsetMin.y = TALL_SHEET_HEAD;
    skipButton.opacity = 0;
    skipButton.SetInteractable(false);
    // The script opens these when their time has come.
    upgradeMenu.upgradeButton->SetInteractable(false);
    rubbleMenu.trainButton->SetInteractable(false);
}

void TutorialUIController::OnStart()
{
    HideAllChildObjects();
    bottomBar.DisableAllButtons();
    dialogueBoxRoom.SetActive(true);
    skipButton.SetActive(true);

    SceneLoadingScreenController& loadingScreen = *SceneLoadingScreenController::Instance();
    loadingScreen.AddOnFadeOutFinishedListener(this, &TutorialUIController::FadeInSkipButton);
    if (!SceneController::Instance())
        return Log::Warning("TutorialUIController could not do its job as the SceneController is not in the scene");
    loadingScreen.ConnectToSceneController();
}

void TutorialUIController::HideAllChildObjects()
{
    for (const auto& child : Children())
        child->SetActive(false);
}

void TutorialUIController::SetForegroundActive(bool active)
{
    topBar.SetActive(active);
    bottomBar.SetActive(active);
    dialogueBoxRoom.placement.offsetMin.y = active ? UNDER_TOP_BAR : UNDER_SKIP_BUTTON;
}

void TutorialUIController::Flip(MenuFrame& menu)
{
    ToggleDialogueBoxOffset(OutlineOf(menu));
    menu.SetActive(!menu.IsActiveSelf());
}

void TutorialUIController::Toggle(MenuFrame& menu)
{
    Flip(menu);
    EventController::Instance()->ToggleWorldInteraction();
}

void TutorialUIController::ToggleTutorialRubbleMenu()
{
    rubbleMenu.untrainButton->SetInteractable(false);
    rubbleMenu.SetDiggerCount(0);
    rubbleMenu.SetShovelCount(1);
    Flip(rubbleMenu);
}

void TutorialUIController::AssignDigger()
{
    rubbleMenu.SetDiggerCount(1);
    rubbleMenu.SetShovelCount(0);
}

void TutorialUIController::ToggleResourceMenu()
{
    Toggle(resourceMenu);
    ShowFirstMorning(resourceMenu);
}

void TutorialUIController::SwitchTo(MenuFrame& menu)
{
    if (menu.IsActiveSelf())
        return;
    for (MenuFrame* other : std::initializer_list<MenuFrame*>{&resourceMenu, &craftMenu, &peopleMenu})
        other->SetActive(other == &menu);
    SetDialogueBoxRaised(OutlineOf(menu));
}

const Widget& TutorialUIController::OutlineOf(MenuFrame& menu)
{
    // Measured in the box's room, from its top, in reference pixels; the lift of a sheet that is still opening is
    // left out.
    const Widget& sheet = menu.GetPanel();
    const Rect room = dialogueBoxRoom.ScreenRect();
    const float roomHeight = dialogueBoxRoom.Size().y;
    const float pixels = room.Height() / roomHeight;
    const Rect drawn = sheet.ScreenRect();
    const float top = (drawn.min.y - room.min.y) / pixels - sheet.position.y + Theme::Frame::RIBBON.offsetMin.y;
    const float bottom = (drawn.max.y - room.min.y) / pixels - sheet.position.y;
    // The box goes halfway between the top of the menu's parent and the top that the menu would have in its middle,
    // so a parent as tall as the room and centred on the menu puts it halfway between the menu and the room's top.
    const float middle = (top + bottom) / 2 / roomHeight;
    menuColumn.placement = {{0, middle - 0.5f}, {1, middle + 0.5f}};
    menuOutline.placement = engine::Placement::At(engine::Anchor::CENTRE, {sheet.Size().x, bottom - top});
    return menuOutline;
}

void TutorialUIController::ToggleDialogueBoxOffset(const Widget& openedMenuRect)
{
    if (std::exchange(dialogueBoxIsOffset, !dialogueBoxIsOffset))
        dialogueBox.placement = DIALOGUE_BOX;
    else
        SetDialogueBoxRaised(openedMenuRect);
}

void TutorialUIController::SetDialogueBoxRaised(const Widget& openedMenuRect)
{
    // Shares of the height of the box's room, counted up from the bottom. The menu's top is taken to be where it
    // would stand if it were centred in its parent, and the box's middle goes halfway between that and the top of
    // the room.
    const auto& parent = dynamic_cast<const Widget&>(*openedMenuRect.Parent());
    const float parentTop = 1 - parent.placement.anchorMin.y;
    const float menuShare = openedMenuRect.Size().y / parent.Size().y;
    const float middle = (parentTop - (1 - menuShare) * 0.5f + 1) * 0.5f;
    const float height = DIALOGUE_SIZE.y / dialogueBoxRoom.Size().y;
    // Where the box would reach above the room it hangs from the room's top edge instead.
    const float top = std::max(0.0f, 1 - middle - height / 2);
    dialogueBox.placement = {{DIALOGUE_BOX.anchorMin.x, top},
                             {DIALOGUE_BOX.anchorMax.x, top + height},
                             {DIALOGUE_BOX.offsetMin.x, 0},
                             {DIALOGUE_BOX.offsetMax.x, 0}};
}

void TutorialUIController::FadeSkipButton(bool show)
{
    if (std::exchange(tutorialButtonShown, show) == show)
        return;
    skipButton.SetInteractable(show);
    skipFade.Stop();
    const Curve fade = Curve::EaseInOut(0, skipButton.opacity, SKIP_FADE_SECONDS, show ? 1 : 0);
    skipFade = StartRoutine(Animation::OpacityFade(&skipButton, fade));
}

} // namespace corvane
