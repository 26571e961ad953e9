#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/math/curve.h"
#include "engine/scene/node.h"

#include <optional>

namespace corvane::engine {

/// One playing of a clip. It sounds from when it is given to the mixer until the clip ends or the node goes.
class AudioSource : public Node {
public:
    static constexpr float MAX_VOLUME = 1;
    static constexpr float MAX_PITCH = 3;

    /// How a sound at the node's position is heard from the camera. The curves run from 0 at the least distance to
    /// 1 at the greatest, and must outlive the source.
    struct Spatial {
        float minDistance = 0;
        float maxDistance = 1;
        /// Multiplies the volume.
        const Curve* rolloff = nullptr;
        /// 0 is heard from both sides alike, 1 wholly from where it is.
        const Curve* blend = nullptr;
    };

    AudioSource(AudioClip clip, int group) : clip(clip), group(group) {}

    float GetVolume() const { return volume; }
    void SetVolume(float newVolume) { volume = glm::clamp(newVolume, 0.0f, MAX_VOLUME); }

    const AudioClip clip;
    /// The game gives the mixer's groups their meaning.
    const int group;
    /// Also the speed. At 0 or below the sound stands still.
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    /// Without it the sound is heard alike everywhere.
    std::optional<Spatial> spatial;

private:
    float volume = 1;
};

} // namespace corvane::engine
