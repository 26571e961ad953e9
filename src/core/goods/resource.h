/*
 * Defines the kinds of goods, tools and bullets, with lists to loop over and conversions to data
 * names and stocked resources. The order of the enumerators matters: NameOf uses the value as an
 * index into the name arrays, and BulletResource counts on from BULLET1. A new entry must
 * therefore take the same place in the enumeration and its names.
 */
#pragma once

#include <array>
#include <string_view>

namespace corvane {

enum class Resource { MEAT, WHEAT, WOOD, STONE, SCRAP, BULLET1, BULLET2, BULLET3, METALSHEETS };
enum class Tool { AXE, BOW, KNIFE, HOE, PICKAXE, SHOVEL, SAW, HAMMER, RIFLE };
// None stands after the real bullets, which lets IsBullet use a plain range test.
enum class BulletType { Bullet1, Bullet2, Bullet3, None };

inline constexpr std::array ALL_RESOURCES = {Resource::MEAT,    Resource::WHEAT,   Resource::WOOD,
                                             Resource::STONE,   Resource::SCRAP,   Resource::BULLET1,
                                             Resource::BULLET2, Resource::BULLET3, Resource::METALSHEETS};
inline constexpr std::array ALL_TOOLS = {Tool::AXE,    Tool::BOW, Tool::KNIFE,  Tool::HOE,  Tool::PICKAXE,
                                         Tool::SHOVEL, Tool::SAW, Tool::HAMMER, Tool::RIFLE};

/// As data files name them, in the order of the enumerations.
inline constexpr std::array<std::string_view, 9> RESOURCE_NAMES = {
    "meat", "wheat", "wood", "stone", "scrap", "bullet1", "bullet2", "bullet3", "metalSheets"};
inline constexpr std::array<std::string_view, 9> TOOL_NAMES = {"axe",    "bow", "knife",  "hoe",  "pickaxe",
                                                               "shovel", "saw", "hammer", "rifle"};

constexpr std::string_view NameOf(Resource resource)
{
    // The index is not checked, so the value must be a real enumerator. SCRAP is 4 and gives
    // "scrap".
    return RESOURCE_NAMES[static_cast<std::size_t>(resource)];
}

constexpr std::string_view NameOf(Tool tool)
{
    return TOOL_NAMES[static_cast<std::size_t>(tool)];
}

/// Whether the type is one of the three real bullets.
constexpr bool IsBullet(BulletType type)
{
    return type >= BulletType::Bullet1 && type <= BulletType::Bullet3;
}

/// The resource that a real bullet is stocked as.
constexpr Resource BulletResource(BulletType type)
{
    // Bullet2 is 1 and BULLET1 is 5, which gives 6, BULLET2. None would give 8, METALSHEETS, so
    // test with IsBullet first.
    return static_cast<Resource>(static_cast<int>(Resource::BULLET1) + static_cast<int>(type));
}

} // namespace corvane
