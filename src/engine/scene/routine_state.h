#pragma once

#include "engine/scene/routine.h"

namespace corvane::engine {

/// A started routine as the stage sees it: its frames and what it is waiting for.
struct RoutineState {
    explicit RoutineState(Routine routine);

    /// Runs to the next wait.
    void Resume();
    void Stop();

    Routine outermost;
    /// The frame that is waiting: the outermost, or one that it awaits.
    Routine::Frame innermost;
    double wakeAt = 0;
    std::uint64_t waitingSinceFrame = 0;
    Wait::Kind waitKind = Wait::Kind::GameTime;
    bool isExecuting = false;
    bool hasEnded = false;
};

} // namespace corvane::engine
