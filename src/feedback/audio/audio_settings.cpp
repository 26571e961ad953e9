/*
 * Loads the sound mix from its JSON file on the first call to Get; later calls return the same
 * constant object.
 */
#include "feedback/audio/audio_settings.h"

#include "engine/data/archive.h"

namespace corvane {

const AudioSettings& AudioSettings::Get()
{
    static const auto settings = engine::LoadData<AudioSettings>("audio.json");
    return settings;
}

void AudioSettings::GroupDecibels::Properties(Archive& archive)
{
    archive("AMBIENT", AMBIENT);
    archive("MUSIC", MUSIC);
    archive("SFX", SFX);
}

void AudioSettings::Properties(Archive& archive)
{
    archive("makeUpDecibels", makeUpDecibels);
    archive("groupDecibels", groupDecibels);
    archive("distanceRolloffCurve", distanceRolloffCurve);
    archive("spatialBlendCurve", spatialBlendCurve);
    // Tests only the curve's start, a local sound's least distance. Zero there counts as a mistake
    // in the data.
    archive.Require(distanceRolloffCurve.Evaluate(0) > 0, "distanceRolloffCurve", "must be heard from close by");
}

} // namespace corvane
