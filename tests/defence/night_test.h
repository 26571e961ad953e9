#pragma once

#include "core/stats/stats_manager.h"
#include "defence/walls/wall.h"
#include "defence/zombies/zombie.h"
#include "defence/zombies/zombie_group.h"
#include "defence/zombies/zombie_manager.h"
#include "population/citizens/citizen.h"
#include "support/settlement_test.h"

namespace corvane::test {

/// A new game with nobody in any role, at an hour of the first night that stands still: nothing happens but what
/// the test sets up.
class NightTest : public SettlementTest {
protected:
    NightTest();

    static ZombieManager& Director() { return *ZombieManager::Instance(); }
    static Wall& Section(WallLocation location) { return *Buildings().GetWall(location); }
    static Wall& Gate() { return Section(WallLocation::LEFT); }
    static int ZombieCount() { return static_cast<int>(Director().GetAllZombies().size()); }

    /// As if that hour had just struck.
    static void Strike(int day, int hour);
    /// A zombie that is already beating on the wall, at this share of the way from its lower left end.
    Ref<Zombie> Attacker(Wall& wall, float health = 10, float share = 0.5f, bool isBig = false);

    /// Trains a newcomer, with a tool that appears for the purpose.
    template <class Fighter>
    static Fighter& Train(Role role)
    {
        return dynamic_cast<Fighter&>(TrainFor(role));
    }

private:
    static Citizen& TrainFor(Role role);

    Ref<ZombieGroup> attackers;
};

} // namespace corvane::test
