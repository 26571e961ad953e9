#pragma once

#include "core/engine_names.h"

namespace corvane {

/// The mix, from assets/data/audio.json.
struct AudioSettings {
    static const AudioSettings& Get();
    void Properties(Archive& archive);

    /// Sets one group against the others, whatever the player's sliders say.
    struct GroupDecibels {
        void Properties(Archive& archive);

        float AMBIENT = 0;
        float MUSIC = 0;
        float SFX = 0;
    };

    /// Lifts the whole mix, because the master volume starts far below full.
    float makeUpDecibels = 0;
    GroupDecibels groupDecibels;
    /// Both run from 0 at a local sound's least distance to 1 at its greatest.
    Curve distanceRolloffCurve;
    Curve spatialBlendCurve;
};

} // namespace corvane
