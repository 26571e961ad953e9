/*
 * Caps each step before scaling it: a 0.5 s stall at scale 2 adds 0.1 real and 0.2 game seconds.
 */
#include "engine/scene/time.h"

#include <algorithm>

namespace corvane::engine {

void Time::Reset()
{
    delta = realDelta = 0;
    scale = 1;
    now = realNow = 0;
    frame = 0;
}

void Time::Advance(float realStep)
{
    realDelta = std::min(realStep, MAX_REAL_DELTA);
    delta = realDelta * scale;
    realNow += realDelta;
    now += delta;
    ++frame;
}

} // namespace corvane::engine
