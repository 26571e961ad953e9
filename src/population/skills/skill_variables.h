#pragma once

#include "core/constants/float_variable.h"

namespace corvane {

/// The values of the game that skills overwrite. They outlast scenes, so read each at the moment it is needed.
struct SkillVariables {
    /// They hold their base values until a skill is attained.
    static SkillVariables& Get();

    FloatVariable KnifeFighterMaxDamage;
    FloatVariable KnifeFighterMinDamage;
    /// World units.
    FloatVariable KnifeFighterAverageNoiseRadius;
    /// Seconds.
    FloatVariable KnifeFighterCooldownTime;
    FloatVariable LumberjackInventorySize;
    FloatVariable ScavangerInventorySize;
    FloatVariable HunterInventorySize;
    /// World units a second.
    FloatVariable CitizenMoveSpeed;
    FloatVariable CitizenJobMoveSpeed;
    /// From 0 to 1.
    FloatVariable SniperAccuracy;
    FloatVariable SniperCriticalHitChance;
    /// World units.
    FloatVariable SniperAverageNoiseRadius;
};

} // namespace corvane
