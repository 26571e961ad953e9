/*
 * Runs a building's life from its template: its level, what that level shows and holds, and its
 * burning down. LevelUp and SetLevel check the level and then go through ChangeLevel, which has
 * SetToLevel swap the sprite, lights and capacities before the subclass and the registry are told.
 * SetState starts a fire, whose OnFire routine counts TimeRemainingOnFire down frame by frame and
 * at the end has BuildingsManager destroy the building. The managers reached through Instance()
 * must exist before a level is applied or a fire starts.
 */
#include "settlement/buildings/building.h"

#include "core/constants/global_variables.h"
#include "core/constants/layers.h"
#include "core/touch/world_button.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/navigation/obstacle.h"
#include "feedback/effects/effects_and_popups_manager.h"
#include "feedback/lights/light_controller.h"
#include "settlement/buildings/buildings_manager.h"
#include "settlement/inventory/inventory_manager.h"

namespace corvane {

namespace {

/// A burning building fades away over the last four fifths of its time.
constexpr float FADE_TIME = GlobalVariables::BUILDING_BURN_TIME * 0.8f;

} // namespace

// The name must be in the catalogue, as LoadBuildingPrefab gives null for others.
Building::Building(std::string_view className) : Building(*LoadBuildingPrefab(className)) {}

Building::Building(const BuildingTemplate& kind)
    : levels(kind.levels),
      spriteRenderer(Add<engine::SpriteRenderer>(Sprite{}, Layer::GROUND_CHARACTERS)),
      buildingCollider(Add<engine::Collider>(CollisionLayer::BUILDINGS, Rect::Around({}, kind.footprint))),
      touchButton(AddNamed<WorldButton>("button", Rect{})),
      buildingTemplate(kind)
{
    name = kind.className;
    spriteRenderer.sortOffset = kind.sortOffset;
    spriteRenderer.isScenery = true;
    touchButton.onPress.Add(this, &Building::ToggleUpgradeMenu);
    if (kind.footprint != Vec2{})
        Add<engine::Obstacle>(engine::Obstacle::Diamond(kind.footprint));
}

bool Building::CanUpgrade() const
{
    return EnoughStockToUpgrade() && EnoughLevelToUpgrade() && BuildingsManager::Instance()->GetWorkshopLevel() > 0;
}

void Building::LevelUp(bool useResources)
{
    if (IsMaxLevel())
        return Log::Warning("Cannot upgrade since the building is already at max level");
    // Paid while the old level still stands, as the cost is that of level + 1: going from 1 to 2
    // takes level 2's entry, and after ChangeLevel it would be level 3's.
    if (useResources)
        SpendUpgradeCost();
    ChangeLevel(level + 1);
}

void Building::SetLevel(int newLevel)
{
    if (newLevel < 0 || newLevel > GetMaxLevel())
        return Log::Warning("Cannot upgrade building to this level as the level does not exist");
    ChangeLevel(newLevel);
}

void Building::SpendUpgradeCost() const
{
    InventoryManager::Instance()->UseResources(GetNextLevelProperties().resourceCost);
}

void Building::SetToLevel()
{
    // ChangeLevel clears this mark, so a later call for the same level, such as the one from
    // OnStart, changes nothing.
    if (std::exchange(hasBeenSetToLevel, true))
        return;
    CleanUpLastLevel();
    const LevelProperties& properties = GetCurrentLevelProperties();
    citizenCapacity = properties.citizenCapacity;
    resourceCapacity = properties.resourceCapacity;
    ShowLevel(properties);
    InventoryManager::Instance()->RefreshCapacities();
}

void Building::SetPlotIndexes(int groupIndex, int index)
{
    plotReplacedGroupIndex = groupIndex;
    plotReplacedIndex = index;
}

void Building::OnHitByLightning()
{
    // A second strike on a burning building is ignored, so it does not set the burn time anew.
    if (GetCurrentLevelProperties().canCatchFire && CurrentState == BuildingState::NORMAL)
        SetState(BuildingState::ON_FIRE, GlobalVariables::BUILDING_BURN_TIME);
}

void Building::SetState(BuildingState newState, std::optional<float> burnTime)
{
    CurrentState = newState;
    if (newState != BuildingState::ON_FIRE)
        return;
    TimeRemainingOnFire = burnTime.value_or(0);
    // The state is set by now, so whoever asks for capacities from here on gets none.
    OnBuildingCompromised(true);
    BuildingsManager::Instance()->AlertBuildingChange();
    flames = &EffectsAndPopupsManager::Instance()->CreateFireEffect(WorldPosition(), TimeRemainingOnFire);
    if (fadesInFire)
        SetBuildingColliderActive(false);
    // Ends an earlier countdown too, so that one OnFire at a time counts down.
    StopAllRoutines();
    StartRoutine(OnFire());
}

void Building::RemoveFlames() const
{
    if (flames)
        flames->Destroy();
}

void Building::SetBuildingColliderActive(bool isActive)
{
    buildingCollider.SetActive(isActive);
    touchButton.SetActive(isActive);
}

void Building::ToggleUpgradeMenu()
{
    BuildingsManager::Instance()->buildingTapped.Raise(*this);
}

void Building::ChangeLevel(int newLevel)
{
    level = newLevel;
    hasBeenSetToLevel = false;
    SetToLevel();
    OnNewLevel();
    BuildingsManager::Instance()->AlertBuildingChange();
}

void Building::ShowLevel(const LevelProperties& properties)
{
    spriteRenderer.SetSprite(properties.sprite);
    if (properties.sprite)
        touchButton.SetArea(properties.sprite.WorldBounds());
    for (const LightGroupData& group : properties.lightGroups)
        lightGroups.push_back(&Add<LightGroup>(group));
    LightController::Instance()->AddLights(lightGroups);
}

void Building::CleanUpLastLevel()
{
    // The controller is given the groups while they still exist. The exchange then empties the
    // list, so no pointer to a destroyed group stays in it.
    LightController::Instance()->RemoveLights(lightGroups);
    for (LightGroup* group : std::exchange(lightGroups, {}))
        group->Destroy();
}

void Building::SetOpacity(float opacity)
{
    ForEach<engine::SpriteRenderer>([opacity](engine::SpriteRenderer& part) { part.colour.a = opacity; });
}

Routine Building::OnFire()
{
    // Even a fire that is loaded with no time left lasts a frame: the citizens are loaded next, and their records count
    // this building among the places to sleep.
    do {
        // Never below nothing: a save in the frame after the last would store a time that no fire has.
        TimeRemainingOnFire = std::max(0.0f, TimeRemainingOnFire - Time::Delta());
        // If the burn time were 10 seconds, FADE_TIME would be 8: the building stays opaque until
        // 8 seconds are left and is at 0.5 with 4 left.
        if (fadesInFire)
            SetOpacity(Clamp01(TimeRemainingOnFire / FADE_TIME));
        co_await NextFrame();
    } while (TimeRemainingOnFire > 0);
    BuildingsManager::Instance()->DestroyBuilding(this, true);
}

} // namespace corvane
