#pragma once

#include "core/constants/float_variable.h"
#include "core/engine_names.h"

namespace corvane {

/// The values of the game that skills overwrite. They outlast scenes, so read each at the moment it is needed.
struct SkillVariables {
    using Field = FloatVariable SkillVariables::*;

    /// They hold their base values until a skill is attained.
    static SkillVariables& Get();
    /// Reads from a skill's data which value it changes and to what.
    static Field ReadChange(Archive& archive, float& newValue);

    void Properties(Archive& archive);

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
