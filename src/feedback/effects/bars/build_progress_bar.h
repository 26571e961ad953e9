#pragma once

#include "feedback/effects/bars/stepped_progress_bar.h"

namespace corvane {

/// The bar over a construction site.
class BuildProgressBar : public SteppedProgressBar {
public:
    explicit BuildProgressBar(const Style& style) : SteppedProgressBar(style) {}

    /// For 0 milliseconds it stays unseen.
    void InitialiseSlider(int milliseconds, int divisions, int initialTimeThroughSlider)
    {
        if (milliseconds != 0)
            Begin(milliseconds, divisions, initialTimeThroughSlider);
    }
};

} // namespace corvane
