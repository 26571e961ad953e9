#include "run/game_initial_camera_location.h"

#include "core/camera/camera_location.h"
#include "core/camera/movement_controller.h"
#include "settlement/buildings/buildings_manager.h"
#include "settlement/workplaces/rubble.h"

namespace corvane {

void GameInitialCameraLocation::OnStart()
{
    Rect box = rect;
    for (const Rubble* heap : BuildingsManager::Instance()->rubbles)
        if (heap->FinishedClearing)
            box = box.Including(heap->GetArea());

    const auto [left, right, top, bottom] = padding;
    MovementController& camera = *MovementController::Instance();
    camera.SetCamZoom(SizeAround(box.Size() + Vec2(left + right, top + bottom) / 100.0f));
    camera.SetCamPosition(box.Centre() + Vec2(right - left, top - bottom) / 100.0f);
}

} // namespace corvane
