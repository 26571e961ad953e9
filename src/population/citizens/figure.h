#pragma once

#include "core/engine_names.h"

#include <optional>
#include <string>

namespace corvane {

namespace engine {
class SpriteRenderer;
}

/// The drawn person. It watches how it is moved through the world: on the move it plays its gait and faces where it
/// goes, at rest it plays its pose. Nothing in the rules depends on it.
class Figure : public Node {
public:
    /// `drawing` holds the animations, such as "figures/farmer". Each has "idle" and "walk".
    explicit Figure(std::string_view drawing);

    /// The animation at rest; "idle" at first.
    void SetPose(std::string_view animation) { pose = animation; }
    /// The animation on the move; "walk" at first.
    void SetGait(std::string_view animation) { gait = animation; }
    /// Plays an animation once from its start, such as one blow, and then goes back to the pose or gait.
    void PlayOnce(std::string_view animation);
    void Face(Vec2 worldPoint);
    bool IsFacingLeft() const;
    /// Someone indoors fades from sight.
    void SetIndoors(bool indoors) { isIndoors = indoors; }

    /// For its layer, sort offset and tint.
    engine::SpriteRenderer& picture;

private:
    void OnLateUpdate() override;
    void FollowMovement();
    void Fade();
    void Animate();

    std::string drawing;
    std::string pose = "idle";
    std::string gait = "walk";
    /// The loop that the picture plays; empty during a PlayOnce.
    std::string playing;
    double singlePlayEndsAt = 0;
    std::optional<Vec2> lastPosition;
    bool isMoving = false;
    bool isIndoors = false;
};

} // namespace corvane
