#include "defence/walls/wall_model.h"

#include "defence/walls/wall_data.h"
#include "defence/walls/wall_location.h"
#include "engine/data/archive.h"
#include "population/records/record_limits.h"

namespace corvane {

namespace {

/// Far below any breach, and far enough from the ends of an int for the sums that are done with health.
constexpr int LOWEST_CREDIBLE_HEALTH = -100'000'000;

} // namespace

void WallModel::Properties(Archive& archive)
{
    archive("id", id);
    archive.Require(IsWallId(id), "id", "is no wall section");
    archive("currentHealth", currentHealth);
    archive("level", level);
    archive.Require(level >= 1 && level < WALL_LEVEL_COUNT, "level", "is no level of a built wall");
    // A breached section is stored with no health or less; whether that may be is for the slot to say.
    archive.Require(currentHealth >= LOWEST_CREDIBLE_HEALTH &&
                        currentHealth <= WallData::Get().levels[static_cast<std::size_t>(level)].maxHealth,
                    "currentHealth", "is no health of a wall of this level");
    RecordLimits::Count(archive, "knifeFighterTarget", knifeFighterTarget);
}

} // namespace corvane
