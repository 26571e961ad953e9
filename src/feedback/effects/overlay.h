#pragma once

#include "core/constants/layers.h"

/// What bars, markers and popups share: they float above the world, and night does not darken them.
namespace corvane::Overlay {

// Pictures and letters come from different textures. A layer for each keeps any number of them in a few batches.
inline constexpr int BAR_LAYER = Layer::ENVIRONMENT + 5;
inline constexpr int ICON_LAYER = Layer::ENVIRONMENT + 6;
inline constexpr int TEXT_LAYER = Layer::ENVIRONMENT + 7;

/// How much they are enlarged for the camera's present size.
float Scale();
float LargestScale();

} // namespace corvane::Overlay
