#pragma once

#include "core/goods/resource.h"

#include <array>
#include <optional>
#include <string_view>

namespace corvane {

enum class Role { Worker, Farmer, Lumberjack, Miner, Hunter, Scavenger, Blacksmith, Digger, Sniper, KnifeFighter };

/// What sets a role apart, besides its behaviour.
struct RoleInfo {
    Role role;
    /// As saves store it.
    std::string_view className;
    /// As the log says it.
    std::string_view plainName;
    /// The text key of its name.
    std::string_view nameId;
    /// The drawing that holds its animations; its portrait is this and "#idle_0".
    std::string_view figure;
    /// Taken from the stock while someone has the role.
    std::optional<Tool> tool;
};

/// In the order of `Role`.
inline constexpr std::array<RoleInfo, 10> ROLES = {{
    {Role::Worker, "Worker", "worker", "role.worker", "figures/worker", Tool::SAW},
    {Role::Farmer, "Farmer", "farmer", "role.farmer", "figures/farmer", Tool::HOE},
    {Role::Lumberjack, "Lumberjack", "lumberjack", "role.lumberjack", "figures/lumberjack", Tool::AXE},
    {Role::Miner, "Miner", "miner", "role.miner", "figures/miner", Tool::PICKAXE},
    {Role::Hunter, "Hunter", "hunter", "role.hunter", "figures/hunter", Tool::BOW},
    {Role::Scavenger, "Scavenger", "scavenger", "role.scavenger", "figures/scavenger", std::nullopt},
    {Role::Blacksmith, "Blacksmith", "blacksmith", "role.blacksmith", "figures/blacksmith", Tool::HAMMER},
    {Role::Digger, "Digger", "digger", "role.digger", "figures/digger", Tool::SHOVEL},
    {Role::Sniper, "Sniper", "sniper", "role.sniper", "figures/sniper", Tool::RIFLE},
    {Role::KnifeFighter, "KnifeFighter", "knife fighter", "role.knife_fighter", "figures/knife_fighter", Tool::KNIFE},
}};

constexpr const RoleInfo& InfoOf(Role role)
{
    return ROLES[static_cast<std::size_t>(role)];
}

constexpr std::optional<Role> RoleOfClass(std::string_view className)
{
    for (const RoleInfo& info : ROLES)
        if (info.className == className)
            return info.role;
    return std::nullopt;
}

} // namespace corvane
