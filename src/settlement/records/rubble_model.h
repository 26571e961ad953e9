#pragma once

#include "core/engine_names.h"

namespace corvane {

/// One rubble heap in a save slot, cleared or not.
struct RubbleModel {
    void Properties(Archive& archive);

    int id = 0;
    int amountOfClearingDone = 0;
    bool clearingStarted = false;
    bool canClear = false;
};

} // namespace corvane
