#pragma once

#include "engine/graphics/atlas/sprite_entry.h"
#include "engine/math/rect.h"
#include "engine/scene/stage.h"

#include <filesystem>
#include <functional>
#include <string>

union SDL_Event;

namespace corvane::engine {

class Window;
class WorldRenderer;

/// The window, and the loop that feeds the stage with input and time and draws it.
class Application {
public:
    struct Options {
        std::string title;
        /// The name of a sprite.
        std::string icon;
        /// In window pixels; zero picks 540 by 960, or less on a small desktop.
        glm::ivec2 size{};
        /// Opens no window. The renderer is then made off screen, when something is first drawn.
        bool headless = false;
    };

    /// Throws std::runtime_error with one plain line when there is no display or an asset is missing.
    explicit Application(const Options& options);
    ~Application();

    /// Whether a window is open where somebody could see it.
    static bool HasDisplay();

    Stage& GetStage() { return stage; }

    /// Runs frames at the target rate until the game is left: by closing the window, or when the process is told to
    /// end (SIGTERM, SIGINT or SIGHUP). Out of focus no frames run and the process sleeps.
    void Run();
    /// Loses focus, which saves, and asks `mayLeave`. Returns whether the game ends; if not, focus comes back.
    /// `canStay` is false where nobody could answer: a signal, or the end of a script.
    bool Leave(bool canStay);
    /// Ends Run after this frame.
    void Close() { isClosing = true; }
    /// One frame without drawing: input, the canvas's pointers, then the stage. Nothing while out of focus.
    void Step(float realStep);
    /// Draws the world and the canvas, and shows them once they are drawn; returns once the frame before is shown.
    void Draw();
    /// How many batches the last picture took.
    int BatchCount() const;
    /// Draws, and writes the picture as a PNG. Throws FileError.
    void SaveScreenshot(const std::filesystem::path& file);
    /// Draws, and returns the window's pixels row by row.
    std::vector<Pixel> ReadScreen();
    /// Plainly, every frame is drawn afresh and every picture as a whole quad: the same, more slowly.
    void SetDrawsPlainly(bool plainly);
    /// Whether the last picture was drawn over the scenery kept from before.
    bool KeptScenery() const;
    /// Whether the last frame laid the widgets from a picture of them.
    bool KeptWidgets() const;
    /// As the window would: losing focus also cancels every touch.
    void SetFocus(bool focused);

    /// Asked on the way out, once focus is lost. Where the player can stay, false keeps the window open. None lets
    /// every way out end the game.
    std::function<bool(bool canStay)> mayLeave;

    /// Between window pixels and screen positions, which differ by the side bars.
    Vec2 WindowToScreen(Vec2 pixel) const { return pixel - viewport.min; }
    Vec2 ScreenToWindow(Vec2 pixel) const { return pixel + viewport.min; }

private:
    Window& OpenWindow();
    void FitScreen();
    /// Returns whether the window may need drawing again.
    bool HandleEvents();
    void FeedInput(const SDL_Event& event) const;
    void Paint();

    Options options;
    std::unique_ptr<Window> window;
    std::unique_ptr<WorldRenderer> worldRenderer;
    /// The screen's place in the window.
    Rect viewport;
    Stage stage;
    bool isClosing = false;
};

} // namespace corvane::engine
