/*
 * Prepares the quiet first night that the defence tests share, and supplies them with attackers
 * and trained citizens on demand.
 */
#include "defence/night_test.h"

#include "defence/records/zombie_model.h"

namespace corvane::test {

NightTest::NightTest()
{
    // Walks over a copy, because removing a citizen changes the list being read.
    for (Citizen* citizen : std::vector(People().GetCitizens()))
        People().RemoveCitizen(citizen);
    Clock().SetDateTime(1, 22, 0, false);
    Clock().IsTimeTicking = false;
    RunFrames(1);
}

void NightTest::Strike(int day, int hour)
{
    Clock().SetDateTime(day, hour, 0, true);
}

Ref<Zombie> NightTest::Attacker(Wall& wall, float health, float share, bool isBig)
{
    // The first attacker creates the group and later ones join it, also when they attack another
    // wall.
    if (!attackers)
        attackers = &Director().CreateZombieGroup(wall.GetWallLocation());
    const Rect& bounds = wall.GetBounds();
    // The last factor is zero along the outward axis, so the share moves the zombie only along the
    // wall. On the gate, a share of 0.3 puts it a fifth of the gate's height below the centre.
    const Vec2 alongWall = bounds.Centre() + bounds.Size() * (share - 0.5f) * (1.0f - glm::abs(wall.GetOutward()));
    const Vec2 place = alongWall + wall.GetOutward() * 0.1f;
    return &attackers->LoadZombie({.xPos = place.x,
                                   .yPos = place.y,
                                   .health = health,
                                   .zombieTask = ZombieTask::DAMAGING_WALL,
                                   .isBigZombie = isBig});
}

Citizen& NightTest::TrainFor(Role role)
{
    // One tool of each kind covers whichever role is asked for.
    Inventory().GainTools({.knives = 1, .saws = 1, .rifles = 1});
    People().Add(role);
    return *People().GetCitizens(role).back();
}

} // namespace corvane::test
