/*
 * Works out places to stand from the section's outer face, and matches waiting knife fighters with
 * attackers that have no opponent. Each newcomer joins its waiting list once and sets off the
 * pairing, which runs until one of the two lists is empty. Between newcomers at most one list
 * therefore has entries, and taking somebody off needs no new pairing. currentKnifeFighters is
 * separate: it holds the section's fighters whether they wait or fight.
 */
#include "core/util/list_tools.h"
#include "defence/knife_fighters/knife_fighter.h"
#include "defence/snipers/sniper.h"
#include "defence/walls/wall.h"
#include "defence/zombies/zombie.h"
#include "population/roster/citizen_manager.h"

#include <limits>

// The fight at a section: where everyone stands, and who fights whom.

namespace corvane {

namespace {

/// How far up or down a side section a zombie may stray from where it was alerted.
constexpr float SIDE_ATTACK_SPREAD = 0.6f;
/// The share of a section's length at either end where no zombie stands.
constexpr float SIDE_END_MARGIN = 0.02f;
constexpr float ACROSS_END_MARGIN = 0.05f;

struct ZombieKniferPair {
    KnifeFighter* knifer = nullptr;
    Zombie* zombie = nullptr;
    float separationDistance = std::numeric_limits<float>::infinity();
};

/// Of equally close pairs, the first.
ZombieKniferPair ClosestPair(const std::vector<Ref<KnifeFighter>>& fighters, const std::vector<Ref<Zombie>>& zombies)
{
    // Both lists must have entries, since front() on an empty one is undefined; the pairing loop
    // checks that. The distance starts at infinity, so the first pair measured replaces this one.
    ZombieKniferPair closest{fighters.front(), zombies.front()};
    for (KnifeFighter* fighter : fighters) {
        const Vec2 place = fighter->WorldPosition();
        for (Zombie* zombie : zombies)
            if (const float distance = glm::distance(place, zombie->position); distance < closest.separationDistance)
                closest = {fighter, zombie, distance};
    }
    return closest;
}

} // namespace

Vec2 Wall::GetAttackPositionAlongWall(const Zombie& zombie) const
{
    const Rect& bounds = section.bounds;
    Vec2 place = zombie.position;
    // On a side section a zombie keeps roughly to its own height: from y = 3 it aims between 2.4
    // and 3.6. On a section across, it may pick any x along the whole length.
    if (section.IsSide())
        place.y += RulesRandom().Range(-SIDE_ATTACK_SPREAD, SIDE_ATTACK_SPREAD);
    else
        place.x = RulesRandom().Range(bounds.min.x, bounds.max.x);

    // The margin is a share of the section's size, so it grows with the length: a side section 10
    // long keeps 0.2 free at either end. Clamping comes after the random shift, which could
    // otherwise carry the place past the end.
    const Vec2 margin = bounds.Size() * (section.IsSide() ? SIDE_END_MARGIN : ACROSS_END_MARGIN);
    return section.OffOuterFace(glm::clamp(place, bounds.min + margin, bounds.max - margin), zombie.GetReach());
}

Vec2 Wall::GetRandomPositionAlongWall(float offset) const
{
    // A section across takes in a corner, where nobody can stand on its inside.
    Rect stretch = section.bounds;
    // The corner is as wide as the section is high. A left section from x = 0 to 8 and 0.5 high
    // offers 0.5 to 8; other sections across lose the same piece at their right end.
    if (wallLocation == WallLocation::TOP_LEFT || wallLocation == WallLocation::BOTTOM_LEFT)
        stretch.min.x += stretch.Height();
    else if (!section.IsSide())
        stretch.max.x -= stretch.Height();
    // characterOffset is halved because it is stored as twice the distance: -0.4 with an offset of
    // 0 stands people 0.2 inside the outer face.
    return section.OffOuterFace(RulesRandom().PointIn(stretch), offset + LevelData(level).characterOffset / 2);
}

Vec2 Wall::GetMatchingInnerWallPosition(Vec2 pos, float offset) const
{
    // On a side section only half of the offset counts. An offset of 0.2 with a characterOffset of
    // -0.4 gives -0.1 there, and 0 on a section across.
    return section.OffOuterFace(pos, (section.IsSide() ? offset / 2 : offset) + LevelData(level).characterOffset / 2);
}

// Has to come before GetLadderPos and GetSnipingPos, which choose the post by the size of this
// list: one sniper means post 0, two mean post 1.
void Wall::AssignSniper(Sniper* sniper)
{
    ListTools::AddOnce(currentSnipers, sniper);
}

void Wall::UnassignSniper(Sniper* sniper)
{
    std::erase(currentSnipers, sniper);
}

void Wall::AddZombieToUnassigned(Zombie* zombie)
{
    // A fighter that detaches early hands its zombie back through here, and a dying one must not
    // be paired again.
    if (!zombie || zombie->IsDying())
        return;
    ListTools::AddOnce(unassignedZombies, zombie);
    TryAssignZombieFighterPairing();
}

void Wall::RemoveZombieFromUnassigned(Zombie* zombie)
{
    std::erase(unassignedZombies, zombie);
}

void Wall::AssignKnifeFighter(KnifeFighter* fighter)
{
    if (!fighter)
        return;
    ListTools::AddOnce(currentKnifeFighters, fighter);
    AddKnifeFighterToUnassigned(fighter);
}

// Leaves both lists; a fighter still waiting in the second could be given a zombie after it had
// left the section.
void Wall::UnassignKnifeFighter(KnifeFighter* fighter)
{
    std::erase(currentKnifeFighters, fighter);
    RemoveKnifeFighterFromUnassigned(fighter);
}

void Wall::AddKnifeFighterToUnassigned(KnifeFighter* fighter)
{
    if (!fighter)
        return;
    ListTools::AddOnce(knifeFightersWithoutAssignedZombie, fighter);
    TryAssignZombieFighterPairing();
}

void Wall::RemoveKnifeFighterFromUnassigned(KnifeFighter* fighter)
{
    std::erase(knifeFightersWithoutAssignedZombie, fighter);
}

void Wall::TryAssignZombieFighterPairing()
{
    // Each round takes one entry from either list, so the loop ends; without both removals the
    // same pair would be chosen again. With fighters at 0 and 2 and zombies at 3 and 9 on a line,
    // 2 takes 3 first, and 0 is left with 9.
    while (!unassignedZombies.empty() && !knifeFightersWithoutAssignedZombie.empty()) {
        const ZombieKniferPair pair = ClosestPair(knifeFightersWithoutAssignedZombie, unassignedZombies);
        pair.knifer->AssignZombie(pair.zombie);
        pair.zombie->PushToFront();
        RemoveZombieFromUnassigned(pair.zombie);
        RemoveKnifeFighterFromUnassigned(pair.knifer);
    }
}

// Changes only the wanted number; AttachRandomUnattachedKnifeFighter is what brings a fighter
// here.
void Wall::IncrementKnifeFighterTarget()
{
    if (CitizenManager::Instance()->GetNumUnattachedKnifeFighters() <= 0)
        return Log::Warning("Could not increment KF target as there are no unattched knife fighters remaining");
    ++knifeFighterTarget;
}

void Wall::DecrementKnifeFighterTarget()
{
    if (knifeFighterTarget <= 0)
        return Log::Error("Could not decrement KF target as it is already at 0");
    --knifeFighterTarget;
}

void Wall::AttachRandomUnattachedKnifeFighter()
{
    const std::vector<KnifeFighter*> unattached = CitizenManager::Instance()->GetUnattachedKnifeFighters();
    if (unattached.empty())
        return Log::Warning("Could not attach knife fighter as there are no unattched knife fighters remaining");
    RulesRandom().Pick(unattached)->AttachToWall(this);
}

void Wall::DetachRandomKnifeFighter()
{
    if (currentKnifeFighters.empty())
        return Log::Warning("Could not detach random knife fighter as there are no knife fighters assigned");
    // Filters a copy, so that those who are fighting stay on the section's own list. If two of
    // three fight, the third goes; if all do, any of them may be picked.
    std::vector<Ref<KnifeFighter>> idle = currentKnifeFighters;
    std::erase_if(idle, [](const KnifeFighter* fighter) { return fighter->HasAnAssignedZombie(); });
    RulesRandom().Pick(idle.empty() ? currentKnifeFighters : idle)->DetachFromWall(true, false, false);
}

KnifeFighter* Wall::PeakLastKnifeFighter() const
{
    return currentKnifeFighters.empty() ? nullptr : currentKnifeFighters.back().Get();
}

} // namespace corvane
