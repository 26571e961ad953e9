/*
 * Turns a pool or horde into a record and back, with each zombie as a ZombieModel of its own. Save
 * copies a living group, Properties names and checks the fields for the archive, and Load has
 * ZombieManager create the group and then fills it.
 */
#include "defence/records/zombie_group_model.h"

#include "core/constants/global_variables.h"
#include "defence/zombies/zombie_data.h"
#include "defence/zombies/zombie_group.h"
#include "defence/zombies/zombie_manager.h"
#include "engine/data/archive.h"
#include "population/records/record_limits.h"

namespace corvane {

std::size_t ZombieGroupModel::MostZombies()
{
    constexpr float MARGIN = 10;
    const ZombieData& data = ZombieData::Get();
    // Takes the last key of each curve for its largest value: last keys of 500 and 20 give 10 *
    // (500 + 20 * HOURS_PER_DAY).
    const float largestHorde = data.hordeZombieCountByDifficulty.Keys().back().value;
    const float largestHour = data.hourlyZombieCountByDifficulty.Keys().back().value;
    return static_cast<std::size_t>(MARGIN * (largestHorde + largestHour * GlobalVariables::HOURS_PER_DAY));
}

void ZombieGroupModel::Properties(Archive& archive)
{
    archive("horde", horde);
    // ZombieManagerModel holds the sum of all groups to this same limit.
    archive.List("zombies", zombies, MostZombies());
    RecordLimits::Coordinate(archive, "areaX", areaX);
    RecordLimits::Coordinate(archive, "areaY", areaY);
    for (const auto& [property, size] : {std::pair{"areaWidth", &areaWidth}, {"areaHeight", &areaHeight}}) {
        archive.Within(property, *size, 0, 2 * RecordLimits::FARTHEST, "is no size of a place in the world");
    }
}

void ZombieGroupModel::Save(const ZombieGroup& group)
{
    horde = group.horde;
    // Without this, a second Save into the same record would add to the first.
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
    // ZombieManagerModel::Load reads this flag to find the latest horde.
    group.horde = horde;
    for (const ZombieModel& zombie : zombies)
        group.LoadZombie(zombie);
    return group;
}

} // namespace corvane
