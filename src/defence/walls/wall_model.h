#pragma once

#include "core/engine_names.h"

namespace corvane {

/// One built wall section in a save slot. The record of the buildings fills and loads it.
struct WallModel {
    void Properties(Archive& archive);

    int id = 0;
    int currentHealth = 0;
    int level = 0;
    int knifeFighterTarget = 0;
};

} // namespace corvane
