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
    // The sections and their levels are those of the map and the walls' table.
    archive.Require(IsWallId(id), "id", "is no wall section");
    // A breached section is stored with no health or less; whether that may be is for the slot to say. The full
    // health of a level is tuning data, and a section that a build with stronger walls stored comes down to today's.
    const auto fullHealth = [this] { return WallData::Get().levels[static_cast<std::size_t>(level)].maxHealth; };
    const bool isLevel = level >= 1 && level < WALL_LEVEL_COUNT;
    archive.Keep("currentHealth", currentHealth, LOWEST_CREDIBLE_HEALTH, isLevel ? fullHealth() : 0,
                 "is no health of a wall of this level");
    archive("currentHealth", currentHealth);
    archive.Within("level", level, 1, WALL_LEVEL_COUNT - 1, "is no level of a built wall");
    if (archive.IsReading())
        currentHealth = std::min(currentHealth, fullHealth());
    archive.Require(currentHealth >= LOWEST_CREDIBLE_HEALTH, "currentHealth", "is no health of a wall of this level");
    RecordLimits::Count(archive, "knifeFighterTarget", knifeFighterTarget);
}

} // namespace corvane
