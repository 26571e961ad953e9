/*
 * Routines that await one another form a chain sharing one RoutineState. Awaiting a routine passes
 * it the state and runs it at once, a Wait records the frame that Resume continues from, and a
 * finished frame hands control to its caller. Once hasEnded is set, the chain goes no further and
 * its outermost frame can be freed.
 */
#include "engine/scene/routine.h"

#include "engine/scene/routine_state.h"
#include "engine/scene/time.h"
#include "engine/system/log.h"

namespace corvane::engine {

std::coroutine_handle<> Routine::ResumeCaller::await_suspend(Frame finished) noexcept
{
    const promise_type& promise = finished.promise();
    if (promise.caller && !promise.state->hasEnded)
        return promise.caller;
    promise.state->hasEnded = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception()
{
    // With this set, control does not return to the awaiting routine, so a failure ends the whole
    // chain.
    state->hasEnded = true;
    try {
        throw;
    } catch (const std::exception& failure) {
        Log::Exception("{}", failure.what());
    }
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    // The old frame leaves with `other`, so assigning `{}` destroys it along with the temporary.
    std::swap(frame, other.frame);
    return *this;
}

Routine::~Routine()
{
    if (frame)
        frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) noexcept
{
    RoutineState* state = caller.promise().state;
    // A routine stopped during its own step starts nothing new; control falls back to Resume,
    // which frees it.
    if (state->hasEnded)
        return std::noop_coroutine();
    frame.promise().state = state;
    frame.promise().caller = caller;
    return frame;
}

void Wait::await_suspend(Routine::Frame waiting) const noexcept
{
    RoutineState& state = *waiting.promise().state;
    state.innermost = waiting;
    state.waitKind = kind;
    state.waitingSinceFrame = Time::Frame();
    state.wakeAt = (kind == Kind::GameTime ? Time::Now() : Time::RealNow()) + seconds;
}

RoutineState::RoutineState(Routine routine) : outermost(std::move(routine)), innermost(outermost.frame)
{
    innermost.promise().state = this;
}

void RoutineState::Resume()
{
    isExecuting = true;
    innermost.resume();
    isExecuting = false;
    if (hasEnded)
        outermost = {};
}

void RoutineState::Stop()
{
    hasEnded = true;
    // A frame that is executing is freed by Resume, once it has let go.
    if (!isExecuting)
        outermost = {};
}

bool RoutineHandle::IsRunning() const
{
    const auto routine = state.lock();
    return routine && !routine->hasEnded;
}

void RoutineHandle::Stop() const
{
    if (const auto routine = state.lock())
        routine->Stop();
}

} // namespace corvane::engine
