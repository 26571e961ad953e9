#pragma once

#include "core/engine_names.h"
#include "engine/ui/widget.h"

namespace corvane {

/// A widget whose `position` was chosen for the reference screen. As it starts, it moves further up or down on a
/// taller screen and less far on a wider one.
class CanvasPositionOffset : public engine::Widget {
private:
    void OnStart() override;
};

} // namespace corvane
