#pragma once

#include "core/engine_names.h"

#include <deque>

namespace corvane {

/// Gives a row of signals, each some game time after the one before. It plays from the start.
class Timeline : public Node {
public:
    struct Cue {
        float seconds = 0;
        Action signal;
        /// If there is one, the timeline also waits for this to hold.
        std::function<bool()> isReady;
    };

    void Append(Cue cue) { cues.push_back(std::move(cue)); }
    void Play() { isPlaying = true; }
    void Pause() { isPlaying = false; }

private:
    void OnUpdate() override;

    std::deque<Cue> cues;
    bool isPlaying = true;
};

} // namespace corvane
