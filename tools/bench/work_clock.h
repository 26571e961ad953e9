#pragma once

#include <ctime>

namespace corvane::bench {

/// The processor time of every thread of the process, the graphics driver's too. On a busy machine the time that a
/// frame takes grows with the wait for a processor; this grows only with the work.
inline double WorkSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace corvane::bench
