#pragma once

#include "core/engine_names.h"

namespace corvane {

namespace engine {
class SpriteRenderer;
}

/// An empty place to build on. A burnt one is as good as any other.
class Plot : public Node {
public:
    Plot();

    void Initialise(int plotIndex, int plotGroupIndex, bool isBurnt);
    void SetBurnt();
    /// What a tap does.
    void ToggleBuildMenu();

    int PlotIndex = 0;
    int PlotGroupIndex = 0;
    bool IsBurnt = false;

private:
    engine::SpriteRenderer& spriteRenderer;
};

} // namespace corvane
