#pragma once

#include "core/time/time_controller.h"
#include "population/roster/citizen_manager.h"
#include "run/game_controller.h"
#include "run/saves/save_file_model.h"
#include "settlement/buildings/buildings_manager.h"
#include "settlement/inventory/inventory_manager.h"
#include "support/stage_test.h"

namespace corvane::test {

/// A new game in slot 1, at 10:00 on day 1: all of the rules, with no land to look at and no interface.
class SettlementTest : public StageTest {
protected:
    SettlementTest();

    static TimeController& Clock() { return *TimeController::Instance(); }
    static GameController& Controller() { return *GameController::Instance(); }
    static BuildingsManager& Buildings() { return *BuildingsManager::Instance(); }
    static InventoryManager& Inventory() { return *InventoryManager::Instance(); }
    static CitizenManager& People() { return *CitizenManager::Instance(); }

    /// Leaves the scene without saving, and enters it again with what the slot holds.
    void EnterGame();
    void SaveAndLoad();
    /// The slot as a save would write it now.
    static std::string SavedBody();
    static SaveFileModel Saved();
    /// Puts a body into slot 1 behind the game's back.
    static void StoreBody(const std::string& body);
    /// Saves, lets `edit` change the records, and loads them.
    void LoadEdited(const std::function<void(SaveFileModel&)>& edit);

    /// Finished and free of charge, on the first free plot.
    static Building& Build(std::string_view className, int level = 1);
    /// Runs until the clock next strikes that hour.
    void RunToHour(int hour);

    /// What the player has been told.
    std::vector<std::string> notifications;
};

} // namespace corvane::test
