/*
 * Exercises the queue of rendering jobs behind a window. Post hands in a job and gives back its
 * number, WaitFor blocks on such a number, and Call waits for its job and passes on the result or
 * the exception. A Pause holds the driver for as long as its scope lasts. Locals captured by
 * reference are shared with the jobs, so the tests go through Call, WaitFor or Pause before they
 * read a plain one.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace corvane::test {
namespace {

using namespace engine;

struct DriverThread : testing::Test {
    Window window{"", {64, 64}, true};
    // Has to stay below the window, because members are initialised in order of declaration.
    Driver& driver = window.GetDriver();
};

TEST_F(DriverThread, DoesWhatItIsGivenInOrderAndACallReturnsWhatItsJobReturnsOrThrows)
{
    std::vector<int> done;
    for (int job = 0; job < 100; ++job)
        driver.Post([&done, job](SDL_Renderer*) { done.push_back(job); });
    // The size is read inside the job, so 100 comes back only if all the posts before it have run.
    EXPECT_EQ(driver.Call([&](SDL_Renderer*) { return done.size(); }), 100u) << "a call comes after all before it";
    for (int job = 0; job < 100; ++job)
        ASSERT_EQ(done[static_cast<std::size_t>(job)], job);

    EXPECT_THROW(driver.Call([](SDL_Renderer*) -> int { throw std::runtime_error("no"); }), std::runtime_error);
    // -1 is none of the numbers 0 to 99 pushed before, so finding it at the back shows that this
    // very job ran.
    const std::uint64_t last = driver.Post([&](SDL_Renderer*) { done.push_back(-1); });
    driver.WaitFor(last);
    EXPECT_EQ(done.back(), -1) << "it goes on after a call has thrown";
}

TEST_F(DriverThread, PausesOnlyWhereNothingIsDrawnOnAPictureAndDoesNothingWhilePaused)
{
    const Texture picture = driver.MakeTexture(SDL_TEXTUREACCESS_TARGET, 8, 8, true);
    // The picture stays the render target after the call. The renderer is brought out so that the
    // test can ask it directly during the pause.
    SDL_Renderer* renderer = driver.Call([&](SDL_Renderer* on) {
        SDL_SetRenderTarget(on, picture.get());
        return on;
    });
    bool isBackOnScreen = false;
    // The pause is asked for while the driver is still drawing on the picture.
    std::atomic<bool> isAsking = false;
    driver.Post([&](SDL_Renderer*) {
        while (!isAsking)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    });
    driver.Post([&](SDL_Renderer* on) {
        SDL_SetRenderTarget(on, nullptr);
        isBackOnScreen = true;
    });
    std::atomic<bool> hasRunSince = false;
    {
        // Has to come before the pause is built: the job above spins until it sees this flag, and
        // the job that leaves the picture is queued behind it.
        isAsking = true;
        const Driver::Pause paused(driver);
        EXPECT_TRUE(isBackOnScreen);
        EXPECT_EQ(SDL_GetRenderTarget(renderer), nullptr);
        driver.Post([&](SDL_Renderer*) { hasRunSince = true; });
        // Gives a driver that kept on working the time to show it.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_FALSE(hasRunSince) << "nothing is done while paused";
    }
    // Comes after the job posted during the pause, so its return means that job has run.
    driver.Call([](SDL_Renderer*) {});
    EXPECT_TRUE(hasRunSince);

    // Work that ends on a picture never comes to where the driver may pause.
    driver.Call([&](SDL_Renderer* on) { SDL_SetRenderTarget(on, picture.get()); });
    // The queue holds nothing more that could leave the picture, so the pause is refused instead
    // of waiting.
    EXPECT_THROW(Driver::Pause{driver}, std::logic_error);
    driver.Call([](SDL_Renderer* on) { SDL_SetRenderTarget(on, nullptr); });
    EXPECT_NO_THROW(Driver::Pause{driver});
}

TEST_F(DriverThread, KeepsTheViewportOfTheFrameUnderWayThroughAChangeOfTheWindowsSize)
{
    SDL_Renderer* renderer = driver.Call([](SDL_Renderer* on) {
        const SDL_Rect inner{4, 4, 32, 32};
        SDL_RenderSetViewport(on, &inner);
        return on;
    });
    {
        const Driver::Pause paused(driver);
        // Differs from the 64 by 64 the window began with, so the size really changes while the
        // driver stands still.
        SDL_SetWindowSize(SDL_RenderGetWindow(renderer), 80, 80);
        EXPECT_THROW(driver.Call([](SDL_Renderer*) {}), std::logic_error) << "it would wait forever";
        EXPECT_THROW(driver.WaitFor(driver.Post([](SDL_Renderer*) {})), std::logic_error);
    }
    const std::array<int, 4> viewport = driver.Call([](SDL_Renderer* on) {
        SDL_Rect now{};
        SDL_RenderGetViewport(on, &now);
        return std::array{now.x, now.y, now.w, now.h};
    });
    EXPECT_EQ(viewport, (std::array{4, 4, 32, 32}));
}

} // namespace
} // namespace corvane::test
