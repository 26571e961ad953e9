/*
 * Plays the sounds of a blacksmith's job step: a run of quiet hits spread over the step and one
 * louder hit at its end.
 */
#include "population/roles/blacksmith.h"

#include "feedback/audio/audio_manager.h"
#include "population/jobs/job.h"

namespace corvane {

namespace {

constexpr int HITS_PER_STEP = 18;
constexpr SoundOptions HIT{
    .maxDistance = 0.6f, .volume = 0.2f, .pitch = 0.7f, .varyPitch = true, .maxPitchDelta = 0.3f};
constexpr SoundOptions LAST_HIT{.maxDistance = 1.2f, .volume = 0.6f, .pitch = 0.6f};

void RingAnvil(Vec2 at, const SoundOptions& options)
{
    AudioManager::Instance()->PlayLocalSound(AudioManager::SOUNDS.SFX.BLACKSMITH_WORK, AudioManager::MixerGroup::SFX,
                                             at, options);
}

} // namespace

void Blacksmith::OnStepStartSound(int stepDuration)
{
    StartRoutine(Hammer(InSeconds(stepDuration)));
}

void Blacksmith::OnStepFinishSound()
{
    RingAnvil(WorldPosition(), LAST_HIT);
}

Routine Blacksmith::Hammer(float seconds)
{
    for (int hit = 0; hit < HITS_PER_STEP; ++hit) {
        RingAnvil(WorldPosition(), HIT);
        // A step of 9 seconds has a hit every 0.5 seconds, from 0 to 8.5, which leaves its end to
        // LAST_HIT.
        co_await Seconds(seconds / HITS_PER_STEP);
    }
}

} // namespace corvane
