#include "scenes/game_screen.h"

#include "core/flow/scene_loading_screen_controller.h"
#include "engine/ui/canvas.h"

namespace corvane {

void BuildGameScreen(Node& root)
{
    root.Add<engine::Canvas>().Add<SceneLoadingScreenController>().ConnectToSceneController();
}

} // namespace corvane
