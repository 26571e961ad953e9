#pragma once

#include "feedback/effects/popups/floating_popup.h"

namespace corvane {

/// A signed number that floats up: damage dealt, or work done.
class ValuePopup : public FloatingPopup {
public:
    explicit ValuePopup(const Style& style) : FloatingPopup(style) { ShiftAtRandom(); }

    void SetValue(int value) { ShowNumber(value); }
};

} // namespace corvane
