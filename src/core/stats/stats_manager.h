#pragma once

#include "core/singleton.h"
#include "core/stats/stat.h"

#include <array>

namespace corvane {

/// The statistics of the game scene. The rules raise them; four of them feed leaderboards and achievements.
class StatsManager : public Singleton<StatsManager> {
public:
    StatsManager();

    Stat DaysSurvived;
    Stat ZombiesKilled;
    Stat BulletsFired;
    Stat RifleShots;
    Stat KnifeHits;
    Stat ItemsCrafted;
    Stat WallDamage;
    Stat WallRepairs;
    Stat WallsDestroyed;
    Stat Births;
    Stat Immigrants;
    Stat Emigrants;
    Stat Deaths;
    Stat ToolsRecovered;
    Stat BuildingsConstructed;
    Stat BuildingsUpgraded;
    Stat BuildingsDemolished;
    Stat TreesChopped;
    Stat FarmsCultivated;
    Stat AreasScavenged;
    Stat AnimalsHunted;
    Stat BulletsMade;

private:
    void OnStart() override;
};

struct StatEntry {
    /// Stored with "current" or "best" before it.
    const char* name;
    Stat StatsManager::*stat;
    /// Whether a slot keeps its run value, and so whether the player is shown it.
    bool isKeptPerRun = true;
};

/// Every statistic, in the order of the records and of the statistics menu.
inline constexpr std::array<StatEntry, 22> STATISTICS = {{
    {"DaysSurvived", &StatsManager::DaysSurvived},
    {"ZombiesKilled", &StatsManager::ZombiesKilled},
    {"BulletsFired", &StatsManager::BulletsFired, false},
    {"RifleShots", &StatsManager::RifleShots},
    {"KnifeHits", &StatsManager::KnifeHits},
    {"ItemsCrafted", &StatsManager::ItemsCrafted},
    {"WallDamage", &StatsManager::WallDamage},
    {"WallRepairs", &StatsManager::WallRepairs},
    {"WallsDestroyed", &StatsManager::WallsDestroyed},
    {"Births", &StatsManager::Births},
    {"Immigrants", &StatsManager::Immigrants},
    {"Emigrants", &StatsManager::Emigrants},
    {"Deaths", &StatsManager::Deaths},
    {"ToolsRecovered", &StatsManager::ToolsRecovered},
    {"BuildingsConstructed", &StatsManager::BuildingsConstructed},
    {"BuildingsUpgraded", &StatsManager::BuildingsUpgraded},
    {"BuildingsDemolished", &StatsManager::BuildingsDemolished},
    {"TreesChopped", &StatsManager::TreesChopped},
    {"FarmsCultivated", &StatsManager::FarmsCultivated},
    {"AreasScavenged", &StatsManager::AreasScavenged},
    {"AnimalsHunted", &StatsManager::AnimalsHunted},
    {"BulletsMade", &StatsManager::BulletsMade},
}};

} // namespace corvane
