/*
 * Maps levels and enumeration values to sprite names, and holds the tutorial's line keys. The
 * tables are compile-time arrays of names; a sprite is asked for by name at the moment of the
 * lookup. Position is the only link between key and picture, so each table must follow the
 * numbering of its key type.
 */
#pragma once

#include "core/engine_names.h"
#include "core/goods/resource.h"
#include "engine/graphics/sprite.h"

#include <array>

/// The pictures and texts that several screens share.
namespace corvane::ResourceAccess {

/// Looks a sprite up by a level or an enumeration's value.
template <class Key, std::size_t SIZE>
struct SpriteTable {
    // at() throws std::out_of_range for a key beyond the table. A negative level turns into a huge
    // std::size_t and throws as well.
    Sprite operator[](Key key) const { return Sprite::Named(names.at(static_cast<std::size_t>(key))); }

    // Fewer names than SIZE still compile and leave null pointers at the end, so SIZE and the list
    // must change together.
    std::array<const char*, SIZE> names;
};

// Indexed by level from 0 to 9; a level of 10 throws.
inline constexpr SpriteTable<int, 10> WALL_UI_SPRITES = {
    {"icons/wall_0", "icons/wall_1", "icons/wall_2", "icons/wall_3", "icons/wall_4", "icons/wall_5", "icons/wall_6",
     "icons/wall_7", "icons/wall_8", "icons/wall_9"}};

// The order must match the values of Resource. Inserting an enumerator in the middle without a
// name at the same place shifts the icons of all that follow.
inline constexpr SpriteTable<Resource, 9> RESOURCE_ICONS = {
    {"icons/resource_meat", "icons/resource_wheat", "icons/resource_wood", "icons/resource_stone",
     "icons/resource_scrap", "icons/resource_bullet_1", "icons/resource_bullet_2", "icons/resource_bullet_3",
     "icons/resource_metal_sheets"}};

// Bound to the values of Tool in the same way.
inline constexpr SpriteTable<Tool, 9> TOOL_ICONS = {{"icons/tool_axe", "icons/tool_bow", "icons/tool_knife",
                                                     "icons/tool_hoe", "icons/tool_pickaxe", "icons/tool_shovel",
                                                     "icons/tool_saw", "icons/tool_hammer", "icons/tool_rifle"}};

inline constexpr const char* BURNT_PLOT_SPRITE = "buildings/plot_burnt";

/// The keys of the tutorial's lines, in the order they are spoken.
inline constexpr std::array<const char*, 48> TUTORIAL_DIALOGUE = {
    "0181", "0182", "0183", "0184", "0185", "0186", "0187", "0188", "0189", "0190", "0191", "0194",
    "0195", "0196", "0197", "0198", "0199", "0201", "0202", "0203", "0204", "0206", "0207", "0208",
    "0209", "0210", "0211", "0213", "0214", "0215", "0216", "0217", "0218", "0220", "0221", "0222",
    "0223", "0224", "0225", "0226", "0227", "0229", "0230", "0231", "0232", "0233", "0234", "0235"};

} // namespace corvane::ResourceAccess
