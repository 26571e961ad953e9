#include "settlement/records/building_model.h"

#include "core/constants/global_variables.h"
#include "engine/data/archive.h"
#include "engine/scene/time.h"
#include "settlement/workplaces/farm.h"
#include "settlement/workplaces/forge.h"

namespace corvane {

namespace {

bool IsAbsentOrBelow(std::optional<int> value, int limit)
{
    return !value || (*value >= 0 && *value < limit);
}

/// The most game time that one frame can take, at fast forward.
constexpr float LONGEST_FRAME = engine::Time::MAX_REAL_DELTA * GlobalVariables::FAST_FORWARD_MULT;

} // namespace

BuildingModel BuildingModel::Of(const Building& building)
{
    BuildingModel model{.buildingType = std::string(building.GetTemplate().className),
                        .level = building.level,
                        .plotIndex = building.plotReplacedIndex,
                        .plotGroupIndex = building.plotReplacedGroupIndex,
                        .state = static_cast<int>(building.CurrentState),
                        .metaFloat = building.TimeRemainingOnFire};
    if (const auto* farm = dynamic_cast<const Farm*>(&building)) {
        model.metaInt = farm->GetCurrentGrowthPhase();
        model.metaInt2 = farm->GetPhaseHarvestCount();
    } else if (const auto* forge = dynamic_cast<const Forge*>(&building)) {
        model.metaInt = static_cast<int>(forge->GetBulletProductionType());
    }
    return model;
}

void BuildingModel::Properties(Archive& archive)
{
    archive("buildingType", buildingType);
    const BuildingTemplate* kind = LoadBuildingPrefab(buildingType);
    // The levels are tuning data: a level that a build with more of them wrote comes down to today's top one.
    archive.WithinTuned("level", level, 1, kind ? kind->GetMaxLevel() : 1, "is no level of this building");
    archive("plotIndex", plotIndex);
    archive("plotGroupIndex", plotGroupIndex);
    archive("state", state);
    if (metaFloat && !archive.IsReading())
        archive.Within("metaFloat", *metaFloat, 0, GlobalVariables::BUILDING_BURN_TIME, "must not be negative",
                       "is longer than any fire");
    else
        archive("metaFloat", metaFloat);
    // Earlier builds let a fire's time fall up to a frame below nothing before they looked at it.
    if (archive.IsReading() && metaFloat && *metaFloat < 0 && *metaFloat >= -LONGEST_FRAME)
        metaFloat = 0;
    archive("metaInt", metaInt);
    archive("metaInt2", metaInt2);
    if (archive.IsReading())
        Check(archive);
}

void BuildingModel::LoadKindValues(Building& building) const
{
    if (auto* farm = dynamic_cast<Farm*>(&building)) {
        farm->SetCurrentGrowthPhase(metaInt.value_or(farm->GetCurrentGrowthPhase()));
        farm->SetPhaseHarvestCount(metaInt2.value_or(farm->GetPhaseHarvestCount()));
    } else if (auto* forge = dynamic_cast<Forge*>(&building); forge && metaInt) {
        forge->SetBulletProduction(static_cast<BulletType>(*metaInt));
    }
}

void BuildingModel::Check(const Archive& archive) const
{
    const BuildingTemplate* kind = LoadBuildingPrefab(buildingType);
    archive.Require(kind && kind->IsBuiltOnPlots(), "buildingType", "is no kind of building");
    // Each of these is a value that no build has written: the game has only these states, and a fire starts at
    // its whole length and stops at nothing.
    archive.Require(state >= 0 && state <= static_cast<int>(Building::BuildingState::ON_FIRE), "state",
                    "is no state of a building");
    archive.Require(metaFloat.value_or(0) >= 0, "metaFloat", "must not be negative");
    archive.Require(metaFloat.value_or(0) <= GlobalVariables::BUILDING_BURN_TIME, "metaFloat",
                    "is longer than any fire");
    // Every building has a time left to burn, a farm its phase and harvests, and a forge its bullet.
    if (archive.IsStrict()) {
        const bool isFarm = buildingType == "Farm";
        archive.Require(metaFloat.has_value(), "metaFloat", "must be a number");
        archive.Require(metaInt.has_value() == (isFarm || buildingType == "Forge"), "metaInt",
                        "must be a number for a farm or a forge, and else null");
        archive.Require(metaInt2.has_value() == isFarm, "metaInt2", "must be a number for a farm, and else null");
    }
    if (buildingType == "Farm") {
        archive.Require(IsAbsentOrBelow(metaInt, Farm::GROWTH_PHASES), "metaInt", "is no growth phase");
        archive.Require(IsAbsentOrBelow(metaInt2, Farm::HARVESTS_PER_PHASE), "metaInt2", "is no count of harvests");
    } else if (buildingType == "Forge") {
        archive.Require(!metaInt || IsBullet(static_cast<BulletType>(*metaInt)), "metaInt", "is no kind of bullet");
    }
}

} // namespace corvane
