#pragma once

namespace corvane {

/// One value of the game that skills overwrite.
struct FloatVariable {
    float Value = 0;
};

} // namespace corvane
