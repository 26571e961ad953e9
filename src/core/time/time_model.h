#pragma once

#include "core/engine_names.h"

namespace corvane {

/// The clock in a save slot.
struct TimeModel {
    void Properties(Archive& archive);
    void Save();
    /// Calls none of the clock's hourly, day or night listeners.
    void Load() const;

    int day = 0;
    int hour = 0;
    float timePassedThisHour = 0;
};

} // namespace corvane
