#pragma once

#include "core/singleton.h"
#include "game_ui/rubble/rubble_menu_view.h"

namespace corvane {

class Rubble;

/// The menu of a rubble heap. Without a heap, its presses and refreshes do nothing.
class RubbleMenuController : public Singleton<RubbleMenuController, RubbleMenuView> {
public:
    RubbleMenuController();

    void SetCurrentRubble(Rubble* rubble);
    /// A heap that has been cleared counts as none.
    Rubble* GetCurrentRubble() const;
    bool IsShowing(const Rubble& rubble) const { return IsActive() && currentRubble.Get() == &rubble; }

    /// Everything but the bar.
    void RefreshRubbleMenu();
    /// What changes as the diggers come, dig and go.
    void RefreshRubbleMenuFromRubble();
    void RefreshRubbleMenuOnInventoryChange();
    void RefreshClearingNotStartedSection();
    void RefreshPercentageClearedLabel();
    void RefreshDiggerCountLabel();
    void RefreshShovelCountLabel();
    void RefreshTrainButtons();
    void RefreshConfirmButton();

    void BeginRubbleClearing();
    void AssignDigger();
    void UnassignDigger();

private:
    void OnStart() override;

    Ref<Rubble> currentRubble;
};

} // namespace corvane
