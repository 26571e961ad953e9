#pragma once

#include "core/engine_names.h"

namespace corvane {

/// An old tin, half buried at the edge of the forest, for the player who looks closely and taps it.
class HiddenFind : public Node {
public:
    HiddenFind();

    Event<> found;
};

} // namespace corvane
