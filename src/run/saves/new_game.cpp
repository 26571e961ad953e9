/*
 * Puts the starting state of a run into the scene's managers by calling them directly, and keeps
 * nothing itself. SetUpNewGame needs those managers in place and works in a fixed order that
 * begins with the clock. What it takes from outside is the tutorial's outcome in GameStartInfo,
 * which GrantWorkshop turns into a building or into wood.
 */
#include "run/saves/new_game.h"

#include "core/flow/game_start_info.h"
#include "core/time/time_controller.h"
#include "defence/walls/wall_gate.h"
#include "defence/zombies/zombie_manager.h"
#include "population/roster/citizen_manager.h"
#include "settlement/buildings/building_template.h"
#include "settlement/buildings/buildings_manager.h"
#include "settlement/housing/base.h"
#include "settlement/inventory/inventory_manager.h"
#include "world/seasons/seasons_controller.h"

namespace corvane {

namespace {

/// Where the tutorial put it; a player who skipped that gets the wood for it instead.
void GrantWorkshop()
{
    using namespace GameStartInfo;
    BuildingsManager& buildings = *BuildingsManager::Instance();
    const BuildingTemplate& workshop = *LoadBuildingPrefab("Workshop");
    // The exchange clears the flag as it reads it, so a second new game in the same session gets
    // the wood even if the first one got the building. The flag is cleared even when no plot index
    // is set.
    const bool wasChosen = std::exchange(JUST_COMPLETED_TUTORIAL, false) && WORKSHOP_PLOT_INDEX;
    // A lookup that gives null ends in the wood as well, so the player gets either the workshop or
    // its cost.
    if (Plot* plot = wasChosen ? buildings.GetPlotFromIndexes(0, *WORKSHOP_PLOT_INDEX) : nullptr)
        buildings.ConstructBuilding(workshop, *plot, true, false);
    else
        InventoryManager::Instance()->GainResources({.wood = workshop.GetWoodCostToBuild()});
}

} // namespace

void SetUpNewGame()
{
    // The clock comes first: people and the campfire go by the hour at which they are made.
    TimeController::Instance()->SetDateTime(1, 10, 0, false);

    BuildingsManager& buildings = *BuildingsManager::Instance();
    buildings.mainBase->SetLevel(1);
    ZombieManager::Instance()->ZombiesAreLoaded = true;
    GrantWorkshop();
    buildings.gate->SetLevel(1);
    buildings.gate->SetMaxHealth();

    InventoryManager::Instance()->GainResources({.meat = 6, .wood = 40, .scrap = 12});
    InventoryManager::Instance()->GainTools({.axes = 1, .bows = 1, .knives = 1});
    CitizenManager& people = *CitizenManager::Instance();
    people.RecruitNewCitizen(5);
    for (const Role role : {Role::Lumberjack, Role::Scavenger, Role::Hunter, Role::KnifeFighter})
        people.Add(role);

    constexpr int SUMMER = static_cast<int>(SeasonState::SUMMER_TWO);
    SeasonsController::Instance()->Load(SUMMER, SUMMER, 0, 0);
}

} // namespace corvane
