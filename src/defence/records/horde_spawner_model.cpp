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
    archive("hordePathId", hordePathId);
    archive("direction", direction);
    archive("startPosInterpolValue", startPosInterpolValue);
    archive("endPosInterpolValue", endPosInterpolValue);
    archive("totalZombieNumber", totalZombieNumber);
    archive("smallZombiesLeftToSpawn", smallZombiesLeftToSpawn);
    archive("bigZombiesLeftToSpawn", bigZombiesLeftToSpawn);

    const int lastPath = ListTools::Count(ZombieData::Get().definedHordePaths) - 1;
    archive.Require(IsWithin(hordePathId, 0, lastPath), "hordePathId", "is no path of a horde");
    archive.Require(IsWithin(direction, 0, 1), "direction", "must be 0 or 1");
    archive.Require(IsWithin(startPosInterpolValue, 0.0f, 1.0f), "startPosInterpolValue", "must be from 0 to 1");
    archive.Require(IsWithin(endPosInterpolValue, 0.0f, 1.0f), "endPosInterpolValue", "must be from 0 to 1");
    archive.Require(IsWithin(totalZombieNumber, 0, LARGEST_CREDIBLE_HORDE), "totalZombieNumber",
                    "is no size of a horde");
    archive.Require(IsWithin(bigZombiesLeftToSpawn, 0, totalZombieNumber), "bigZombiesLeftToSpawn",
                    "must be a part of the horde");
    archive.Require(IsWithin(smallZombiesLeftToSpawn, 0, totalZombieNumber - bigZombiesLeftToSpawn),
                    "smallZombiesLeftToSpawn", "must be a part of the horde");
}

} // namespace corvane
