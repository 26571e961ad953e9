/*
 * Counts down the front cue and gives at most one signal an update.
 */
#include "menu/tutorial/stage/timeline.h"

namespace corvane {

void Timeline::OnUpdate()
{
    if (!isPlaying || cues.empty() || Time::Delta() == 0)
        return;
    Cue& next = cues.front();
    next.seconds -= Time::Delta();
    if (next.seconds > 0 || (next.isReady && !next.isReady()))
        return;
    // Moved out because pop_front destroys the cue; the signal may then append cues freely.
    const Action signal = std::move(next.signal);
    cues.pop_front();
    if (signal)
        signal();
}

} // namespace corvane
