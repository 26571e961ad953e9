/*
 * Carries out the autoplayer's orders through the managers that hold the settlement's state. The
 * functions that return a bool test first and give false without acting on a refusal, so callers
 * can simply try an order and move on to the next. Training may craft a tool on the way, which
 * makes it spend resources as well as people.
 */
#include "autoplay/menus.h"

#include "autoplay/town.h"
#include "core/stats/stats_manager.h"
#include "defence/walls/wall.h"
#include "population/newcomers/outsider_gather_area.h"
#include "population/skills/skill_system_manager.h"
#include "settlement/inventory/crafting_manager.h"
#include "settlement/inventory/inventory_manager.h"
#include "settlement/workplaces/forge.h"
#include "settlement/workplaces/rubble.h"

namespace corvane::playtest::Menus {

using namespace Town;

namespace {

bool CanCraft(const CraftingItem& recipe)
{
    return Stock().EnoughResources(recipe.Cost()) && Buildings().EnoughWorkshopLevel(recipe.workshopLevelRequired);
}

// Does nothing if the role needs no tool, one is in stock or the recipe cannot be met. It reports
// no failure; Train asks CanAdd afterwards.
void Equip(Role role)
{
    const std::optional<Tool> tool = InfoOf(role).tool;
    if (tool && InventoryManager::Instance()->GetToolStock(*tool) == 0 && CanCraft(RecipeOf(*tool)))
        CraftingManager::Instance()->CraftToolItem(RecipeOf(*tool));
}

} // namespace

bool Build(const BuildingTemplate& kind)
{
    const std::vector<Plot*> plots = Buildings().GetFreePlots();
    if (plots.empty() || !Buildings().CanBuildBuilding(&kind))
        return false;
    Buildings().ConstructBuilding(kind, *plots.front(), false, true);
    return true;
}

bool Upgrade(Building& building)
{
    if (building.IsMaxLevel() || !building.CanUpgrade())
        return false;
    StatsManager::Instance()->BuildingsUpgraded.IncrementCurrentValue();
    building.LevelUp(true);
    return true;
}

bool BeginClearing(Rubble& heap)
{
    if (!heap.canClear || heap.clearingStarted || !heap.CanAffordClearing())
        return false;
    heap.BeginClearing();
    return true;
}

bool Craft(Resource product)
{
    if (!CanCraft(RecipeOf(product)))
        return false;
    CraftingManager::Instance()->CraftResourceItem(RecipeOf(product));
    return true;
}

bool Train(Role role)
{
    if (People().unassignedCitizens == 0)
        return false;
    Equip(role);
    if (!People().CanAdd(role))
        return false;
    // The heap gets its extra place before the digger is added. Dismiss goes the other way: the
    // digger leaves first, then the place.
    if (role == Role::Digger)
        HeapBeingCleared()->IncreaseJobCapacity();
    People().Add(role);
    return true;
}

void Dismiss(Role role)
{
    if (role != Role::Digger)
        return People().RemoveLast(role);
    Rubble* heap = HeapBeingCleared();
    // Without a heap, or without a digger on it, nobody is dismissed and the capacity stays as it
    // is.
    if (Citizen* digger = heap ? heap->RemoveDigger() : nullptr) {
        People().RemoveCitizen(digger);
        heap->DecreaseJobCapacity();
    }
}

void MoveKnifeFighter(Wall& from, Wall& to)
{
    // Lowering one target first makes room under the common limit: at 10 of 10 the total drops to
    // 9, and the other wall can then be raised.
    if (from.knifeFighterTarget > 0)
        Buildings().DecrementKnifeFighterTarget(from);
    if (!Buildings().IsAggregateKniferTargetAtCapacity())
        Buildings().IncrementKnifeFighterTarget(to);
}

void SetForgesTo(BulletType bullet)
{
    for (Forge* forge : Buildings().forges)
        forge->SetBulletProduction(bullet);
}

bool Attain(const Skill& skill)
{
    SkillSystemManager& skills = *SkillSystemManager::Instance();
    if (skills.SkillAttained(skill) || !skills.CanAttain(skill))
        return false;
    skills.AttainSkill(skill, true, true);
    return true;
}

void LetNewcomersIn()
{
    const OutsiderGatherArea& area = *OutsiderGatherArea::Instance();
    for (Outsider* newcomer : area.GetOutsiders())
        if (area.CanEnter())
            newcomer->OnTouch();
}

} // namespace corvane::playtest::Menus
