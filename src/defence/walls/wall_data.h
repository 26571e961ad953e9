#pragma once

#include "core/engine_names.h"

#include <array>

namespace corvane {

enum class WallMaterial { RUBBLE, WOOD, STONE, METAL };

inline constexpr int WALL_LEVEL_COUNT = 10;
/// At this level a section wounds those who attack it.
inline constexpr int BARBED_WALL_LEVEL = 9;

inline constexpr std::array<WallMaterial, WALL_LEVEL_COUNT> WALL_MATERIAL_AT_LEVEL = {
    WallMaterial::RUBBLE, WallMaterial::WOOD,  WallMaterial::WOOD,  WallMaterial::WOOD,  WallMaterial::STONE,
    WallMaterial::STONE,  WallMaterial::STONE, WallMaterial::STONE, WallMaterial::METAL, WallMaterial::METAL};

/// What one level gives a wall section. Its cost is in the level table that all buildings have.
struct WallLevel {
    void Properties(Archive& archive);

    int maxHealth = 0;
    int maxSnipers = 0;
    /// Twice the distance from the outer face to where people stand. It is negative, for they stand inside.
    float characterOffset = 0;
};

/// assets/data/walls.json.
struct WallData {
    static constexpr int POSTS_PER_SECTION = 2;

    static const WallData& Get();
    void Properties(Archive& archive);

    std::array<WallLevel, WALL_LEVEL_COUNT> levels;
    /// Where the ladders and firing spots are, as shares of the way along a section.
    std::array<float, POSTS_PER_SECTION> sniperPosts{};
    /// Likewise.
    std::vector<float> torchesAcross;
    std::vector<float> torchesAlong;
    /// The opacity of the red outline over the seconds after a section has become weak.
    Curve alertOpacityAnimation;
};

} // namespace corvane
