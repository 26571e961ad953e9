/*
 * Sets a lumberjack up as a carrier of wood and adds the sound of chopping. When a job step
 * starts, a routine plays randomly picked clips, spread evenly over the duration of the step.
 */
#include "population/roles/lumberjack.h"

#include "feedback/audio/audio_manager.h"
#include "population/jobs/job.h"
#include "population/skills/skill_variables.h"

namespace corvane {

namespace {

constexpr int CHOPS_PER_STEP = 2;
constexpr SoundOptions CHOP{
    .maxDistance = 2.5f, .volume = 0.3f, .pitch = 0.7f, .varyPitch = true, .maxPitchDelta = 0.3f};
constexpr std::array CHOP_CLIPS = {AudioManager::SOUNDS.SFX.WOOD_CHOP1, AudioManager::SOUNDS.SFX.WOOD_CHOP2};

} // namespace

Lumberjack::Lumberjack() : Carrier(Role::Lumberjack, Resource::WOOD, SkillVariables::Get().LumberjackInventorySize) {}

void Lumberjack::OnStepStartSound(int stepDuration)
{
    StartRoutine(Chop(InSeconds(stepDuration)));
}

Routine Lumberjack::Chop(float seconds)
{
    for (int chop = 0; chop < CHOPS_PER_STEP; ++chop) {
        AudioManager::Instance()->PlayLocalSound(CosmeticRandom().Pick(CHOP_CLIPS), AudioManager::MixerGroup::SFX,
                                                 WorldPosition(), CHOP);
        // The wait follows each chop, so a step of 4 seconds sounds at 0 and at 2 seconds.
        co_await Seconds(seconds / CHOPS_PER_STEP);
    }
}

} // namespace corvane
