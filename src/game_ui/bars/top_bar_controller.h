#pragma once

#include "core/singleton.h"
#include "game_ui/bars/top_bar_view.h"

namespace corvane {

/// Feeds the top bar from the clock, the run's speed and the inventory.
class TopBarController : public Singleton<TopBarController, TopBarView> {
public:
    void OnNewSpeed(float timeScale, bool isLoading);
    void RefreshResources();
    // Both fades run in real time, and each ends the other.
    void FadeInSpeedLabel();
    void FadeOutSpeedLabel();

private:
    void OnStart() override;
    void FadeSpeedLabel(const Curve& curve);

    /// From the start of a fade-out until the next fade-in. The label begins as if it had faded out.
    bool speedLabelFadingOut = true;
};

} // namespace corvane
