#include "scenes/menu_scene.h"

#include "core/flow/scene_loading_screen_controller.h"
#include "engine/ui/canvas.h"

namespace corvane {

void BuildMenuScene(Node& root)
{
    root.Add<engine::Canvas>().Add<SceneLoadingScreenController>().ConnectToSceneController();
}

} // namespace corvane
