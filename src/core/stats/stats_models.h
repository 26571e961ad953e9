#pragma once

#include "core/stats/stats_manager.h"

#include <string>

namespace corvane {

/// A value for each entry of STATISTICS.
using StatValues = std::array<int, STATISTICS.size()>;

/// This run's statistics in a save slot.
struct CurrentStatsModel {
    void Properties(Archive& archive);
    void Save();
    void Load() const;
    int ValueOf(Stat StatsManager::*stat) const;

    StatValues values{};
};

/// The best values over all runs: one record, shared by the slots.
struct BestValuesModel {
    static constexpr const char* CLASS = "BestValuesModel";
    static constexpr const char* KEY = "bestValueSave";

    void Properties(Archive& archive);
    void Save();
    void Load() const;

    std::string bestValuesSaveName = KEY;
    StatValues values{};
};

} // namespace corvane
