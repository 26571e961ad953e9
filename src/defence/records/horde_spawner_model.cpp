#include "defence/records/horde_spawner_model.h"

#include "core/util/list_tools.h"
#include "defence/zombies/zombie_data.h"
#include "engine/data/archive.h"

namespace corvane {

namespace {

/// Far beyond any difficulty, and still few enough to be made.
constexpr int LARGEST_CREDIBLE_HORDE = 100'000;

template <class T>
bool IsWithin(T value, T least, T most)
{
    return value >= least && value <= most;
}

} // namespace

void HordeSpawnerModel::Properties(Archive& archive)
{
    // A horde walks one of the paths of the map, from one end to a point along it, and spawns from its own count.
    // The paths are tuning data: a horde of a build with more of them walks today's last.
    const int lastPath = ListTools::Count(ZombieData::Get().definedHordePaths) - 1;
    archive.WithinTuned("hordePathId", hordePathId, 0, lastPath, "is no path of a horde");
    archive.Within("direction", direction, 0, 1, "must be 0 or 1");
    archive.Within("startPosInterpolValue", startPosInterpolValue, 0, 1, "must be from 0 to 1");
    archive.Within("endPosInterpolValue", endPosInterpolValue, 0, 1, "must be from 0 to 1");
    archive.Within("totalZombieNumber", totalZombieNumber, 0, LARGEST_CREDIBLE_HORDE, "is no size of a horde");
    archive.Keep("smallZombiesLeftToSpawn", smallZombiesLeftToSpawn, 0,
                 totalZombieNumber - std::clamp(bigZombiesLeftToSpawn, 0, totalZombieNumber),
                 "must be a part of the horde");
    archive("smallZombiesLeftToSpawn", smallZombiesLeftToSpawn);
    archive.Within("bigZombiesLeftToSpawn", bigZombiesLeftToSpawn, 0, totalZombieNumber, "must be a part of the horde");
    archive.Require(IsWithin(smallZombiesLeftToSpawn, 0, totalZombieNumber - bigZombiesLeftToSpawn),
                    "smallZombiesLeftToSpawn", "must be a part of the horde");
}

} // namespace corvane
