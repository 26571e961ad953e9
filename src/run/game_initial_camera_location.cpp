/*
 * Widens a fixed rectangle to take in each cleared heap of rubble, then fits the camera's zoom and
 * position to the result.
 */
#include "run/game_initial_camera_location.h"

#include "core/camera/camera_location.h"
#include "core/camera/movement_controller.h"
#include "settlement/buildings/buildings_manager.h"
#include "settlement/workplaces/rubble.h"
#include "world/map/map_data.h"

namespace corvane {

void GameInitialCameraLocation::OnStart()
{
    Rect box = rect;
    for (const RubbleData& heap : MapData::Get().rubbles)
        if (BuildingsManager::Instance()->GetRubbleFromID(heap.id)->FinishedClearing)
            box = box.Including(Rect::Around(heap.position, heap.footprint));

    const auto [left, right, top, bottom] = padding;
    MovementController& camera = *MovementController::Instance();
    // Padding counts in hundredths: 150 on the left and 50 on the right widen the view by 2 units.
    camera.SetCamZoom(SizeAround(box.Size() + Vec2(left + right, top + bottom) / 100.0f));
    camera.SetCamPosition(box.Centre() + Vec2(right - left, top - bottom) / 100.0f);
}

} // namespace corvane
