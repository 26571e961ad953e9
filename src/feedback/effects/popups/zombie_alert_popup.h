#pragma once

#include "core/engine_names.h"

namespace corvane {

namespace engine {
class SpriteRenderer;
}

/// The exclamation mark that springs up over a zombie that has noticed the settlement. It is the zombie's child.
class ZombieAlertPopup : public Node {
public:
    /// Both run over seconds. The marker lasts until the last key of `opacity`.
    struct Style {
        void Properties(Archive& archive);

        Curve size;
        Curve opacity;
    };

    /// `height` is in world units above the zombie's feet.
    ZombieAlertPopup(const Style& style, float height);

    void DestroyPopup() { Destroy(); }

private:
    void OnLateUpdate() override;

    const Style& style;
    engine::SpriteRenderer& mark;
    float age = 0;
};

} // namespace corvane
