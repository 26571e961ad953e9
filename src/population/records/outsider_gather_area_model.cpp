#include "population/records/outsider_gather_area_model.h"

#include "core/constants/global_variables.h"
#include "population/newcomers/outsider_gather_area.h"
#include "population/records/record_limits.h"

namespace corvane {

namespace {

/// A morning's newcomers leave within the minute when they are not taken in, so a hundred mornings' worth at once lie
/// far beyond any run.
constexpr std::size_t MOST_NEWCOMERS = 100 * GlobalVariables::OUTSIDER_SPAWN_COUNT_MAX;

} // namespace

void OutsiderModel::Properties(Archive& archive)
{
    using enum Outsider::OutsiderState;
    RecordLimits::Coordinate(archive, "XPos", XPos);
    RecordLimits::Coordinate(archive, "YPos", YPos);
    RecordLimits::Coordinate(archive, "SpawnXPos", SpawnXPos);
    RecordLimits::Coordinate(archive, "SpawnYPos", SpawnYPos);
    RecordLimits::Coordinate(archive, "GatherXPos", GatherXPos);
    RecordLimits::Coordinate(archive, "GatherYPos", GatherYPos);
    archive("State", State);
    archive("TimeToLeave", TimeToLeave);
    archive.Require(TimeToLeave >= 0, "TimeToLeave", "must not be negative");
    archive("ShouldLeave", ShouldLeave);
    archive.Require(State >= Arriving && State <= Leaving, "State", "is no state of a newcomer");
}

void OutsiderGatherAreaModel::Properties(Archive& archive)
{
    archive("probability", probability);
    archive.Require(probability >= 0 && probability <= 1, "probability", "must be from 0 to 1");
    archive("TodaysOutsidersSpawned", TodaysOutsidersSpawned);
    archive.List("outsiderModels", outsiderModels, MOST_NEWCOMERS);
}

void OutsiderGatherAreaModel::Save()
{
    const OutsiderGatherArea& area = *OutsiderGatherArea::Instance();
    *this = {.probability = area.CurrentProbability, .TodaysOutsidersSpawned = area.TodaysOutsidersSpawned};
    for (const Outsider* outsider : area.GetOutsiders()) {
        const Vec2 pos = outsider->WorldPosition();
        outsiderModels.push_back({pos.x, pos.y, outsider->SpawnPos.x, outsider->SpawnPos.y, outsider->GatherPos.x,
                                  outsider->GatherPos.y, outsider->GetCurrentState(), outsider->TimeToLeave,
                                  outsider->ShouldLeave});
    }
}

void OutsiderGatherAreaModel::Load() const
{
    OutsiderGatherArea& area = *OutsiderGatherArea::Instance();
    area.TodaysOutsidersSpawned = TodaysOutsidersSpawned;
    area.CurrentProbability = probability;
    for (const OutsiderModel& stored : outsiderModels)
        area.LoadOutsider({stored.XPos, stored.YPos}, {stored.SpawnXPos, stored.SpawnYPos},
                          {stored.GatherXPos, stored.GatherYPos}, stored.State, stored.TimeToLeave, stored.ShouldLeave);
}

} // namespace corvane
