#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <utility>

namespace corvane::engine {

struct RoutineState;

/// The return type of timed behaviour. Nothing runs until it is given to Node::StartRoutine or awaited by another
/// routine.
///
/// A routine takes its parameters by value and is never a capturing lambda. GCC 12 destroys twice an aggregate or a
/// lambda that is made inside a `co_await` expression and owns anything: name such a value on the line before.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ResumeCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) noexcept;
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        RoutineState* state = nullptr;
        Frame caller;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) noexcept;
    void await_resume() const noexcept {}

private:
    friend struct RoutineState;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// What a routine awaits. Every wait but the end of the frame lasts until the next frame at least.
struct Wait {
    enum class Kind : std::uint8_t { GameTime, RealTime, EndOfFrame };

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Frame waiting) const noexcept;
    void await_resume() const noexcept {}

    Kind kind = Kind::GameTime;
    float seconds = 0;
};

/// Game time: it stands still in a pause and runs faster under fast forward.
inline Wait Seconds(float seconds)
{
    return {Wait::Kind::GameTime, seconds};
}

inline Wait RealSeconds(float seconds)
{
    return {Wait::Kind::RealTime, seconds};
}

/// Comes in a pause too.
inline Wait NextFrame()
{
    return {Wait::Kind::RealTime, 0};
}

/// After the late steps and before the destruction steps.
inline Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame, 0};
}

/// Stops a routine early. It is harmless once the routine has ended, and letting go of it stops nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineState> state;
};

} // namespace corvane::engine
