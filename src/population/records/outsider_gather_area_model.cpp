/*
 * Stores the newcomers in the gather area's list, together with the chance of a group and whether
 * today's has come. Save copies them from the area, and Load puts them back through LoadOutsider,
 * which adds them to the list without clearing it first. Properties checks the ranges on the way
 * through the archive.
 */
#include "population/records/outsider_gather_area_model.h"

#include "core/constants/global_variables.h"
#include "population/newcomers/outsider_gather_area.h"
#include "population/records/record_limits.h"

namespace corvane {

void OutsiderModel::Properties(Archive& archive)
{
    using enum Outsider::OutsiderState;
    RecordLimits::Coordinate(archive, "XPos", XPos);
    RecordLimits::Coordinate(archive, "YPos", YPos);
    RecordLimits::Coordinate(archive, "SpawnXPos", SpawnXPos);
    RecordLimits::Coordinate(archive, "SpawnYPos", SpawnYPos);
    RecordLimits::Coordinate(archive, "GatherXPos", GatherXPos);
    RecordLimits::Coordinate(archive, "GatherYPos", GatherYPos);
    // A newcomer has only these states, and leaves at a moment of the game's time, which starts at nothing.
    archive.Within("State", State, Arriving, Leaving, "is no state of a newcomer");
    archive.Within("TimeToLeave", TimeToLeave, 0, std::numeric_limits<float>::max(), "must not be negative");
    archive("ShouldLeave", ShouldLeave);
}

void OutsiderGatherAreaModel::Properties(Archive& archive)
{
    archive.Within("probability", probability, 0, 1, "must be from 0 to 1");
    archive("TodaysOutsidersSpawned", TodaysOutsidersSpawned);
    archive.List("outsiderModels", outsiderModels, MOST_NEWCOMERS);
}

void OutsiderGatherAreaModel::Save()
{
    const OutsiderGatherArea& area = *OutsiderGatherArea::Instance();
    *this = {.probability = area.CurrentProbability, .TodaysOutsidersSpawned = area.TodaysOutsidersSpawned};
    for (const Outsider* outsider : area.GetOutsiders()) {
        const Vec2 pos = outsider->WorldPosition();
        // The values are matched to OutsiderModel's fields by position, so a change of order there
        // must be made here too; swapped floats would still compile.
        outsiderModels.push_back({pos.x, pos.y, outsider->SpawnPos.x, outsider->SpawnPos.y, outsider->GatherPos.x,
                                  outsider->GatherPos.y, outsider->GetCurrentState(), outsider->TimeToLeave,
                                  outsider->ShouldLeave});
    }
}

void OutsiderGatherAreaModel::Load() const
{
    OutsiderGatherArea& area = *OutsiderGatherArea::Instance();
    // Without the flag, a game loaded after the group came could draw for a second one on the same
    // day.
    area.TodaysOutsidersSpawned = TodaysOutsidersSpawned;
    // The chance is stored because TryUpdateProbability leaves it as it was on days without an
    // entry.
    area.CurrentProbability = probability;
    for (const OutsiderModel& stored : outsiderModels)
        area.LoadOutsider({stored.XPos, stored.YPos}, {stored.SpawnXPos, stored.SpawnYPos},
                          {stored.GatherXPos, stored.GatherYPos}, stored.State, stored.TimeToLeave, stored.ShouldLeave);
}

} // namespace corvane
