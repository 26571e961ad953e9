#include "scenes/tutorial_scene.h"

#include "core/flow/scene_loading_screen_controller.h"
#include "engine/ui/canvas.h"

namespace corvane {

void BuildTutorialScene(Node& root)
{
    root.Add<engine::Canvas>().Add<SceneLoadingScreenController>().ConnectToSceneController();
}

} // namespace corvane
