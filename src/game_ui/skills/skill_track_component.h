#pragma once

#include "game_ui/parts/widgets.h"

namespace corvane {

/// The line that leads to a skill from the one it needs. It is lit once the skill is held.
class SkillTrackComponent : public Image {
public:
    /// Straight across, or down and then across.
    enum class TrackComponent { horizontal, branch, none };

    explicit SkillTrackComponent(TrackComponent trackComponent) : trackComponent(trackComponent) {}

    void Activate() { SetActivated(true); }
    void Deactivate() { SetActivated(false); }
    void SetActivated(bool isActivated);
    void UpdateSprite();

    TrackComponent trackComponent;
    bool activated = false;

private:
    void OnStart() override { UpdateSprite(); }
};

} // namespace corvane
