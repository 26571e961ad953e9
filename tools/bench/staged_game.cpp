/*
 * Stages the heavy settlement that the benchmarks measure, on a headless game with a fixed seed.
 * The steps build on each other: BuildEverything fills the free plots, Populate needs the beds and
 * workplaces that this gives, and BringNight stops the clock late at night and tops up the
 * zombies. StartHeaviest takes the clock's present hour, so it comes after the night is set. They
 * act on the singletons of the running game, which the constructor starts.
 */
#include "staged_game.h"

#include "core/constants/global_variables.h"
#include "core/time/time_controller.h"
#include "defence/walls/wall.h"
#include "defence/zombies/zombie.h"
#include "defence/zombies/zombie_group.h"
#include "defence/zombies/zombie_manager.h"
#include "population/roster/citizen_manager.h"
#include "settlement/buildings/building_template.h"
#include "settlement/buildings/buildings_manager.h"
#include "settlement/housing/base.h"
#include "settlement/inventory/inventory_manager.h"
#include "settlement/workplaces/rubble.h"
#include "world/weather/weather_controller.h"

namespace corvane::bench {

namespace {

constexpr int POPULATION = 150;
/// A day on which both rain and snow can be at their heaviest, and no horde night.
constexpr int LATE_DAY = 341;
// Large enough to outlast the measuring, and still within a 32-bit int.
constexpr int UNBREAKABLE = 500'000'000;
constexpr std::array KINDS = {"Workshop",  "Granary",   "WoodStore", "StoneStore",
                              "ScrapPile", "AmmoStore", "Forge",     "Mine"};
constexpr std::array FILLERS = {"House", "Farm", "House", "Tower"};

} // namespace

StagedGame::StagedGame(glm::ivec2 windowSize)
    : game({.dataFolder = folder.path, .windowSize = windowSize, .headless = true, .seed = 1}),
      driver(game.GetApplication(), false)
{
    driver.Start(1);
}

void StagedGame::BuildEverything()
{
    BuildingsManager& buildings = *BuildingsManager::Instance();
    for (Rubble* heap : buildings.rubbles)
        heap->LoadRubble(heap->clearingRequired, true, true);
    for (std::size_t count = 0; Plot * plot : buildings.GetFreePlots()) {
        // The first eight plots get one of each kind. From then on the count picks from the
        // fillers: plot 8 is a House, 9 a Farm, 10 a House and 11 a Tower.
        const char* kind = count < KINDS.size() ? KINDS[count] : FILLERS[count % FILLERS.size()];
        buildings.ConstructBuilding(*LoadBuildingPrefab(kind), *plot, true, false);
        ++count;
    }
    for (Building* building : buildings.buildings)
        building->SetLevel(building->GetMaxLevel());
    for (Wall* wall : buildings.walls) {
        wall->SetLevel(wall->GetMaxLevel());
        wall->SetMaxHealth();
    }
    // After the levels are raised, so that the amount is the final capacity.
    InventoryManager::Instance()->GainResources(InventoryManager::Instance()->GetResourceCapacity());
}

void StagedGame::Populate()
{
    using enum Role;
    CitizenManager& people = *CitizenManager::Instance();
    for (const Tool tool : ALL_TOOLS)
        InventoryManager::Instance()->GainTools(ToolStruct::Of(tool, POPULATION));
    // Only the difference is recruited: 145 when five are there already.
    people.RecruitNewCitizen(POPULATION - people.GetCitizenCount());
    if (people.GetCitizenCount() != POPULATION)
        throw std::runtime_error("the staged settlement has too few beds");
    // Each round offers every role one more person, so they fill evenly. It ends once nobody is
    // unassigned, so the roles together must have room for all.
    while (people.GetUnassignedCitizenCount() > 0)
        for (const Role role : {Sniper, KnifeFighter, Farmer, Lumberjack, Hunter, Scavenger, Miner, Blacksmith, Worker})
            if (people.CanAdd(role))
                people.Add(role);
}

void StagedGame::BringNight(int zombieCount)
{
    TimeController& clock = *TimeController::Instance();
    clock.SetDateTime(LATE_DAY, GlobalVariables::NIGHT_HOUR, 0, true);
    // With the clock stopped the night cannot end, however long the measuring takes.
    clock.IsTimeTicking = false;
    driver.Wait(20);
    clock.SetDateTime(LATE_DAY, 23, 0, false);

    ZombieManager& director = *ZombieManager::Instance();
    // Those already there count: with 30 of them, 970 are added for 1000.
    for (int i = static_cast<int>(director.GetAllZombies().size()); i < zombieCount; ++i) {
        ZombieGroup& group = *director.GetRandomZombieGroup();
        const Vec2 place = group.GetRect().GetRandPoint(0);
        Zombie& zombie = group.SpawnPoolZombie(i % 10 == 0);
        // A quarter wander and the rest make for the wall.
        zombie.Load(&group, UNBREAKABLE, i % 4 == 0 ? ZombieTask::WANDERING : ZombieTask::MOVING_TO_WALL, place);
    }
    for (Wall* wall : BuildingsManager::Instance()->walls)
        wall->SetCurrentHealth(UNBREAKABLE);
    driver.Wait(12);
}

void StagedGame::StartHeaviest(WeatherType weather)
{
    const DayHour now = TimeController::Instance()->GetCurrentDayHour();
    // It begins at the present hour with its curve at 1, so there is no ramp to wait for.
    WeatherController::Instance()->SetActiveWeatherEvent({weather, now, 48, Curve{{0, 1}}});
}

} // namespace corvane::bench
