#pragma once

#include "core/goods/resource.h"
#include "feedback/effects/popups/floating_popup.h"

namespace corvane {

namespace engine {
class SpriteRenderer;
}

/// A gain or a cost that floats up: the amount, and the resource's icon after it.
class ResourcePopup : public FloatingPopup {
public:
    explicit ResourcePopup(const Style& style);

    /// In world units at the close view.
    static float LineHeight(const Style& style);

    void Initialise(int value, Resource resourceType, bool useRandomXPos);
    void SetValue(int value, Resource resourceType);
    Sprite GetIcon() const;

private:
    void SetOpacity(float opacity) override;

    engine::SpriteRenderer& icon;
};

} // namespace corvane
