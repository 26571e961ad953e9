#include "scenes/failure_screen.h"

#include "core/text/localisation_manager.h"
#include "engine/platform/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game_ui/parts/menu_frame.h"
#include "game_ui/parts/widgets.h"

namespace corvane {

namespace {

/// With nobody there to read it, the program still has to end.
constexpr float READING_SECONDS = 20;

class FailureDialog : public MenuFrame {
public:
    explicit FailureDialog(const std::string& reason) : MenuFrame(Text("save.unusable.title"), Shape::Dialog)
    {
        AppendParagraph(Body(), "message", {}, Text("save.unusable", reason), Theme::BODY, engine::Align::Centre);
    }
};

} // namespace

void ShowSavesFailure(const std::string& reason)
{
    engine::Application application({.title = "Corvane", .icon = "ui/loading_emblem"});
    Node& root = application.GetStage().Scene();
    root.Add<LocalisationManager>();
    auto& canvas = root.Add<engine::Canvas>();
    canvas.Add<engine::Image>(Theme::NIGHTFALL);

    auto& dialog = canvas.Add<FailureDialog>(reason);
    const Action close = [&application] { application.Close(); };
    dialog.GetCloseButton().onPress.Add(&root, close);
    root.After(READING_SECONDS, close);
    if (engine::Application::HasDisplay())
        application.Run();
}

} // namespace corvane
