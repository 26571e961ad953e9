/*
 * Turns one citizen with a role into a flat record and back. Save copies what citizens share and
 * then hands the record to a helper for the citizen's kind; Load enrols a new citizen and lets the
 * matching helper initialise it. Buildings are stored as plot numbers or ids and looked up through
 * BuildingsManager, so they must exist before Load runs; a link that finds nothing leaves the
 * citizen without that job or post. Properties carries the record to or from the archive and
 * checks its ranges.
 */
#include "population/records/citizen_model.h"

#include "defence/knife_fighters/knife_fighter.h"
#include "defence/snipers/sniper.h"
#include "defence/snipers/tower.h"
#include "defence/walls/wall.h"
#include "population/records/record_limits.h"
#include "population/roles/carrier.h"
#include "population/roles/digger.h"
#include "population/roster/citizen_manager.h"
#include "settlement/buildings/buildings_manager.h"
#include "settlement/workplaces/farm.h"
#include "settlement/workplaces/forest.h"
#include "settlement/workplaces/forge.h"
#include "settlement/workplaces/mine.h"
#include "settlement/workplaces/rubble.h"
#include "world/map/map_data.h"

namespace corvane {

namespace {

using FighterState = KnifeFighter::KnifeFighterState;

// Gives the record's field for the goods this carrier bears. SaveCarrier and LoadCarrier both go
// through it, so an amount returns from the field it was written to. Goods other than wood and
// meat count as scrap.
int CitizenModel::*HeldProperty(const Carrier& carrier)
{
    if (carrier.goods == Resource::WOOD)
        return &CitizenModel::woodHeld;
    return carrier.goods == Resource::MEAT ? &CitizenModel::meatHeld : &CitizenModel::scrapHeld;
}

/// A wall section is known by its id, any other building by its plot.
void SaveBuilding(CitizenModel& record, const Building* building)
{
    // Walls are tested first, for a wall is a Building too and would otherwise be stored by plot.
    // A null building fails both tests and leaves the links empty.
    if (const auto* wall = dynamic_cast<const Wall*>(building)) {
        record.buildingID = wall->id;
    } else if (building) {
        record.buildingGroupIndex = building->plotReplacedGroupIndex;
        record.buildingIndex = building->plotReplacedIndex;
    }
}

void SaveLabourer(CitizenModel& record, const Citizen& citizen)
{
    // This replaces the IsWorking that Save copied: a job without a location does not count as
    // work and is not stored.
    record.isWorking = citizen.CurrentJob && citizen.CurrentJob->GetJobLocation();
    if (!record.isWorking)
        return;
    record.currentJob.emplace(*citizen.CurrentJob);
    // Rubble ids and wall ids share buildingID, so on reading the role decides which one it is.
    if (const auto* digger = dynamic_cast<const Digger*>(&citizen))
        record.buildingID = digger->rubbleID;
    else
        SaveBuilding(record, dynamic_cast<const Building*>(citizen.CurrentJob->GetJobLocation()));
}

void SaveCarrier(CitizenModel& record, const Carrier& carrier)
{
    if (carrier.CurrentJob)
        record.currentJob.emplace(*carrier.CurrentJob);
    record.*HeldProperty(carrier) = carrier.GetHeld();
}

void SaveSniper(CitizenModel& record, const Sniper& sniper)
{
    record.isUpLadder = sniper.isUpLadder;
    record.isReturningHome = sniper.isReturningHome;
    SaveBuilding(record, dynamic_cast<const Building*>(sniper.GetSnipingLocation()));
}

void SaveKnifeFighter(CitizenModel& record, const KnifeFighter& fighter)
{
    // A fighter without a wall keeps the default state and no id, and LoadKnifeFighter then asks
    // the manager to post it.
    if (!fighter.IsAttachedToWall())
        return;
    record.isWorking = false;
    record.citizenState = static_cast<int>(fighter.CurrentState);
    SaveBuilding(record, fighter.GetAssignedWall());
}

Wall* StoredWall(const CitizenModel& record)
{
    return record.buildingID ? BuildingsManager::Instance()->GetWallFromID(*record.buildingID) : nullptr;
}

// Looks up a building of one kind by its plot. The finder is passed in as a member pointer, so
// farms, mines, forges and towers share the test for a missing plot.
template <class Kind>
Kind* OnStoredPlot(const CitizenModel& record, Kind* (BuildingsManager::*find)(int, int) const)
{
    if (!record.buildingGroupIndex || !record.buildingIndex)
        return nullptr;
    return (BuildingsManager::Instance()->*find)(*record.buildingGroupIndex, *record.buildingIndex);
}

std::shared_ptr<Job> LoadJobAt(Workplace* workplace, const JobModel& job, Citizen& citizen)
{
    if (!workplace)
        return nullptr;
    return workplace->LoadJob(citizen, job.CurrentStep, job.LoadSteps(), job.StepsCompleted, job.LoopNum);
}

std::shared_ptr<Job> LoadRepair(const CitizenModel& record, Citizen& worker)
{
    // LoadJob has made sure that currentJob holds a value. Of the job, the steps alone are passed
    // on; the position in them and the counters are not.
    Wall* wall = StoredWall(record);
    return wall ? wall->LoadJob(worker, record.currentJob->LoadSteps()) : nullptr;
}

std::shared_ptr<Job> LoadDigging(const CitizenModel& record, Citizen& digger)
{
    Rubble* heap = record.buildingID ? BuildingsManager::Instance()->GetRubbleFromID(*record.buildingID) : nullptr;
    if (!heap)
        return nullptr;
    // A heap's record does not say how many diggers it has, so each brings its own place, steps or none.
    heap->IncreaseJobCapacity();
    const JobModel& job = *record.currentJob;
    return job.JobSteps.empty() ? nullptr : heap->LoadJob(digger, job.LoadSteps(), job.StepsCompleted, job.LoopNum);
}

std::shared_ptr<Job> LoadJob(const CitizenModel& record, Citizen& citizen)
{
    if (!record.currentJob)
        return nullptr;
    // Diggers branch off ahead of the step check, because their job may have no steps and
    // LoadDigging must still count them at the heap.
    if (citizen.role == Role::Digger)
        return LoadDigging(record, citizen);
    const JobModel& job = *record.currentJob;
    // With four steps, 0 to 3 pass. An empty list lets no step through, since even 0 is not below
    // its length, and the citizen then starts without a job.
    if (job.CurrentStep < 0 || job.CurrentStep >= std::ssize(job.JobSteps))
        return nullptr;
    switch (citizen.role) {
    case Role::Farmer:
        return LoadJobAt(OnStoredPlot(record, &BuildingsManager::GetFarmFromPlotValues), job, citizen);
    case Role::Miner:
        return LoadJobAt(OnStoredPlot(record, &BuildingsManager::GetMineFromPlotValues), job, citizen);
    case Role::Blacksmith:
        return LoadJobAt(OnStoredPlot(record, &BuildingsManager::GetForgeFromPlotValues), job, citizen);
    case Role::Worker:
        return LoadRepair(record, citizen);
    default:
        // The remaining roles are handed to the forest, which is reached without a stored link.
        return Forest::Instance()->LoadJob(citizen, job.CurrentStep, job.LoadSteps(), job.LoopNum);
    }
}

void LoadCarrier(const CitizenModel& record, Carrier& carrier, SleepLocation* bed)
{
    carrier.IsOutsideCorvane = record.isOutsideCorvane;
    // The number of people outside is not among the stored population figures, so carriers who are
    // out add themselves to it again. They cannot be in bed as well, which overrides the flag set
    // in CitizenModel::Load.
    if (carrier.IsOutsideCorvane) {
        carrier.IsAtSleepingPosition = false;
        ++CitizenManager::Instance()->safety.NoOfCitizensOutsideBase;
    }
    carrier.Gain(record.*HeldProperty(carrier));
    carrier.Initialisation(LoadJob(record, carrier), bed);
}

void LoadSniper(const CitizenModel& record, Sniper& sniper, SleepLocation* bed)
{
    SnipingLocation* post = nullptr;
    // A sniper on the way home gets no post, even if the record names one. Otherwise the plot is
    // tried before the wall id, and a sniper with neither is initialised with a null post.
    if (!record.isReturningHome) {
        post = OnStoredPlot(record, &BuildingsManager::GetTowerFromPlotValues);
        post = post ? post : StoredWall(record);
    }
    sniper.Initialisation(post, record.isUpLadder, record.isWorking, false, record.isReturningHome, bed);
}

void LoadKnifeFighter(const CitizenModel& record, KnifeFighter& fighter, SleepLocation* bed)
{
    Wall* wall = StoredWall(record);
    const auto stored = static_cast<FighterState>(record.citizenState);
    // The cast accepts numbers that name no state, so the range is tested before the state is
    // used. Without a wall the stored state is dropped: the fighter starts idle at home and is
    // posted afterwards.
    const bool isKnown = stored >= FighterState::IDLE_AT_HOME && stored <= FighterState::GOING_HOME;
    fighter.Initialisation(wall, wall && isKnown ? stored : FighterState::IDLE_AT_HOME, bed);
    if (!wall)
        CitizenManager::Instance()->PostKnifeFighter(fighter);
}

} // namespace

void CitizenModel::Properties(Archive& archive)
{
    // An older record may have a type of null, which names no role, like any other unknown one.
    std::optional<std::string> type = citizenType;
    archive("citizenType", type);
    citizenType = type.value_or("");
    // Each of these is a role, a plot or a place that the game has, and a link is whole or empty.
    archive.Require(!archive.IsStrict() || RoleOfClass(citizenType), "citizenType", "is no role");
    RecordLimits::Coordinate(archive, "xPos", xPos);
    RecordLimits::Coordinate(archive, "yPos", yPos);
    archive("isWorking", isWorking);
    archive("isOutsideCorvane", isOutsideCorvane);
    archive("isAtSleepingPosition", isAtSleepingPosition);
    archive("currentJob", currentJob);
    // The beds are counted with the buildings, so the slot checks the end of their list.
    archive.Within("SleepLocationIndex", SleepLocationIndex, -1, std::numeric_limits<int>::max(), "is no bed");
    RecordLimits::Count(archive, "scrapHeld", scrapHeld);
    RecordLimits::Count(archive, "woodHeld", woodHeld);
    RecordLimits::Count(archive, "meatHeld", meatHeld);
    archive("buildingGroupIndex", buildingGroupIndex);
    archive("buildingIndex", buildingIndex);
    archive.Require(buildingGroupIndex.has_value() == buildingIndex.has_value(), "buildingIndex",
                    "must be given with buildingGroupIndex");
    // Only buildingGroupIndex is tested for a value here; buildingIndex is read on the strength of
    // the pair check before it.
    archive.Require(!buildingGroupIndex || MapData::Get().HasPlot(*buildingGroupIndex, *buildingIndex), "buildingIndex",
                    "is no plot of the map");
    archive("buildingID", buildingID);
    const bool isDigger = RoleOfClass(citizenType) == Role::Digger;
    archive.Require(!buildingID || (isDigger ? MapData::Get().HasRubble(*buildingID) : IsWallId(*buildingID)),
                    "buildingID", isDigger ? "is no rubble heap of the map" : "is no wall section");
    archive("isUpLadder", isUpLadder);
    archive("isReturningHome", isReturningHome);
    // A knife fighter has only these states.
    archive.Within("citizenState", citizenState, static_cast<int>(FighterState::IDLE_AT_HOME),
                   static_cast<int>(FighterState::GOING_HOME), "is no state of a knife fighter");
}

// Assigning a whole record resets the properties not named here to their defaults, so nothing from
// an earlier save stays behind. The helpers then add to it or overwrite it, as SaveLabourer does
// with isWorking.
void CitizenModel::Save(Citizen& citizen)
{
    *this = {.citizenType = std::string(InfoOf(citizen.role).className),
             .xPos = citizen.WorldPosition().x,
             .yPos = citizen.WorldPosition().y,
             .isWorking = citizen.IsWorking,
             .isOutsideCorvane = citizen.IsOutsideCorvane,
             .isAtSleepingPosition = citizen.IsAtSleepingPosition,
             .SleepLocationIndex = citizen.GetSleepLocationIndex()};
    if (const auto* carrier = dynamic_cast<const Carrier*>(&citizen))
        SaveCarrier(*this, *carrier);
    else if (const auto* sniper = dynamic_cast<const Sniper*>(&citizen))
        SaveSniper(*this, *sniper);
    else if (const auto* fighter = dynamic_cast<const KnifeFighter*>(&citizen))
        SaveKnifeFighter(*this, *fighter);
    else
        SaveLabourer(*this, citizen);
}

void CitizenModel::Load() const
{
    const std::optional<Role> role = RoleOfClass(citizenType);
    // Properties lets an unknown type through when the archive is not strict, so it is caught
    // here, before anyone is enrolled, and the other citizens still load.
    if (!role)
        return Log::Warning("Skipping a stored citizen of the unknown type '{}'", citizenType);
    Citizen& citizen = CitizenManager::Instance()->Enrol(*role, {xPos, yPos});
    SleepLocation* bed = BuildingsManager::Instance()->GetSleepLocationFromIndex(SleepLocationIndex);
    citizen.IsAtSleepingPosition = isAtSleepingPosition;
    if (auto* carrier = dynamic_cast<Carrier*>(&citizen))
        LoadCarrier(*this, *carrier, bed);
    else if (auto* sniper = dynamic_cast<Sniper*>(&citizen))
        LoadSniper(*this, *sniper, bed);
    else if (auto* fighter = dynamic_cast<KnifeFighter*>(&citizen))
        LoadKnifeFighter(*this, *fighter, bed);
    else
        citizen.Initialisation(LoadJob(*this, citizen), bed);
}

} // namespace corvane
