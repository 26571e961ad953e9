#include "engine/graphics/driver/driver.h"

#include <SDL.h>
#include <pthread.h>

#include <stdexcept>
#include <string>

namespace corvane::engine {

void TextureRelease::operator()(SDL_Texture* texture) const
{
    driver->Post([texture](SDL_Renderer*) { SDL_DestroyTexture(texture); });
}

Driver::Pause::Pause(Driver& driver) : driver(driver)
{
    std::unique_lock lock(driver.mutex);
    driver.isPauseAsked = true;
    driver.isAsked.notify_one();
    // Were the work to end on a picture, the pause would never come.
    const auto isStuck = [&] { return driver.done == driver.posted && !driver.isOnScreen; };
    driver.isDone.wait(lock, [&] { return driver.isPaused || isStuck(); });
    if (!driver.isPaused) {
        driver.isPauseAsked = false;
        throw std::logic_error("the driver cannot pause while it draws on a picture");
    }
    SDL_Rect was{};
    SDL_RenderGetViewport(driver.renderer, &was);
    viewport = {was.x, was.y, was.w, was.h};
}

Driver::Pause::~Pause()
{
    // SDL sets the viewport to the whole window as it hears that the window's size has changed, but the rest of the
    // frame under way was gathered for the one before. The next frame sets its own. With the renderer's commands
    // batched, neither SDL nor this touches the graphics driver on this thread: they only queue the change.
    SDL_Rect now{};
    SDL_RenderGetViewport(driver.renderer, &now);
    if (std::array{now.x, now.y, now.w, now.h} != viewport) {
        const SDL_Rect was{viewport[0], viewport[1], viewport[2], viewport[3]};
        SDL_RenderSetViewport(driver.renderer, &was);
    }
    {
        const std::scoped_lock lock(driver.mutex);
        driver.isPauseAsked = false;
    }
    driver.isAsked.notify_one();
}

Driver::Driver(SDL_Window* window, SDL_Renderer* renderer) : window(window), renderer(renderer)
{
    // A context is current on one thread at a time: the renderer takes it up on the driver's thread once it is used.
    SDL_GL_MakeCurrent(window, nullptr);
    thread = std::thread([this] { Run(); });
}

Driver::~Driver()
{
    Post([this](SDL_Renderer*) { SDL_GL_MakeCurrent(window, nullptr); });
    {
        const std::scoped_lock lock(mutex);
        isEnding = true;
    }
    isAsked.notify_one();
    thread.join();
}

std::uint64_t Driver::Post(Job job)
{
    std::uint64_t number = 0;
    {
        const std::scoped_lock lock(mutex);
        jobs.push_back(std::move(job));
        number = ++posted;
    }
    isAsked.notify_one();
    return number;
}

void Driver::RefuseIfPaused()
{
    const std::scoped_lock lock(mutex);
    if (isPauseAsked)
        throw std::logic_error("the driver is paused: what it is given cannot be waited for");
}

void Driver::WaitFor(std::uint64_t number)
{
    std::unique_lock lock(mutex);
    if (isPauseAsked && done < number)
        throw std::logic_error("the driver is paused: what it was given cannot be waited for");
    isDone.wait(lock, [&] { return done >= number; });
}

Texture Driver::MakeTexture(int access, int width, int height, bool isSmooth)
{
    SDL_Texture* made = Call([&](SDL_Renderer* on) {
        SDL_Texture* texture = SDL_CreateTexture(on, SDL_PIXELFORMAT_ARGB8888, access, width, height);
        if (!texture)
            throw std::runtime_error(std::string("a texture cannot be made: ") + SDL_GetError());
        SDL_SetTextureScaleMode(texture, isSmooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        return texture;
    });
    return {made, TextureRelease{this}};
}

std::vector<SDL_Vertex> Driver::SpareCorners()
{
    const std::scoped_lock lock(mutex);
    if (spares.empty())
        return {};
    std::vector<SDL_Vertex> corners = std::move(spares.back());
    spares.pop_back();
    return corners;
}

void Driver::GiveBack(std::vector<SDL_Vertex>&& corners)
{
    corners.clear();
    const std::scoped_lock lock(mutex);
    spares.push_back(std::move(corners));
}

void Driver::Run()
{
    pthread_setname_np(pthread_self(), "driver");
    std::unique_lock lock(mutex);
    while (true) {
        const auto canPause = [&] { return isPauseAsked && isOnScreen; };
        isAsked.wait(lock, [&] { return !jobs.empty() || isEnding || canPause(); });
        if (canPause()) {
            isPaused = true;
            isDone.notify_all();
            isAsked.wait(lock, [&] { return !isPauseAsked; });
            isPaused = false;
            continue;
        }
        if (jobs.empty())
            return;
        Job job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        job(renderer);
        // What it holds goes before the lock is taken again: a texture among it would post its release.
        job = nullptr;
        const bool isDrawingOnScreen = SDL_GetRenderTarget(renderer) == nullptr;
        lock.lock();
        isOnScreen = isDrawingOnScreen;
        ++done;
        isDone.notify_all();
    }
}

} // namespace corvane::engine
