/*
 * Reads the enlargement from the effects data by the main camera's size, or gives 1 without a
 * camera.
 */
#include "feedback/effects/overlay.h"

#include "engine/graphics/camera.h"
#include "feedback/effects/effects_data.h"

namespace corvane::Overlay {

float Scale()
{
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? EffectsData::Get().scaleByCameraSize.Evaluate(camera->size) : 1;
}

float LargestScale()
{
    // Relies on the curve's last key being its highest.
    return EffectsData::Get().scaleByCameraSize.Keys().back().value;
}

} // namespace corvane::Overlay
