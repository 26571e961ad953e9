#pragma once

#include "core/engine_names.h"

namespace corvane {

/// Chooses the quality level on a machine's first game, by its frame rate, and applies the stored choice ever after.
class PerformanceTracker : public Node {
public:
    Routine CalculateAverageFPS();
    void SetToQualityLevel() const;

    /// -1 until it is known.
    int QualityLevel = -1;

private:
    void OnStart() override;
};

} // namespace corvane
