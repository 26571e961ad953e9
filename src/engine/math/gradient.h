#pragma once

#include "engine/math/colour.h"

#include <vector>

namespace corvane::engine {

/// A colour that changes in straight lines from key to key, and holds beyond the first and the last.
struct Gradient {
    struct Key {
        float time = 0;
        Colour colour;
    };

    Colour Evaluate(float time) const;

    /// In order of time.
    std::vector<Key> keys;
};

} // namespace corvane::engine
