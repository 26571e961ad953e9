#include "autoplay/captain.h"

#include "autoplay/menus.h"
#include "autoplay/town.h"
#include "core/constants/global_variables.h"
#include "defence/walls/wall.h"
#include "defence/zombies/zombie_manager.h"
#include "run/game_controller.h"

#include <algorithm>

namespace corvane::playtest::Captain {

using namespace Town;

namespace {

constexpr int PEOPLE_PER_KNIFE_FIGHTER = 5;
constexpr int PEOPLE_PER_SNIPER = 16;
constexpr int PEOPLE_PER_WORKER = 6;
constexpr int DAILY_REPAIRS_OF_A_WORKER = 400;
/// Less than this is not worth anybody's day.
constexpr int SMALLEST_REPAIR = 150;
constexpr int BULLETS_PER_SNIPER = 15;
constexpr int SCRAP_TO_START_FORGING = 100;
constexpr int SCRAP_TO_GO_ON_FORGING = 40;
constexpr int HEALTH_WANTED_PER_HORDE_ZOMBIE = 16;
constexpr int SMALL_ZOMBIES_TO_A_BIG_ONE = 8;
/// A wall with less than this share of its health left is in danger, as is any that shows its alert.
constexpr int DANGEROUS_PERCENTAGE = 20;
/// A quiet wall is manned as if so many were at it.
constexpr float ATTACKERS_EXPECTED = 4;

ZombieManager::ZombieCount NextHorde()
{
    return ZombieManager::Instance()->CalculateHordeZombieAmount(GameController::Instance()->Difficulty);
}

/// Attackers for each defender, if it had so many more or fewer of those.
float Pressure(const Wall& wall, int change)
{
    return (static_cast<float>(wall.attackerCount) + ATTACKERS_EXPECTED) /
           (static_cast<float>(wall.knifeFighterTarget + change) + 0.5f);
}

void ShiftKnifeFighter()
{
    std::vector<Wall*> manned = Buildings().builtWalls;
    std::erase_if(manned, [](const Wall* wall) { return wall->knifeFighterTarget == 0; });
    if (manned.empty())
        return;
    Wall& from = *std::ranges::min(manned, {}, [](const Wall* wall) { return Pressure(*wall, -1); });
    Wall& to = *std::ranges::max(Buildings().builtWalls, {}, [](const Wall* wall) { return Pressure(*wall, 0); });
    // The walk has to be worth it.
    if (Pressure(to, 1) > Pressure(from, -1) || (to.knifeFighterTarget == 0 && from.knifeFighterTarget > 1))
        Menus::MoveKnifeFighter(from, to);
}

bool IsInDanger(const Wall* wall)
{
    const int mark =
        std::max(GlobalVariables::WALL_LOW_HEALTH_THRESHOLD, wall->GetMaxHealth() * DANGEROUS_PERCENTAGE / 100);
    return wall->attackerCount > wall->knifeFighterTarget && wall->GetCurrentHealth() <= mark;
}

} // namespace

void Command()
{
    ShiftKnifeFighter();
    const bool lacksHeavyBullets = Stock().bullet3 < std::min(NextHorde().big, Capacity().bullet3);
    Menus::SetForgesTo(lacksHeavyBullets ? BulletType::Bullet3 : BulletType::Bullet1);
}

int KnifeFightersWanted()
{
    return std::max(static_cast<int>(Buildings().builtWalls.size()), Population() / PEOPLE_PER_KNIFE_FIGHTER);
}

int SnipersWanted()
{
    const bool hasBullets = Capacity().bullet1 > 0 && !Buildings().forges.empty();
    return hasBullets ? Population() / PEOPLE_PER_SNIPER : 0;
}

int BlacksmithsWanted(int spareScrap)
{
    const int bulletsWanted = std::min(People().Count(Role::Sniper) * BULLETS_PER_SNIPER, Capacity().bullet1);
    const int scrapNeeded = People().Count(Role::Blacksmith) > 0 ? SCRAP_TO_GO_ON_FORGING : SCRAP_TO_START_FORGING;
    return Stock().bullet1 < bulletsWanted && spareScrap >= scrapNeeded ? 1 : 0;
}

int WorkersWanted()
{
    const ResourceStruct bill = RepairBill();
    // What is not in store by the morning may still come in during the day.
    const int repairs = bill.wood + std::min(bill.stone, Capacity().stone) + std::min(bill.scrap, Capacity().scrap);
    const int workers = (repairs + DAILY_REPAIRS_OF_A_WORKER - SMALLEST_REPAIR) / DAILY_REPAIRS_OF_A_WORKER;
    return std::min(workers, std::max(Population() / PEOPLE_PER_WORKER, 1));
}

bool IsEmergency()
{
    return std::ranges::any_of(Buildings().builtWalls, IsInDanger);
}

bool IsOutgrown(const Wall& wall)
{
    const auto horde = NextHorde();
    return wall.GetMaxHealth() <
           (horde.small + horde.big * SMALL_ZOMBIES_TO_A_BIG_ONE) * HEALTH_WANTED_PER_HORDE_ZOMBIE;
}

} // namespace corvane::playtest::Captain
