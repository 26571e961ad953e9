#pragma once

#include "core/engine_names.h"
#include "engine/graphics/sprite.h"

#include <span>
#include <vector>

namespace corvane {

namespace engine {
class Camera;
}

/// The village at dusk behind the main menu, staged with the game's own sprites. It brings the scene's camera.
class TitleBackdrop : public Node {
public:
    /// Lengths are the screen's reference pixels from the middle of its bottom edge, y down.
    struct Piece {
        void Properties(Archive& archive);

        /// One for a still picture.
        std::vector<Sprite> frames;
        Vec2 at{};
        float scale = 1;
        /// A further scale across.
        float widen = 1;
        Colour tint;
        bool flip = false;
        bool additive = false;
        /// To the right, in a second. What leaves the screen comes back from the left.
        float drift = 0;
        /// Repeats it to the right.
        int copies = 1;
        float spacing = 0;
    };

    struct Staging {
        static const Staging& Get();
        void Properties(Archive& archive);

        /// The sky above the highest piece.
        Colour zenith;
        /// From the back to the front.
        std::vector<Piece> pieces;
    };

    TitleBackdrop();

private:
    void OnLateUpdate() override;
    void Place(const Piece& piece, int copy, int layer);
    Routine Drift(Node* picture, float speed);

    engine::Camera& camera;
};

} // namespace corvane
