#pragma once

#include "core/goods/resource.h"
#include "game_ui/parts/widgets.h"

namespace corvane {

class LerpedSlider;

/// One resource in the resource menu: a bar of its stock, and its capacity in figures.
class ResourceSectionController : public Stack {
public:
    ResourceSectionController(Resource resource, Colour barColour);

    /// Without `forceSet` the bar glides.
    void SetResourceCount(float amount, int maxAmount, bool forceSet);

protected:
    /// After the resource's name, for what else there is to say of it.
    Stack* remarks = nullptr;

private:
    Label* resourceCountText = nullptr;
    LerpedSlider* resourceSlider = nullptr;
};

} // namespace corvane
