/*
 * Loads the numbers behind each wall level on first use, keeps them, and states the limits that
 * the code for health, posts and standing places relies on.
 */
#include "defence/walls/wall_data.h"

#include "core/constants/global_variables.h"
#include "engine/data/archive.h"

namespace corvane {

void WallLevel::Properties(Archive& archive)
{
    archive("maxHealth", maxHealth);
    archive("maxSnipers", maxSnipers);
    archive("characterOffset", characterOffset);
    // Wall::LatestPost answers 0 or 1, so there is no post for a third sniper.
    archive.Require(maxSnipers >= 0 && maxSnipers <= WallData::POSTS_PER_SECTION, "maxSnipers",
                    "must be from 0 to the number of posts");
    archive.Require(characterOffset < 0, "characterOffset", "must be negative");
}

const WallData& WallData::Get()
{
    static const auto data = engine::LoadData<WallData>("walls.json");
    return data;
}

void WallData::Properties(Archive& archive)
{
    archive("levels", levels);
    archive("sniperPosts", sniperPosts);
    archive("torchesAcross", torchesAcross);
    archive("torchesAlong", torchesAlong);
    archive("alertOpacityAnimation", alertOpacityAnimation);
    // Level 0 is exempt. A built level with less could never reach the safe threshold, so its low
    // health alert would not be armed again.
    for (int level = 1; level < WALL_LEVEL_COUNT; ++level)
        archive.Require(levels[level].maxHealth > GlobalVariables::WALL_SAFE_HEALTH_THRESHOLD, "levels",
                        "must give every built level more health than counts as safe");
}

} // namespace corvane
