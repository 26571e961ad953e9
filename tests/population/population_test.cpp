/*
 * Gives the population tests ready-made towns: a rich one, one with many roles filled, one with a
 * chosen head count or an exact amount of food. The larger helpers build on Prosper and Train,
 * which use the game's own managers.
 */
#include "population_test.h"

#include "defence/walls/wall_gate.h"
#include "defence/zombies/zombie.h"
#include "defence/zombies/zombie_group.h"
#include "defence/zombies/zombie_manager.h"
#include "settlement/housing/base.h"
#include "settlement/workplaces/rubble.h"

namespace corvane::test {

void PopulationTest::Prosper()
{
    // The level goes up first, so the capacity filled below is that of the grown base.
    Base& base = Buildings().GetMainBase();
    base.SetLevel(base.GetMaxLevel());
    Inventory().GainResources(Inventory().GetResourceCapacity());
}

Citizen& PopulationTest::Train(Role role)
{
    // Adding to a role needs a free person and, for some roles, a tool, so both are supplied
    // beforehand.
    People().RecruitNewCitizen(1);
    if (const auto tool = InfoOf(role).tool)
        Inventory().GainTools(ToolStruct::Of(*tool, 1));
    People().Add(role);
    // The newest member is last. Were nobody in the role, the index would wrap and at() would
    // throw.
    return *People().GetCitizens(role).at(People().Count(role) - 1);
}

Rubble& PopulationTest::StartDigging()
{
    Rubble& heap = *Buildings().rubbles.at(0);
    heap.BeginClearing();
    heap.IncreaseJobCapacity();
    Train(Role::Digger);
    return heap;
}

void PopulationTest::EmployEveryRole()
{
    Prosper();
    for (const char* workplace : {"Farm", "Mine", "Forge"})
        Build(workplace);
    Buildings().gate->SetLevel(3);
    // Half health gives the worker trained next something to mend.
    Buildings().gate->SetCurrentHealth(Buildings().gate->GetMaxHealth() / 2);
    for (const Role role : {Role::Farmer, Role::Miner, Role::Blacksmith, Role::Worker})
        Train(role);
    StartDigging();
}

void PopulationTest::ShrinkTo(int population)
{
    // The list is read afresh each time round, as removal changes it.
    while (!People().GetCitizens().empty())
        People().RemoveCitizen(People().GetCitizens().back());
    People().unassignedCitizens = population;
}

void PopulationTest::SetFood(float meat, float wheat)
{
    const ResourceStruct stock = Inventory().GetResourceStock();
    // Emptied first, so the amounts gained become the stock itself.
    Inventory().UseResources({.meat = stock.meat, .wheat = stock.wheat});
    Inventory().GainResources({.meat = meat, .wheat = wheat});
}

Zombie& PopulationTest::AlertedZombie()
{
    ZombieGroup& group = ZombieManager::Instance()->CreateZombieGroup(WallLocation::LEFT);
    Zombie& zombie = group.SpawnPoolZombie(true);
    zombie.SetWorldPosition(Buildings().gatePos);
    zombie.Alert();
    return zombie;
}

} // namespace corvane::test
