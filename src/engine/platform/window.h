#pragma once

#include "engine/graphics/rendering/painter.h"

#include <filesystem>

struct SDL_Window;

namespace corvane::engine {

/// A window and its renderer, on the desktop or off screen.
class Window {
public:
    /// A size of zero picks the default, or less on a small desktop. Throws std::runtime_error.
    Window(const std::string& title, glm::ivec2 size, bool offScreen);
    ~Window();

    /// A window opens hidden, so that it appears only once there is a loop to draw it and hear it.
    void Show();
    void SetIcon(Sprite icon);
    /// In pixels.
    Vec2 Size() const;
    /// Pixels to the points that the mouse is reported in: more than 1 on a dense screen.
    float Density() const;
    Painter& GetPainter() { return painter; }
    Driver& GetDriver() { return driver; }
    /// Shows what was drawn once it is drawn, and returns once the frame before is shown (off screen: drawn whole), so
    /// that this one is finished while the next is worked out.
    void Present();
    /// Returns once all that was drawn is shown.
    void Finish();
    /// What was drawn and not yet presented. Throws FileError.
    void SavePng(const std::filesystem::path& file);
    /// What was drawn and not yet presented, row by row.
    std::vector<Pixel> ReadPixels();

    /// The kinds of display that a window is looked for on, in order, as the environment allows.
    static std::string DisplayDrivers();

private:
    struct Video {
        explicit Video(bool offScreen);
        ~Video();
    };

    bool offScreen;
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
    Driver driver;
    /// The driver's job that shows the last frame.
    std::uint64_t lastShown = 0;
    Painter painter;
};

} // namespace corvane::engine
