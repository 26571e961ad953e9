#pragma once

#include "core/engine_names.h"
#include "engine/platform/screen.h"
#include "engine/ui/widget.h"

namespace corvane {

/// Keeps what is below it clear of a display's notch and rounded corners. It is fitted once, as it is made.
class SafeAreaFitter : public engine::Widget {
public:
    /// `safeArea` is in screen pixels.
    explicit SafeAreaFitter(const Rect& safeArea = engine::Screen::SafeArea());
};

} // namespace corvane
