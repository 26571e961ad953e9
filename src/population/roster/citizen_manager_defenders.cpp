// The part of CitizenManager that mans the walls.

#include "defence/knife_fighters/knife_fighter.h"
#include "defence/snipers/sniper.h"
#include "defence/walls/wall.h"
#include "population/roles/worker.h"
#include "population/roster/citizen_manager.h"
#include "settlement/buildings/buildings_manager.h"

#include <algorithm>

namespace corvane {

namespace {

/// What one of so many walls gives towards `total`. The first ones make up the remainder.
int ShareOf(int total, int wallIndex, int wallCount)
{
    return total / wallCount + (wallIndex < total % wallCount ? 1 : 0);
}

/// A wall gives no target and no fighter that it does not have.
void HandOver(Wall& from, Wall& to, int targets, int fighters)
{
    for (int i = 0; i < targets && from.knifeFighterTarget > 0; ++i) {
        from.DecrementKnifeFighterTarget();
        ++to.knifeFighterTarget;
        if (i < fighters && from.GetKnifeFighterAmount() > 0) {
            KnifeFighter& fighter = *from.PeakLastKnifeFighter();
            fighter.DetachFromWall(true, false, false);
            fighter.AttachToWall(&to);
        }
    }
}

} // namespace

void CitizenManager::AlertWorkersOfWallDamage()
{
    for (Citizen* worker : GetCitizens(Role::Worker))
        static_cast<Worker*>(worker)->AlertWorkerOfWallDamage();
}

std::vector<KnifeFighter*> CitizenManager::GetUnattachedKnifeFighters() const
{
    std::vector<KnifeFighter*> unattached;
    for (Citizen* citizen : GetCitizens(Role::KnifeFighter))
        if (auto* fighter = static_cast<KnifeFighter*>(citizen); !fighter->IsAttachedToWall())
            unattached.push_back(fighter);
    return unattached;
}

void CitizenManager::PostKnifeFighter(Citizen& fighter)
{
    BuildingsManager& buildings = *BuildingsManager::Instance();
    if (!buildings.builtWalls.empty())
        return buildings.IncrementKFTargetOfLowestKFWall();
    Log::Error("Couldn't post the knife fighter as no wall is built");
    Release(fighter, false, false);
}

void CitizenManager::RedistributeKnifeFightersOntoNewWall(Wall& newWall)
{
    std::vector<Wall*> walls = BuildingsManager::Instance()->GetBuiltWalls();
    std::erase(walls, &newWall);
    std::ranges::stable_sort(walls, std::greater{}, &Wall::GetKnifeFighterAmount);
    int targets = 0;
    int fighters = 0;
    for (const Wall* wall : walls) {
        targets += wall->knifeFighterTarget;
        fighters += wall->GetKnifeFighterAmount();
    }

    const int count = static_cast<int>(walls.size());
    newWall.knifeFighterTarget = 0;
    for (int i = 0; i < count; ++i)
        HandOver(*walls[i], newWall, ShareOf(targets / (count + 1), i, count),
                 ShareOf(fighters / (count + 1), i, count));
    knifeFightersRedistributed.Raise();
}

void CitizenManager::AlertSnipers(bool alertFirstSniperOnly)
{
    // A zombie's alert goes to one sniper only, even one that has nothing to shoot at from where it stands.
    for (Citizen* citizen : GetCitizens(Role::Sniper)) {
        auto& sniper = static_cast<Sniper&>(*citizen);
        if (sniper.isSniping)
            continue;
        sniper.Alert();
        if (alertFirstSniperOnly)
            return;
    }
}

void CitizenManager::SetHaltFire(bool halt)
{
    if (std::exchange(HaltFire, halt) == halt)
        return;
    haltFireChanged.Raise(halt);
    if (!halt)
        AlertSnipers(false);
}

} // namespace corvane
