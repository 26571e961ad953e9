#include "defence/walls/wall_model.h"

#include "defence/walls/wall_data.h"
#include "engine/data/archive.h"

namespace corvane {

namespace {

/// Far beyond any wall, and far enough from the ends of an int for the sums that are done with health.
constexpr int LARGEST_CREDIBLE_HEALTH = 100'000'000;

} // namespace

void WallModel::Properties(Archive& archive)
{
    archive("id", id);
    archive("currentHealth", currentHealth);
    archive("level", level);
    archive("knifeFighterTarget", knifeFighterTarget);
    // A breached section is stored with no health or less.
    archive.Require(currentHealth >= -LARGEST_CREDIBLE_HEALTH && currentHealth <= LARGEST_CREDIBLE_HEALTH,
                    "currentHealth", "is no health of a wall");
    archive.Require(level >= 1 && level < WALL_LEVEL_COUNT, "level", "is no level of a built wall");
    archive.Require(knifeFighterTarget >= 0, "knifeFighterTarget", "must not be negative");
}

} // namespace corvane
