#include "engine/platform/window.h"

#include "engine/graphics/atlas/sprite_library.h"
#include "engine/platform/screen.h"
#include "engine/system/files.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

#include <algorithm>
#endif

#include <algorithm>
#include <cstdlib>

#ifdef __SANITIZE_ADDRESS__
/// SDL talks to the desktop through D-Bus, which leaks a little when there is no desktop to answer.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libdbus";
}

/// The sanitizer of GCC 12 tells the bounds of the thread-locals of a library loaded while the game runs (the graphics
/// driver's) by a guess from where they lie, which misreads a block that the allocator happens to put 16 bytes past a
/// page, and then crashes while it looks for leaks. With the guess turned off the searches find no leak, as before.
extern "C" const char* __asan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "intercept_tls_get_addr=0";
}
#endif

namespace corvane::engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

constexpr glm::ivec2 SMALLEST_SIZE{180, 320};

template <class T>
T* Checked(T* made, std::string_view what)
{
    if (!made)
        throw std::runtime_error(fmt::format("{} cannot be opened: {}", what, SDL_GetError()));
    return made;
}

SDL_Window* Open(const std::string& title, glm::ivec2 size, bool offScreen)
{
    // The title bar needs room too.
    constexpr float SHARE_OF_DESKTOP = 0.92f;
    SDL_Rect desktop{};
    const bool isKnown = !offScreen && SDL_GetDisplayUsableBounds(0, &desktop) == 0;
    if (size == glm::ivec2())
        size = Screen::DEFAULT_SIZE;
    // A window larger than the desktop would stand partly off it, so it shrinks as a whole, keeping its shape.
    if (isKnown) {
        const glm::vec2 room = glm::vec2(desktop.w, desktop.h) * glm::vec2(1, SHARE_OF_DESKTOP);
        const glm::vec2 fit = room / glm::vec2(size);
        size = glm::max(glm::ivec2(glm::vec2(size) * std::min({fit.x, fit.y, 1.0f})), SMALLEST_SIZE);
    }
    // Hidden until the loop runs: a window that shows before it can answer would stand blank, and one that closes
    // at once, when the start cannot go on, would only flash.
    const Uint32 flags =
        SDL_WINDOW_OPENGL | (offScreen ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    return Checked(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags),
        "the window");
}

Pixel WithStraightAlpha(Pixel pixel)
{
    const Pixel alpha = pixel >> 24;
    const auto part = [&](int shift) { return std::min((pixel >> shift & 0xFF) * 255 / alpha, 255u) << shift; };
    return alpha == 0 ? 0 : alpha << 24 | part(16) | part(8) | part(0);
}

} // namespace

Window::Video::Video(bool offScreen)
{
    if (offScreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, DisplayDrivers().c_str(), SDL_HINT_DEFAULT);
    // The application's loop hears the signals that end a program itself, so that it saves before it ends.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Batched, the renderer's commands reach the graphics driver only on the driver's thread, even those that SDL gives
    // itself as it hears of the window's changes.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error("there is no display to open a window on; start the game from a graphical desktop");
}

std::string Window::DisplayDrivers()
{
    // Wayland is reached through a socket in the runtime folder, unless it is named by its whole path. Without either,
    // asking for it only gets its library to complain on standard error, ahead of the game's own word.
    const char* socket = std::getenv("WAYLAND_DISPLAY");
    const bool mayReachWayland =
        std::getenv("XDG_RUNTIME_DIR") || std::getenv("WAYLAND_SOCKET") || (socket && socket[0] == '/');
    return mayReachWayland ? "x11,wayland,KMSDRM" : "x11,KMSDRM";
}

Window::~Window()
{
#ifdef __SANITIZE_ADDRESS__
    // Once the graphics driver is unloaded, all that it kept would pass for a leak. This replaces the check at exit.
    __lsan_do_leak_check();
#endif
}

Window::Video::~Video()
{
    SDL_Quit();
}

Window::Window(const std::string& title, glm::ivec2 size, bool offScreen)
    : offScreen(offScreen),
      video(offScreen),
      window(Open(title, size, offScreen), &SDL_DestroyWindow),
      renderer(Checked(SDL_CreateRenderer(window.get(), -1, offScreen ? 0 : SDL_RENDERER_PRESENTVSYNC), "the renderer"),
               &SDL_DestroyRenderer),
      driver(window.get(), renderer.get()),
      painter(driver, Size().y > 1.5f * Screen::DEFAULT_SIZE.y ? 4096 : 2048)
{
    if (offScreen)
        return;
    // A window smaller than that is made larger at once, which the renderer hears of.
    const Driver::Pause paused(driver);
    SDL_SetWindowMinimumSize(window.get(), SMALLEST_SIZE.x, SMALLEST_SIZE.y);
}

void Window::Show()
{
    // The renderer hears that the window is shown.
    const Driver::Pause paused(driver);
    SDL_ShowWindow(window.get());
}

void Window::SetIcon(Sprite icon)
{
    if (!icon)
        return;
    constexpr float ICON_PIXELS = 128;
    const SpritePicture& picture = SpriteLibrary::Pick(icon.Entry().pictures, ICON_PIXELS / icon.ViewBox().Width());
    std::vector<Pixel> pixels = SpriteLibrary::ReadPixels(icon.Entry(), picture);
    std::ranges::transform(pixels, pixels.begin(), WithStraightAlpha);
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), picture.width, picture.height, 32,
                                                             picture.width * 4, SDL_PIXELFORMAT_ARGB8888),
                          &SDL_FreeSurface);
    SDL_SetWindowIcon(window.get(), surface.get());
}

Vec2 Window::Size() const
{
    // What the renderer draws on, asked of the window, for the renderer is at work on a thread of its own.
    glm::ivec2 size{};
    SDL_GetWindowSizeInPixels(window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

float Window::Density() const
{
    int points = 0;
    SDL_GetWindowSize(window.get(), &points, nullptr);
    return Size().x / static_cast<float>(std::max(points, 1));
}

void Window::Present()
{
    // The frame before is waited for, so that this one is finished while the next is worked out.
    const std::uint64_t shown = driver.Post([offScreen = offScreen](SDL_Renderer* on) {
        if (offScreen) {
            Pixel pixel = 0;
            const SDL_Rect corner{0, 0, 1, 1};
            SDL_RenderReadPixels(on, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof(pixel));
        }
        SDL_RenderPresent(on);
    });
    driver.WaitFor(std::exchange(lastShown, shown));
}

void Window::Finish()
{
    driver.WaitFor(lastShown);
}

void Window::SavePng(const std::filesystem::path& file)
{
    const glm::ivec2 size = Size();
    const Surface picture(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24),
                          &SDL_FreeSurface);
    const auto fail = [&](std::string_view why) {
        return FileError(fmt::format("{}: cannot be written: {}", file.string(), why));
    };
    if (!picture)
        throw fail(SDL_GetError());
    // SDL tells what went wrong on the thread that it went wrong on.
    driver.Call([&](SDL_Renderer* on) {
        SDL_RenderSetViewport(on, nullptr);
        if (SDL_RenderReadPixels(on, nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) != 0)
            throw fail(SDL_GetError());
    });
    if (IMG_SavePNG(picture.get(), file.c_str()) != 0)
        throw fail(SDL_GetError());
}

std::vector<Pixel> Window::ReadPixels()
{
    const glm::ivec2 size = Size();
    std::vector<Pixel> pixels(static_cast<std::size_t>(size.x * size.y));
    driver.Call([&](SDL_Renderer* on) {
        SDL_RenderSetViewport(on, nullptr);
        if (SDL_RenderReadPixels(on, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), size.x * 4) != 0)
            throw std::runtime_error(fmt::format("the picture cannot be read: {}", SDL_GetError()));
    });
    return pixels;
}

} // namespace corvane::engine
