/*
 * Starts the program at its main menu before each test, with the static start info cleared and the
 * menu database pointed at the test's own folder. The helpers find nodes by the end of their path
 * and press buttons through the touch handlers.
 */
#pragma once

#include "core/flow/game_start_info.h"
#include "core/flow/scene_controller.h"
#include "core/touch/touch_button.h"
#include "engine/ui/label.h"
#include "run/saves/menu_database_interface.h"
#include "scenes/game.h"
#include "support/stage_test.h"

namespace corvane::test {

/// The program as it starts, with three empty slots and the main menu ready to be pressed.
class MenuSceneTest : public StageTest {
protected:
    MenuSceneTest()
    {
        // Statics outlive a test, so a value left by one would otherwise leak into the next.
        GameStartInfo::WORKSHOP_PLOT_INDEX.reset();
        GameStartInfo::JUST_COMPLETED_TUTORIAL = false;
        MenuDatabaseInterface::Configure(dataFolder.path / "corvane.db");
        AddLastingServices(stage, engine::AudioOutput::Silent);
        OpenMenu();
    }

    void OpenMenu()
    {
        SceneController::Instance()->OpenFirstScene();
        RunFor(1);
    }

    /// By the end of its path.
    template <class T>
    T& Find(std::string_view path)
    {
        // Overwritten on each match, so the last node visited wins when several paths share the
        // ending.
        T* found = nullptr;
        Scene().ForEach<T>([&](T& node) {
            if (!node.name.empty() && node.Path().ends_with(path))
                found = &node;
        });
        if (!found)
            throw std::runtime_error(fmt::format("there is no {}", path));
        return *found;
    }

    static void Press(TouchButton& button)
    {
        if (!button.IsActive())
            return;
        button.OnBeginTouch();
        button.OnEndTouch();
    }

    void Press(std::string_view path) { Press(Find<TouchButton>(path)); }
    // A missing node throws, so false means it exists but is inactive.
    bool IsShown(std::string_view path) { return Find<Node>(path).IsActive(); }
    std::string TextOf(std::string_view path) { return Find<engine::Label>(path).GetText(); }
};

} // namespace corvane::test
