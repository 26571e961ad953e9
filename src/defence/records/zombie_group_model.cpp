#include "defence/records/zombie_group_model.h"

#include "defence/zombies/zombie_group.h"
#include "defence/zombies/zombie_manager.h"
#include "engine/data/archive.h"

namespace corvane {

void ZombieGroupModel::Properties(Archive& archive)
{
    archive("horde", horde);
    archive("zombies", zombies);
    archive("areaX", areaX);
    archive("areaY", areaY);
    archive("areaWidth", areaWidth);
    archive("areaHeight", areaHeight);
    archive.Require(areaWidth >= 0, "areaWidth", "must not be negative");
    archive.Require(areaHeight >= 0, "areaHeight", "must not be negative");
}

void ZombieGroupModel::Save(const ZombieGroup& group)
{
    horde = group.horde;
    zombies.clear();
    zombies.reserve(group.GetZombies().size());
    for (const Zombie* zombie : group.GetZombies())
        zombies.emplace_back().Save(*zombie);

    const Rect area = group.GetRectBounds().GetZombieRect();
    areaX = area.Centre().x;
    areaY = area.Centre().y;
    areaWidth = area.Width();
    areaHeight = area.Height();
}

ZombieGroup& ZombieGroupModel::Load() const
{
    const Rect area = Rect::Around({areaX, areaY}, {areaWidth, areaHeight});
    ZombieGroup& group = ZombieManager::Instance()->CreateZombieGroup(area);
    group.horde = horde;
    for (const ZombieModel& zombie : zombies)
        group.LoadZombie(zombie);
    return group;
}

} // namespace corvane
