#pragma once

#include "core/singleton.h"
#include "population/roster/births.h"
#include "population/roster/meals.h"
#include "population/roster/role_shortcuts.h"
#include "population/roster/safety.h"

#include <memory>
#include <vector>

namespace corvane {

class Citizen;
class Job;
class KnifeFighter;
class Wall;

/// The settlement's people. Someone without a role is only a number; someone with a role is a Citizen below this
/// node. What they eat, how they multiply and when they go out is the business of `meals`, `births` and `safety`.
///
/// Start it after the slot has been loaded or the new game set up: its start asks whether the day is safe.
class CitizenManager : public Singleton<CitizenManager>, public RoleShortcuts<CitizenManager> {
public:
    using CitizenList = std::vector<Ref<Citizen>>;

    CitizenManager();

    /// The population: those with a role and those without.
    int GetCitizenCount() const { return static_cast<int>(assignedCitizens.size()) + unassignedCitizens; }
    int GetCitizenCapacity() const { return citizenCapacity; }
    int GetUnassignedCitizenCount() const { return unassignedCitizens; }
    /// Everyone with a role, in the order they took it.
    const CitizenList& GetCitizens() const { return assignedCitizens; }
    const CitizenList& GetCitizens(Role role) const { return byRole[static_cast<std::size_t>(role)]; }
    int Count(Role role) const { return static_cast<int>(GetCitizens(role).size()); }
    /// The most that may have the role, for the four roles that need a building.
    std::optional<int> Capacity(Role role) const;
    /// Takes the capacities from the buildings. A role that is above a lowered limit keeps its members.
    void RefreshCapacities();

    bool CanAddUnassigned() const;
    /// All of them, or nobody if there is not room for all.
    void RecruitNewCitizen(int numberOfCitizens);
    void AddUnassigned(int number);
    void RemoveUnassigned();

    using Node::Add;
    bool CanAdd(Role role) const;
    /// Trains someone without a role, who takes the role's tool from the stock.
    void Add(Role role);
    /// Puts a citizen on the roster, free of charge and not yet initialised. For stored citizens.
    Citizen& Enrol(Role role, Vec2 position);
    /// Has the least manned wall take on one more fighter. With no wall built the newcomer to the role is released.
    void PostKnifeFighter(Citizen& fighter);

    bool CanRemove(Role role) const { return Count(role) > 0; }
    /// Releases whoever took the role last.
    void RemoveLast(Role role);
    /// Takes the role away. Who neither died nor emigrated stays on without one; the tool comes back unless its
    /// bearer died outside the walls. Releasing someone twice does nothing.
    void Release(Citizen& citizen, bool died, bool emigrant);
    /// Release, counting an emigrant in the statistics.
    void RemoveCitizen(Citizen* citizenToRemove, bool died = false, bool emigrant = false);
    /// Moves the citizen to a free bed. True if there was none, so that it has emigrated.
    bool KickCitizenOutOfSleepLocation(Citizen& citizen);

    /// Null if no place has work for the citizen's role.
    std::shared_ptr<Job> RequestJob(Citizen& citizen);
    void AlertWorkersOfWallDamage();

    std::vector<KnifeFighter*> GetUnattachedKnifeFighters() const;
    int GetNumUnattachedKnifeFighters() const { return static_cast<int>(GetUnattachedKnifeFighters().size()); }
    /// Gives a wall that has just been built its share of the other walls' fighters.
    void RedistributeKnifeFightersOntoNewWall(Wall& newWall);

    /// Alerts the snipers that are not firing: all of them, or only the first of them, whether or not it then finds a
    /// target.
    void AlertSnipers(bool alertFirstSniperOnly);
    void SetHaltFire(bool halt);
    void ToggleHaltFire() { SetHaltFire(!HaltFire); }

    bool IsSafeAndDay() const { return safety.IsSafeAndDay(); }
    void RefreshUI() { populationChanged.Raise(GetCitizenCount()); }

    Meals& meals;
    Births& births;
    Safety& safety;

    int citizenCapacity = 0;
    int unassignedCitizens = 0;
    int globalFarmerCapacity = 0;
    int globalBlacksmithCapacity = 0;
    int globalMinerCapacity = 0;
    int globalSniperCapacity = 0;
    /// Snipers take no new target. Change it through SetHaltFire.
    bool HaltFire = false;

    /// Gives the population. For the top bar and the menus that show it or depend on it.
    Event<int> populationChanged;
    /// For the upgrade menu.
    Event<> knifeFightersRedistributed;
    /// For the hold-fire button, which shows the switch whoever set it.
    Event<bool> haltFireChanged;

private:
    void OnStart() override;
    bool IsOnRoster(const Citizen& citizen) const;

    CitizenList assignedCitizens;
    std::array<CitizenList, ROLES.size()> byRole;
};

} // namespace corvane
