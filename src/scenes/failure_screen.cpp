/*
 * Builds a small program of its own, one dialog in one window, for a start that failed.
 * ShowStartFailure opens an application, fills its scene and runs it until the close button or a
 * timer ends it, while DescribeStartFailure composes the text. The saves are not opened here: the
 * code only looks whether copies exist beside the file.
 */
#include "scenes/failure_screen.h"

#include "core/text/localisation_manager.h"
#include "engine/platform/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game_ui/parts/menu_frame.h"
#include "game_ui/parts/widgets.h"
#include "run/saves/menu_database_interface.h"

namespace corvane {

namespace {

/// With nobody there to read it, the program still has to end.
constexpr float READING_SECONDS = 60;

class FailureDialog : public MenuFrame {
public:
    explicit FailureDialog(const std::string& message) : MenuFrame(Text("save.unusable.title"), Shape::Dialog)
    {
        AppendParagraph(Body(), "message", {}, message, Theme::BODY, engine::Align::Centre);
    }
};

} // namespace

std::string DescribeStartFailure(StartFailure failure, const std::string& reason, const std::filesystem::path& file)
{
    if (failure == StartFailure::Folder)
        return Text("start.folder", reason);
    if (failure == StartFailure::SecondCopy)
        return Text("start.secondCopy", reason);

    std::string message = Text("save.unusable", reason);
    bool isCopyKept = false;
    for (const auto& [key, copy] : {std::pair{"save.copy.start", MenuDatabaseInterface::StartCopy(file)},
                                    std::pair{"save.copy.migration", MenuDatabaseInterface::MigrationCopy(file)}}) {
        // With an error code the check does not throw: a copy that cannot be looked at counts as
        // absent and goes unnamed.
        std::error_code unknown;
        if (is_regular_file(copy, unknown)) {
            message += "\n\n" + Text(key, copy.string());
            isCopyKept = true;
        }
    }
    return message + "\n\n" + (isCopyKept ? Text("save.copy.goBack", file.filename().string()) : Text("save.afresh"));
}

void ShowStartFailure(StartFailure failure, const std::string& reason, const std::filesystem::path& file)
{
    // The optional lets the constructor run inside the try block while the application lives on
    // until the function returns.
    std::optional<engine::Application> application;
    try {
        application.emplace(engine::Application::Options{.title = "Corvane", .icon = "ui/loading_emblem"});
    } catch (const std::runtime_error&) {
        // Then the line on standard error is all that can be told.
        return;
    }
    Node& root = application->GetStage().Scene();
    root.Add<LocalisationManager>();
    auto& canvas = root.Add<engine::Canvas>();
    canvas.Add<engine::Image>(Theme::NIGHTFALL);

    auto& dialog = canvas.Add<FailureDialog>(DescribeStartFailure(failure, reason, file));
    // Button and timer share one action. It holds a reference to the local application, which
    // outlives the loop in Run.
    const Action close = [&application] { application->Close(); };
    dialog.GetCloseButton().onPress.Add(&root, close);
    root.After(READING_SECONDS, close);
    if (engine::Application::HasDisplay())
        application->Run();
}

} // namespace corvane
