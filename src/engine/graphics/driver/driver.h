#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace corvane::engine {

class Driver;

/// Lets its texture go on the driver's thread, after all that was given the driver before.
struct TextureRelease {
    Driver* driver = nullptr;
    void operator()(SDL_Texture* texture) const;
};

using Texture = std::unique_ptr<SDL_Texture, TextureRelease>;

/// The renderer, spoken to on a thread of its own, which does what it is given in the order it is given. The graphics
/// driver sets up triangles on the thread that hands them to it, and so it does that there while the game gathers the
/// next part of the frame, and finishes a frame while the next is worked out. All that touches the renderer goes
/// through here, but for SDL's own changes to it as it hears of the window's, which a pause keeps from the work.
class Driver {
public:
    using Job = std::function<void(SDL_Renderer*)>;

    /// While it lasts, the driver's thread waits between two jobs, at a point where it draws on the screen, not on a
    /// picture, so that the renderer can be touched from the thread that holds it. Throws std::logic_error if the work
    /// given ends on a picture. Nothing given meanwhile can be waited for.
    class Pause {
    public:
        explicit Pause(Driver& driver);
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;
        ~Pause();

    private:
        Driver& driver;
        /// The renderer's, as the pause began: its corner and size.
        std::array<int, 4> viewport{};
    };

    /// Takes over `renderer`, which was made for `window` on the calling thread.
    Driver(SDL_Window* window, SDL_Renderer* renderer);
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    /// Does all that it was given, and hands the renderer back to the calling thread.
    ~Driver();

    /// Returns at once, with the job's number, which counts up from 1. The job must not throw.
    std::uint64_t Post(Job job);
    /// Returns once the job of that number, and so all before it, is done. Throws std::logic_error while paused.
    void WaitFor(std::uint64_t number);
    /// Returns once all that was given the driver before, and `job` too, is done, with what `job` returns or throws.
    template <class Work>
    std::invoke_result_t<Work, SDL_Renderer*> Call(Work&& job)
    {
        using Result = std::invoke_result_t<Work, SDL_Renderer*>;
        // The job holds what lies here, which must outlast it.
        RefuseIfPaused();
        std::conditional_t<std::is_void_v<Result>, bool, Result> result{};
        std::exception_ptr error;
        WaitFor(Post([&](SDL_Renderer* renderer) {
            try {
                if constexpr (std::is_void_v<Result>)
                    job(renderer);
                else
                    result = job(renderer);
            } catch (...) {
                error = std::current_exception();
            }
        }));
        if (error)
            std::rethrow_exception(error);
        if constexpr (!std::is_void_v<Result>)
            return result;
    }
    /// A texture of the ARGB format, sampled between its pixels if `isSmooth`. Throws std::runtime_error.
    Texture MakeTexture(int access, int width, int height, bool isSmooth);

    /// A list for the corners of a batch, from those given back, empty.
    std::vector<SDL_Vertex> SpareCorners();
    /// On the driver's thread, once a batch's corners are handed over.
    void GiveBack(std::vector<SDL_Vertex>&& corners);

private:
    /// Throws std::logic_error while paused.
    void RefuseIfPaused();
    void Run();

    SDL_Window* window;
    SDL_Renderer* renderer;
    std::mutex mutex;
    /// To the driver's thread: there is work, the end, or a pause is asked for or over.
    std::condition_variable isAsked;
    /// From it: a job is done, or it has paused.
    std::condition_variable isDone;
    std::deque<Job> jobs;
    std::uint64_t posted = 0;
    std::uint64_t done = 0;
    bool isPauseAsked = false;
    bool isPaused = false;
    /// Nothing is drawn on a picture after the last job.
    bool isOnScreen = true;
    bool isEnding = false;
    std::vector<std::vector<SDL_Vertex>> spares;
    std::thread thread;
};

} // namespace corvane::engine
