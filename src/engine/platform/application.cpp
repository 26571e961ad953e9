/*
 * Runs the game's loop: it hears events, steps the stage by the time that has passed, draws, and
 * waits for the next frame. Focus steers all of this, as input and steps only get through while
 * the stage has it, and without it the loop sleeps until something happens. The window is opened
 * at once or, when headless, by the first thing that needs to draw. Showing a frame, saving it and
 * reading it back all go through the same painting. Closing the window and ending signals both
 * lead through Leave, which takes focus away before asking whether the game may end.
 */
#include "engine/platform/application.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/rendering/world_renderer.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/ui/canvas.h"

#include <SDL.h>

#include <array>
#include <chrono>
#include <csignal>
#include <map>
#include <optional>
#include <thread>

namespace corvane::engine {

namespace {

using Clock = std::chrono::steady_clock;

constexpr float WIDEST_SHAPE = 3 / 4.0f;
/// No finger has this number.
constexpr int MOUSE = -1;
/// SDL only notices a signal between waits.
constexpr int ASLEEP_MILLISECONDS = 250;

void FeedKey(SDL_Keycode code)
{
    static const std::map<SDL_Keycode, Key> KEYS = {
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},
        {SDLK_ESCAPE, Key::Escape},       {SDLK_SPACE, Key::Space},  {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},        {SDLK_DOWN, Key::Down}};
    // Looked up first because some of these codes, such as Backspace and Escape, are below 0x80
    // themselves and would otherwise pass as characters.
    if (const auto key = KEYS.find(code); key != KEYS.end())
        Input::FeedKey(key->second);
    else if (code < 0x80)
        Input::FeedKey(static_cast<char>(code));
}

constexpr std::array ENDING_SIGNALS = {SIGTERM, SIGINT, SIGHUP};

// A signal handler can interrupt the program anywhere, and this is a type it may write to.
volatile std::sig_atomic_t isToldToEnd = 0;

extern "C" void NoteEndingSignal(int)
{
    isToldToEnd = 1;
}

/// While it lives, the signals that end a program only ask the loop to end, so that it can save first.
class EndingSignals {
public:
    EndingSignals()
    {
        // A signal noted during an earlier run must not end this one.
        isToldToEnd = 0;
        for (std::size_t i = 0; i < ENDING_SIGNALS.size(); ++i)
            before[i] = std::signal(ENDING_SIGNALS[i], NoteEndingSignal);
    }
    // A copy would put the old handlers back a second time, perhaps too early.
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;
    ~EndingSignals()
    {
        for (std::size_t i = 0; i < ENDING_SIGNALS.size(); ++i)
            std::signal(ENDING_SIGNALS[i], before[i]);
    }

private:
    std::array<void (*)(int), ENDING_SIGNALS.size()> before{};
};

} // namespace

Application::Application(const Options& options) : options(options), worldRenderer(std::make_unique<WorldRenderer>())
{
    Input::Reset();
    // The default goes into the member, since the parameter of the same name is constant. With a
    // window, a zero size is passed on for Window to settle.
    if (options.size == glm::ivec2() && options.headless)
        this->options.size = Screen::DEFAULT_SIZE;
    if (!options.headless)
        OpenWindow().SetIcon(Sprite::Named(options.icon));
    FitScreen();
}

Application::~Application() = default;

bool Application::HasDisplay()
{
    // SDL gives null here while no video driver is running.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen";
}

Window& Application::OpenWindow()
{
    if (!window)
        window = std::make_unique<Window>(options.title, options.size, options.headless);
    return *window;
}

void Application::FitScreen()
{
    const Vec2 size = window ? window->Size() : Vec2(options.size);
    // A window of 1920 by 1080 gets a screen 810 wide between bars of 555. One of 540 by 960 is
    // narrow enough to be filled.
    const float width = std::min(size.x, std::ceil(size.y * WIDEST_SHAPE));
    const float bar = std::floor((size.x - width) / 2);
    viewport = {{bar, 0}, {bar + width, size.y}};
    Screen::SetSize(viewport.Size());
}

void Application::Run()
{
    // Lives as long as the loop, so every way out of Run puts the earlier handlers back.
    const EndingSignals signals;
    if (window)
        window->Show();
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    while (!isClosing) {
        if (isToldToEnd) {
            // The answer doesn't matter: without the choice to stay, Leave always returns true.
            Leave(false);
            return;
        }
        // Noted before the events are handled, because they may bring focus back within this very
        // frame.
        const bool wasAsleep = !stage.HasFocus();
        bool anythingHappened = false;
        {
            // The last frame is shown before the game sleeps on.
            if (wasAsleep && window)
                window->Finish();
            // SDL changes the renderer as it hears of the window's changes, which the driver's work must not meet.
            std::optional<Driver::Pause> paused;
            if (window)
                paused.emplace(window->GetDriver());
            if (wasAsleep)
                SDL_WaitEventTimeout(nullptr, ASLEEP_MILLISECONDS);
            anythingHappened = HandleEvents();
        }
        const Clock::time_point now = Clock::now();
        const std::chrono::duration<float> step = now - std::exchange(lastFrame, now);
        FitScreen();
        // The first frame after sleeping takes no time; otherwise the game would leap ahead by as
        // long as it slept.
        Step(wasAsleep ? 0 : step.count());
        // Out of focus it is only drawn again when it may have been uncovered or resized.
        if (stage.HasFocus() || anythingHappened)
            Draw();
        if (Input::IsKeyboardWanted() != static_cast<bool>(SDL_IsTextInputActive()))
            Input::IsKeyboardWanted() ? SDL_StartTextInput() : SDL_StopTextInput();

        // Counting on from the planned time rather than from now keeps small delays from adding
        // up. After a long one, the plan starts again from now, so missed frames aren't made up in
        // a rush.
        nextFrame = std::max(nextFrame + Clock::duration(std::chrono::seconds(1)) / Screen::TargetFrameRate(), now);
        std::this_thread::sleep_until(nextFrame);
    }
}

bool Application::HandleEvents()
{
    bool windowChanged = false;
    // Stops once the game is closing; the events still waiting are left alone.
    for (SDL_Event event; !isClosing && SDL_PollEvent(&event);) {
        windowChanged |= event.type == SDL_WINDOWEVENT;
        if (event.type == SDL_QUIT)
            isClosing = Leave(true);
        else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            SetFocus(false);
        else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            SetFocus(true);
        else if (stage.HasFocus())
            FeedInput(event);
    }
    return windowChanged;
}

// Brings mouse and touch positions to the same screen pixels. The mouse comes in window units,
// which the density turns into pixels, and a finger as a share of the window's size.
void Application::FeedInput(const SDL_Event& event) const
{
    const auto mouse = [this](int x, int y) { return WindowToScreen(Vec2(x, y) * window->Density()); };
    const auto finger = [&] { return WindowToScreen(Vec2(event.tfinger.x, event.tfinger.y) * window->Size()); };
    // Cuts SDL's 64-bit number down to an int that is never negative, so no finger can be taken
    // for the mouse.
    const auto fingerId = [&] { return static_cast<int>(event.tfinger.fingerId & std::numeric_limits<int>::max()); };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::FeedPress(MOUSE, mouse(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::FeedRelease(MOUSE);
        break;
    case SDL_MOUSEMOTION:
        return Input::FeedMove(MOUSE, mouse(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
        return Input::FeedWheel(event.wheel.preciseY, mouse(event.wheel.mouseX, event.wheel.mouseY));
    case SDL_FINGERDOWN:
        return Input::FeedPress(fingerId(), finger());
    case SDL_FINGERMOTION:
        return Input::FeedMove(fingerId(), finger());
    case SDL_FINGERUP:
        return Input::FeedRelease(fingerId());
    case SDL_TEXTINPUT:
        return Input::FeedText(event.text.text);
    case SDL_KEYDOWN:
        return FeedKey(event.key.keysym.sym);
    default:
        break;
    }
}

void Application::Step(float realStep)
{
    // Stops before BeginFrame, so neither input nor the canvas moves on while the stage stands
    // still.
    if (!stage.HasFocus())
        return;
    Input::BeginFrame();
    if (Canvas* canvas = Canvas::Main())
        canvas->RoutePointers();
    stage.RunFrame(realStep);
}

void Application::Paint()
{
    // Asking through OpenWindow makes the renderer here if a headless run has none yet.
    Painter& painter = OpenWindow().GetPainter();
    const Camera* camera = Camera::Main();
    // Without a camera the frame is still cleared, to black, and the canvas is still drawn.
    painter.BeginFrame(viewport, camera ? camera->background : Colour::Hex(0x000000));
    Canvas* canvas = Canvas::Main();
    if (camera) {
        // Nothing of the world is drawn where an opaque bar will cover it.
        if (canvas && worldRenderer->keepsScenery)
            painter.SetClip(canvas->UncoveredBand());
        worldRenderer->Draw(painter, *camera);
        // The clip was meant for the world alone and would cut off the widgets outside the band.
        painter.SetClip(std::nullopt);
    }
    // The widgets seldom change from one frame to the next: from a picture they cost one copy where they lie. When the
    // frame is drawn plainly, as the one that kept pictures are held to, they too are drawn afresh.
    if (canvas && worldRenderer->keepsScenery)
        painter.DrawKeptOverlay([&] { canvas->Paint(painter); });
    else if (canvas)
        canvas->Paint(painter);
    painter.EndFrame();
}

void Application::Draw()
{
    Paint();
    // Paint has opened the window by now, so it can be used without a test, as in the other
    // methods that paint first.
    window->Present();
}

int Application::BatchCount() const
{
    return window ? window->GetPainter().BatchCount() : 0;
}

void Application::SaveScreenshot(const std::filesystem::path& file)
{
    Paint();
    window->SavePng(file);
}

bool Application::Leave(bool canStay)
{
    // The game may be left while out of focus already. If it stays open, it goes back to that
    // state rather than gaining focus.
    const bool hadFocus = stage.HasFocus();
    SetFocus(false);
    // `mayLeave` comes before `canStay` in the test so that it is called even when its answer
    // can't keep the game open.
    if (!mayLeave || mayLeave(canStay) || !canStay)
        return true;
    SetFocus(hadFocus);
    return false;
}

std::vector<Pixel> Application::ReadScreen()
{
    Paint();
    return window->ReadPixels();
}

void Application::SetDrawsPlainly(bool plainly)
{
    // Both shortcuts switch together: keeping scenery and widgets from earlier frames, and
    // trimming pictures.
    worldRenderer->keepsScenery = !plainly;
    OpenWindow().GetPainter().isTrimming = !plainly;
}

bool Application::KeptScenery() const
{
    return worldRenderer->DrewOverKeptScenery();
}

bool Application::KeptWidgets() const
{
    return window && window->GetPainter().LaidKeptOverlay();
}

void Application::SetFocus(bool focused)
{
    if (!focused) {
        // Touches and pointers are dropped while the stage still has focus. Their releases would
        // not arrive later, as events are not fed without focus.
        Input::CancelTouches();
        if (Canvas* canvas = Canvas::Main())
            canvas->CancelPointers();
    }
    stage.SetFocus(focused);
}

} // namespace corvane::engine
