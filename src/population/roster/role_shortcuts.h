/*
 * Gives a roster class one named method for each pairing of role and operation, and forwards each
 * call to the roster's general operation. The roster derives from this template with itself as the
 * argument, so the calls are bound at compile time and need no virtual functions. Nothing is
 * stored here: counts, limits and lists stay with the roster. It must offer Count, CanAdd, Add,
 * CanRemove, RemoveLast and Release where this base can reach them. Members of a template are
 * compiled only when used, so a missing operation shows up at the first call that needs it.
 */
#pragma once

#include "population/citizens/role.h"

namespace corvane {

// A declaration is enough, as citizens are only handed on by reference.
class Citizen;

/// The roster's operations under the name of each role, for callers that mean one in particular.
template <class Roster>
class RoleShortcuts {
public:
    // Nothing is cached: the roster is asked anew at each call.
    int GetWorkerCount() const { return Self().Count(Role::Worker); }
    int GetFarmerCount() const { return Self().Count(Role::Farmer); }
    int GetLumberjackCount() const { return Self().Count(Role::Lumberjack); }
    int GetMinerCount() const { return Self().Count(Role::Miner); }
    int GetHunterCount() const { return Self().Count(Role::Hunter); }
    int GetScavengerCount() const { return Self().Count(Role::Scavenger); }
    int GetBlacksmithCount() const { return Self().Count(Role::Blacksmith); }
    int GetDiggerCount() const { return Self().Count(Role::Digger); }
    int GetSniperCount() const { return Self().Count(Role::Sniper); }
    int GetKnifeFighterCount() const { return Self().Count(Role::KnifeFighter); }

    // These only ask. The answer holds for the moment of the call, so ask again after anything
    // that changes the roster.
    bool CanAddWorker() const { return Self().CanAdd(Role::Worker); }
    bool CanAddFarmer() const { return Self().CanAdd(Role::Farmer); }
    bool CanAddLumberjack() const { return Self().CanAdd(Role::Lumberjack); }
    bool CanAddMiner() const { return Self().CanAdd(Role::Miner); }
    bool CanAddHunter() const { return Self().CanAdd(Role::Hunter); }
    bool CanAddScavenger() const { return Self().CanAdd(Role::Scavenger); }
    bool CanAddBlacksmith() const { return Self().CanAdd(Role::Blacksmith); }
    bool CanAddDigger() const { return Self().CanAdd(Role::Digger); }
    bool CanAddSniper() const { return Self().CanAdd(Role::Sniper); }
    bool CanAddKnifeFighter() const { return Self().CanAdd(Role::KnifeFighter); }

    // The matching CanAdd is not consulted on this path. A refusal, if there is to be one, must
    // come from the caller or from the roster's Add.
    void AddWorker() { Self().Add(Role::Worker); }
    void AddFarmer() { Self().Add(Role::Farmer); }
    void AddLumberjack() { Self().Add(Role::Lumberjack); }
    void AddMiner() { Self().Add(Role::Miner); }
    void AddHunter() { Self().Add(Role::Hunter); }
    void AddScavenger() { Self().Add(Role::Scavenger); }
    void AddBlacksmith() { Self().Add(Role::Blacksmith); }
    void AddDigger() { Self().Add(Role::Digger); }
    void AddSniper() { Self().Add(Role::Sniper); }
    void AddKnifeFighter() { Self().Add(Role::KnifeFighter); }

    bool CanRemoveWorker() const { return Self().CanRemove(Role::Worker); }
    bool CanRemoveFarmer() const { return Self().CanRemove(Role::Farmer); }
    bool CanRemoveLumberjack() const { return Self().CanRemove(Role::Lumberjack); }
    bool CanRemoveMiner() const { return Self().CanRemove(Role::Miner); }
    bool CanRemoveHunter() const { return Self().CanRemove(Role::Hunter); }
    bool CanRemoveScavenger() const { return Self().CanRemove(Role::Scavenger); }
    bool CanRemoveBlacksmith() const { return Self().CanRemove(Role::Blacksmith); }
    bool CanRemoveDigger() const { return Self().CanRemove(Role::Digger); }
    bool CanRemoveSniper() const { return Self().CanRemove(Role::Sniper); }
    bool CanRemoveKnifeFighter() const { return Self().CanRemove(Role::KnifeFighter); }

    // No citizen is named here, so the choice of who leaves the role is the roster's. Use the
    // Remove methods below when a certain citizen is meant.
    void RemoveLastWorker() { Self().RemoveLast(Role::Worker); }
    void RemoveLastFarmer() { Self().RemoveLast(Role::Farmer); }
    void RemoveLastLumberjack() { Self().RemoveLast(Role::Lumberjack); }
    void RemoveLastMiner() { Self().RemoveLast(Role::Miner); }
    void RemoveLastHunter() { Self().RemoveLast(Role::Hunter); }
    void RemoveLastScavenger() { Self().RemoveLast(Role::Scavenger); }
    void RemoveLastBlacksmith() { Self().RemoveLast(Role::Blacksmith); }
    void RemoveLastDigger() { Self().RemoveLast(Role::Digger); }
    void RemoveLastSniper() { Self().RemoveLast(Role::Sniper); }
    void RemoveLastKnifeFighter() { Self().RemoveLast(Role::KnifeFighter); }

    // The role in the name is not passed on: all the methods of this group make the same call, so
    // RemoveFarmer given a miner does just what RemoveMiner would. Mind the order of the two
    // flags, since the compiler accepts them swapped.
    void RemoveWorker(Citizen& citizen, bool died, bool emigrant) { Self().Release(citizen, died, emigrant); }
    void RemoveFarmer(Citizen& citizen, bool died, bool emigrant) { Self().Release(citizen, died, emigrant); }
    void RemoveLumberjack(Citizen& citizen, bool died, bool emigrant) { Self().Release(citizen, died, emigrant); }
    void RemoveMiner(Citizen& citizen, bool died, bool emigrant) { Self().Release(citizen, died, emigrant); }
    void RemoveHunter(Citizen& citizen, bool died, bool emigrant) { Self().Release(citizen, died, emigrant); }
    void RemoveScavenger(Citizen& citizen, bool died, bool emigrant) { Self().Release(citizen, died, emigrant); }
    void RemoveBlacksmith(Citizen& citizen, bool died, bool emigrant) { Self().Release(citizen, died, emigrant); }
    void RemoveDigger(Citizen& citizen, bool died, bool emigrant) { Self().Release(citizen, died, emigrant); }
    void RemoveSniper(Citizen& citizen, bool died, bool emigrant) { Self().Release(citizen, died, emigrant); }
    void RemoveKnifeFighter(Citizen& citizen, bool died, bool emigrant) { Self().Release(citizen, died, emigrant); }

private:
    // The cast is valid only if the object really is a Roster, as in class X : public
    // RoleShortcuts<X>. Nothing is checked at run time, so deriving with another roster's name
    // would be undefined behaviour.
    Roster& Self() { return static_cast<Roster&>(*this); }
    // The const twin lets the questions be asked of a const roster, and keeps them from calling
    // anything that changes it.
    const Roster& Self() const { return static_cast<const Roster&>(*this); }
};

} // namespace corvane
