/*
 * Keeps the roster: a number for the people without a role, and lists of the citizens with one,
 * both overall and by role. A table indexed by role supplies the class to make, the place to look
 * for work and the capacity, so the methods need few branches of their own. People arrive as
 * unassigned through RecruitNewCitizen, take a role through Add and lose it through Release, and
 * these changes are announced through RefreshUI. The capacities are stored copies that
 * RefreshCapacities renews.
 */
#include "population/roster/citizen_manager.h"

#include "core/achievements/games_service_manager.h"
#include "core/constants/global_variables.h"
#include "core/stats/stats_manager.h"
#include "core/util/list_tools.h"
#include "defence/knife_fighters/knife_fighter.h"
#include "defence/snipers/sniper.h"
#include "population/jobs/job_location.h"
#include "population/roles/blacksmith.h"
#include "population/roles/digger.h"
#include "population/roles/farmer.h"
#include "population/roles/hunter.h"
#include "population/roles/lumberjack.h"
#include "population/roles/miner.h"
#include "population/roles/scavenger.h"
#include "population/roles/worker.h"
#include "settlement/buildings/buildings_manager.h"
#include "settlement/inventory/inventory_manager.h"
#include "settlement/workplaces/forest.h"

namespace corvane {

namespace {

/// How the roster deals with one role.
struct RoleMethods {
    std::unique_ptr<Citizen> (*make)();
    /// Null for the fighters, who never ask for work.
    JobLocation* (*findJobLocation)() = nullptr;
    /// Null where any number may have the role.
    int CitizenManager::*capacity = nullptr;
};

template <class RoleClass>
std::unique_ptr<Citizen> Make()
{
    return std::make_unique<RoleClass>();
}

// The finder is a template argument rather than a captured value, so each instance is a plain
// function that fits the pointer in RoleMethods.
template <JobLocation* (BuildingsManager::*FINDER)() const>
JobLocation* InSettlement()
{
    return (BuildingsManager::Instance()->*FINDER)();
}

JobLocation* InForest()
{
    return Forest::Instance();
}

const RoleMethods& MethodsOf(Role role)
{
    // In the order of Role.
    static constexpr std::array<RoleMethods, ROLES.size()> METHODS = {{
        {Make<Worker>, InSettlement<&BuildingsManager::GetMostDamagedWall>},
        {Make<Farmer>, InSettlement<&BuildingsManager::GetFarmerJobLocation>, &CitizenManager::globalFarmerCapacity},
        {Make<Lumberjack>, InForest},
        {Make<Miner>, InSettlement<&BuildingsManager::GetMinerJobLocation>, &CitizenManager::globalMinerCapacity},
        {Make<Hunter>, InForest},
        {Make<Scavenger>, InForest},
        {Make<Blacksmith>, InSettlement<&BuildingsManager::GetBlacksmithJobLocation>,
         &CitizenManager::globalBlacksmithCapacity},
        {Make<Digger>, InSettlement<&BuildingsManager::GetDiggerJobLocation>},
        {Make<Sniper>, nullptr, &CitizenManager::globalSniperCapacity},
        {Make<KnifeFighter>},
    }};
    // The role's numeric value is the index, so a misplaced row would give a role another's class,
    // workplace and capacity.
    return METHODS[static_cast<std::size_t>(role)];
}

// Snipers and knife fighters take start arguments of their own, so they are picked out by their
// dynamic type before the general call.
void TakeUpRole(Citizen& citizen)
{
    if (auto* sniper = dynamic_cast<Sniper*>(&citizen))
        sniper->Initialisation(nullptr, false, false, false, false, nullptr);
    else if (auto* fighter = dynamic_cast<KnifeFighter*>(&citizen))
        fighter->Initialisation(nullptr, KnifeFighter::KnifeFighterState::IDLE_AT_HOME, nullptr);
    else
        citizen.Initialisation(nullptr, nullptr);
}

// The tool goes back into stock either way; it counts as recovered only when its bearer died or
// emigrated, not when he merely gave up the role.
void ReturnTool(Tool tool, bool isRecovered)
{
    if (isRecovered)
        StatsManager::Instance()->ToolsRecovered.IncrementCurrentValue();
    InventoryManager::Instance()->GainTools(ToolStruct::Of(tool, 1));
}

} // namespace

// Members are initialised in the order the header declares them, whatever the order here, so
// moving meals, births or safety there changes the order in which the nodes are made.
CitizenManager::CitizenManager() : meals(Add<Meals>(*this)), births(Add<Births>(*this)), safety(Add<Safety>(*this)) {}

void CitizenManager::OnStart()
{
    // The meal comes first in every hour, so that a death makes room for a birth: each joins the clock as it starts,
    // in the order made above, whether the scene has started it already or it starts here.
    meals.Start();
    births.Start();
    safety.Start();
    RefreshUI();
}

// The table holds a pointer to the member, not its value, so each call reads the limit as it
// stands now.
std::optional<int> CitizenManager::Capacity(Role role) const
{
    const auto capacity = MethodsOf(role).capacity;
    return capacity ? std::optional(this->*capacity) : std::nullopt;
}

// Until this runs after a change to the buildings, recruiting and training go by the old limits.
void CitizenManager::RefreshCapacities()
{
    const BuildingsManager& buildings = *BuildingsManager::Instance();
    citizenCapacity = buildings.CalculateCitizenCapacity();
    globalFarmerCapacity = buildings.CalculateGlobalFarmerJobsCapacity();
    globalBlacksmithCapacity = buildings.CalculateGlobalBlacksmithCapacity();
    globalMinerCapacity = buildings.CalculateGlobalMinerCapacity();
    globalSniperCapacity = buildings.CalculateGlobalSniperCapacity();
}

bool CitizenManager::CanAddUnassigned() const
{
    return GetCitizenCount() < citizenCapacity || GlobalVariables::GOD_MODE;
}

void CitizenManager::RecruitNewCitizen(int numberOfCitizens)
{
    // With a capacity of 20 and 18 people, a request for 3 brings nobody rather than 2.
    if (numberOfCitizens > citizenCapacity - GetCitizenCount())
        return;
    for (int i = 0; i < numberOfCitizens; ++i) {
        AddUnassigned(1);
        // Meals feeds and starves health records, not Citizen objects, so a newcomer needs one
        // even without a role.
        meals.AddCitizenHealth(StarvationInfoStruct::FULL_HEALTH, 0);
        GamesServiceManager::Instance()->SubmitPopulationScore(GetCitizenCount(), true);
    }
}

void CitizenManager::AddUnassigned(int number)
{
    unassignedCitizens += number;
    RefreshUI();
}

void CitizenManager::RemoveUnassigned()
{
    // GOD_MODE lets Add run with nobody unassigned, which would otherwise take the number below
    // zero.
    unassignedCitizens = std::max(unassignedCitizens - 1, 0);
    RefreshUI();
}

bool CitizenManager::CanAdd(Role role) const
{
    const std::optional<Tool> tool = InfoOf(role).tool;
    const bool hasTool = !tool || InventoryManager::Instance()->GetToolStock(*tool) > 0;
    // The newcomer is not counted yet, so the count must be strictly below the limit: with 3 of 3
    // places taken, a fourth is refused.
    const bool hasPlace = !Capacity(role) || Count(role) < *Capacity(role);
    return (hasTool && hasPlace && unassignedCitizens > 0) || GlobalVariables::GOD_MODE;
}

void CitizenManager::Add(Role role)
{
    const RoleInfo& info = InfoOf(role);
    if (!CanAdd(role))
        return Log::Warning("Couldn't add {} as there weren't enough tools or people", info.plainName);
    // Enrol announces nothing itself. RemoveUnassigned then takes the person off the number, so
    // listeners see the total only after both sides have changed.
    Citizen& citizen = Enrol(role, BuildingsManager::Instance()->mainBasePos);
    if (info.tool)
        InventoryManager::Instance()->UseTools(ToolStruct::Of(*info.tool, 1));
    RemoveUnassigned();
    TakeUpRole(citizen);
    // Posting comes last because it releases the fighter if no wall is built, which needs the
    // roster entry and undoes the steps above.
    if (role == Role::KnifeFighter)
        PostKnifeFighter(citizen);
}

Citizen& CitizenManager::Enrol(Role role, Vec2 position)
{
    // Adopt takes over the new object, and both lists then refer to that same citizen.
    auto& citizen = static_cast<Citizen&>(Adopt(MethodsOf(role).make()));
    citizen.SetWorldPosition(position);
    assignedCitizens.emplace_back(&citizen);
    byRole[static_cast<std::size_t>(role)].emplace_back(&citizen);
    // Enrolling another role leaves the flag as it was.
    safety.knifeFighterAssignedThisNight |= role == Role::KnifeFighter;
    return citizen;
}

void CitizenManager::RemoveLast(Role role)
{
    if (CanRemove(role))
        RemoveCitizen(GetCitizens(role).back());
}

bool CitizenManager::IsOnRoster(const Citizen& citizen) const
{
    return ListTools::Contains(GetCitizens(citizen.role), &citizen);
}

void CitizenManager::Release(Citizen& citizen, bool died, bool emigrant)
{
    if (!IsOnRoster(citizen))
        return;
    // Both lists must lose the citizen: the population is counted from the first, the members of a
    // role from the second.
    std::erase(assignedCitizens, &citizen);
    std::erase(byRole[static_cast<std::size_t>(citizen.role)], &citizen);
    // It lasts until the end of the frame, but must not finish a step or pass the gate meanwhile.
    citizen.SetActive(false);
    citizen.Destroy();

    // The citizen's fields can still be read from here on, because it is destroyed only when the
    // frame ends.
    const bool stays = !died && !emigrant;
    const std::optional<Tool> tool = InfoOf(citizen.role).tool;
    // Someone who stays moves from the lists to the number, so the population is unchanged; a
    // death or an emigration lowers it by one.
    unassignedCitizens += stays ? 1 : 0;
    if (tool && !(died && citizen.IsOutsideCorvane))
        ReturnTool(*tool, !stays);
    if (citizen.IsOutsideCorvane)
        safety.DecrementNoOfCitizensOutside();
    RefreshUI();
}

void CitizenManager::RemoveCitizen(Citizen* citizenToRemove, bool died, bool emigrant)
{
    // Someone already released stops here, so an emigrant is not counted twice. Null passes, and
    // with emigrant set it raises the statistic without touching the roster or the unassigned
    // number.
    if (citizenToRemove && !IsOnRoster(*citizenToRemove))
        return;
    if (citizenToRemove)
        Release(*citizenToRemove, died, emigrant);
    if (emigrant)
        StatsManager::Instance()->Emigrants.IncrementCurrentValue();
}

bool CitizenManager::KickCitizenOutOfSleepLocation(Citizen& citizen)
{
    if (!IsOnRoster(citizen))
        return false;
    SleepLocation* bed = BuildingsManager::Instance()->GetSleepLocation();
    if (bed)
        citizen.ChangeSleepLocation(bed);
    else
        RemoveCitizen(&citizen, false, true);
    return !bed;
}

std::shared_ptr<Job> CitizenManager::RequestJob(Citizen& citizen)
{
    const auto findJobLocation = MethodsOf(citizen.role).findJobLocation;
    // Null has two sources, a role without a finder and a finder that has no place to offer; both
    // leave the citizen without a job.
    JobLocation* place = findJobLocation ? findJobLocation() : nullptr;
    return place ? place->CreateJob(citizen) : nullptr;
}

} // namespace corvane
