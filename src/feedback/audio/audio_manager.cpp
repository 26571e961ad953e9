/*
 * Plays the game's sounds through one mixer and keeps a handle to each, so that they can be
 * paused, sped up or stopped together. When a scene has loaded, stale handles are dropped, a
 * parent node for sources is made, menu music or clock-driven ambience begins, and everything
 * fades in. Fades of single sounds change the source's volume, while global fades change
 * `fadeMultiplier`, which UpdateSoundVolumes combines with the stored settings. Those settings
 * live in the preferences and are read back from there at each update.
 */
#include "feedback/audio/audio_manager.h"

#include "core/flow/run_state.h"
#include "core/flow/scene_controller.h"
#include "core/time/time_controller.h"
#include "engine/audio/audio_mixer.h"
#include "engine/data/preferences.h"
#include "feedback/audio/audio_settings.h"

#include <algorithm>

namespace corvane {

using engine::AudioSource;

namespace {

using MixerGroup = AudioManager::MixerGroup;
constexpr const SoundsContainer& CLIPS = AudioManager::SOUNDS;

struct VolumeSetting {
    float Read() const
    {
        const float stored = engine::Preferences::GetFloat(key, fallback);
        // Clamping cannot repair a stored NaN, so it is replaced by the fallback. The result is
        // within 0 to 1, which VolumeToAttenuation relies on.
        return std::isnan(stored) ? fallback : Clamp01(stored);
    }

    std::string_view key;
    float fallback;
};

constexpr VolumeSetting MASTER_VOLUME{"MASTER_VOLUME", 0.5f};
constexpr VolumeSetting AMBIENT_VOLUME{"AMBIENT_VOLUME", 1};
constexpr VolumeSetting MUSIC_VOLUME{"MUSIC_VOLUME", 1};
constexpr VolumeSetting SFX_VOLUME{"SFX_VOLUME", 1};
/// In the order of MixerGroup.
constexpr std::array GROUP_VOLUMES = {AMBIENT_VOLUME, MUSIC_VOLUME, SFX_VOLUME};
constexpr float VOLUME_EXPONENT = 10.0f / 27;

constexpr std::array DAY_LOOPS = {CLIPS.AMBIENT.DAY_AMBIENCE2, CLIPS.AMBIENT.DAY_AMBIENCE1};
constexpr std::array NIGHT_LOOPS = {CLIPS.AMBIENT.NIGHT_AMBIENCE2, CLIPS.AMBIENT.NIGHT_AMBIENCE1};
constexpr float AMBIENCE_FADE_SECONDS = 3;

struct DistantSound {
    AudioClip clip;
    float volume;
};
constexpr std::array<DistantSound, 3> DISTANT_SOUNDS = {
    {{CLIPS.SFX.EXPLOSION1, 0.02f}, {CLIPS.SFX.EXPLOSION2, 0.02f}, {CLIPS.SFX.GUNFIRE, 0.004f}}};
/// The fighting beyond the forest grows rarer each day, and from this one on nobody is left to fight.
constexpr int FIRST_QUIET_DAY = 80;
constexpr int DISTANT_SOUND_ROLLS = 101;

/// In the order of MixerGroup.
std::array<float, engine::AudioMixer::GROUPS> GroupMakeUp()
{
    const AudioSettings::GroupDecibels& levels = AudioSettings::Get().groupDecibels;
    // The last group has no level in the settings and stays at 0 decibels.
    return {levels.AMBIENT, levels.MUSIC, levels.SFX, 0};
}

void StoreVolume(std::string_view key, float volume)
{
    if (!std::isnan(volume))
        engine::Preferences::SetFloat(key, Clamp01(volume));
}

float StartingPitch(const SoundOptions& options)
{
    // A scaled sound starts at the present game speed; SetSpeed keeps it in step afterwards.
    const float pitch = options.unscaled ? options.pitch : options.pitch * Time::Scale();
    return options.varyPitch ? pitch + CosmeticRandom().Range(-options.maxPitchDelta, options.maxPitchDelta) : pitch;
}

/// This frame's share of a fade. One without a duration is over at once.
float FadeStep(float duration)
{
    // The largest float overshoots any target, and both fade routines limit the result to theirs.
    return duration > 0 ? Time::Delta() / duration : std::numeric_limits<float>::max();
}

// The handle is taken by value: a reference could dangle while the coroutine is suspended. The
// wait uses real or game time to match the way the sound itself runs.
Routine KillAtEndOfClip(AudioManager* manager, AudioManager::CurrentSound sound)
{
    const float length = sound.sound.Length();
    co_await (sound.unscaled ? RealSeconds(length) : Seconds(length));
    manager->KillSound(sound);
}

} // namespace

// A manager that is already destroyed at this point gets a silent output and does not listen for
// scenes, so it never competes with the one in use.
AudioManager::AudioManager(engine::AudioOutput output)
    : mixer(Add<engine::AudioMixer>(IsDestroyed() ? engine::AudioOutput::Silent : output,
                                    AudioSettings::Get().makeUpDecibels, GroupMakeUp()))
{
    Log::Info("AudioManager awoke...");
    if (!IsDestroyed())
        engine::Stage::Current().sceneLoaded.Add(this, &AudioManager::OnSceneLoaded);
}

void AudioManager::OnStart()
{
    Log::Info("AudioManager started...");
    if (RunState* run = RunState::Current())
        run->AddTimeScaleListener(this, &AudioManager::UpdateSoundSpeeds, true);
}

void AudioManager::OnSceneLoaded()
{
    // Sources belong to a scene's nodes and go with them, leaving handles whose reference is
    // empty.
    std::erase_if(currentSounds, [](const CurrentSound& sound) { return !sound.auSource; });
    const SceneController* scenes = SceneController::Instance();
    TimeController* clock = TimeController::Instance();
    InitialiseInScene();
    if (scenes && scenes->IsGameScene() && clock) {
        clock->AddOnLoadedListener(this, &AudioManager::MatchAmbienceToClock);
        Log::Info("Scene Loaded, Time Controller:{}", engine::ClassName(typeid(*clock)));
    } else {
        Log::Info("Scene Loaded");
    }
    FadeInAllSounds();
}

void AudioManager::InitialiseInScene()
{
    const SceneController* scenes = SceneController::Instance();
    if (!scenes)
        return Log::Warning("AudioManager could not do its job as the SceneController is not in the scene");
    // The parent still exists, so this scene has been set up. A second pass would start the music
    // again and add the clock listeners twice.
    if (soundParent)
        return;
    soundParent = &engine::Stage::Current().Scene().AddNamed<Node>("SOUNDS:");

    // The parent is in place by now, so these first sounds are added beneath it and not directly
    // to the scene.
    if (scenes->IsMainMenuScene())
        PlayGlobalSound(SOUNDS.MUSIC.MAIN_MENU, MixerGroup::MUSIC, {.loop = true});
    else
        FollowClock();
    UpdateSoundVolumes();
}

void AudioManager::FollowClock()
{
    TimeController* clock = TimeController::Instance();
    if (!clock)
        return;
    // The scene controller is used without a check because InitialiseInScene returns early when
    // there is none. Distant fighting is limited to game scenes, but day and night are followed
    // wherever there is a clock.
    if (SceneController::Instance()->IsGameScene()) {
        Log::Info("AudioManager initialised in scene... AudioManager thinks it is {}", clock->GetCurrentHour());
        clock->AddHourlyListener(this, &AudioManager::HourlyAudioManagerFunction);
    }
    clock->AddOnDayListener(this, &AudioManager::OnDay, clock->IsDay());
    clock->AddOnNightListener(this, &AudioManager::OnNight, clock->IsNight());
}

void AudioManager::MatchAmbienceToClock()
{
    // What played before the hour was known is cut rather than faded: it should never have been heard.
    if (TimeController::Instance()->IsDay()) {
        // The member is emptied before OnDay runs. Otherwise OnDay would find the night loop still
        // there and fade it out over AMBIENCE_FADE_SECONDS.
        KillSound(std::exchange(nightAmbience, {}));
        KillSound(std::exchange(nightWindAmbience, {}));
        OnDay();
    } else {
        KillSound(std::exchange(dayAmbience, {}));
        OnNight();
    }
}

void AudioManager::OnDay()
{
    // The new loop starts while the old one fades, so the two overlap for a few seconds.
    StartAmbience(dayAmbience, CosmeticRandom().Pick(DAY_LOOPS));
    EndAmbience(nightAmbience);
    EndAmbience(nightWindAmbience);
}

void AudioManager::OnNight()
{
    StartAmbience(nightAmbience, CosmeticRandom().Pick(NIGHT_LOOPS));
    StartAmbience(nightWindAmbience, SOUNDS.AMBIENT.NIGHT_AMBIENCE_WIND);
    EndAmbience(dayAmbience);
}

void AudioManager::StartAmbience(CurrentSound& ambience, AudioClip clip)
{
    // A loop that is still running is kept, so repeated day or night events do not stack copies. A
    // source that is marked destroyed but can still be reached counts as gone.
    if (!ambience.auSource || ambience.auSource->IsDestroyed())
        ambience = PlayGlobalSound(clip, MixerGroup::AMBIENT, {.unscaled = true, .loop = true});
}

void AudioManager::EndAmbience(CurrentSound& ambience)
{
    // The slot is emptied at once while the routine holds its own copy of the handle. If day
    // returns during the fade, StartAmbience can begin a new loop.
    if (ambience.auSource)
        FadeOutSound(std::exchange(ambience, {}), AMBIENCE_FADE_SECONDS);
}

void AudioManager::HourlyAudioManagerFunction(int currentDay, int currentHour)
{
    // Only even hours roll. On day 30 the roll must be below 50, and from day 80 the limit is 0 or
    // less, which no roll gets under.
    if (currentHour % 2 != 0 || CosmeticRandom().Range(0, DISTANT_SOUND_ROLLS) >= FIRST_QUIET_DAY - currentDay)
        return;
    const auto [clip, volume] = CosmeticRandom().Pick(DISTANT_SOUNDS);
    PlayGlobalSound(clip, MixerGroup::SFX, {.volume = volume, .unscaled = true});
}

AudioManager::CurrentSound AudioManager::PlayGlobalSound(AudioClip sound, MixerGroup mixerGroup,
                                                         const SoundOptions& options)
{
    return Play(sound, mixerGroup, options, std::nullopt);
}

AudioManager::CurrentSound AudioManager::PlayLocalSound(AudioClip sound, MixerGroup mixerGroup, Vec2 position,
                                                        const SoundOptions& options)
{
    return Play(sound, mixerGroup, options, position);
}

AudioManager::CurrentSound AudioManager::Play(AudioClip sound, MixerGroup mixerGroup, const SoundOptions& options,
                                              std::optional<Vec2> position)
{
    // Without a clip the caller gets an empty handle, which KillSound and EndAmbience accept and
    // ignore.
    if (!sound)
        return {};
    // A scene's buildings start their sounds before it has finished loading.
    Node& parent = soundParent ? *soundParent : engine::Stage::Current().Scene();
    auto& source = parent.Add<AudioSource>(sound, static_cast<int>(mixerGroup));
    source.SetVolume(options.volume);
    source.pitch = StartingPitch(options);
    source.loop = options.loop;
    // Without a position the source keeps its default spatial settings. The curves are passed by
    // address, so the settings object must outlive the source.
    if (position) {
        const AudioSettings& settings = AudioSettings::Get();
        source.position = *position;
        source.spatial = {options.minDistance, options.maxDistance, &settings.distanceRolloffCurve,
                          &settings.spatialBlendCurve};
    }
    // A sound with a position starts without `options.delay`.
    mixer.Play(source, position ? 0 : options.delay);

    // The handle keeps the volume asked for, as the source's own volume changes during fades and
    // the fade steps are measured by the original.
    const CurrentSound handle{&source, sound, options.volume, options.unscaled};
    currentSounds.push_back(handle);
    if (options.fadeInTime > 0)
        FadeInSound(handle, options.volume, options.fadeInTime);
    // A loop has no end of its own and plays until it is killed or its scene goes.
    if (!options.loop)
        source.StartRoutine(KillAtEndOfClip(this, handle));
    return handle;
}

void AudioManager::KillSound(const CurrentSound& sound)
{
    if (AudioSource* source = sound.auSource) {
        // The pointer is read once, beforehand: `sound` may refer to an element of the list, and
        // erasing shifts the elements.
        source->Destroy();
        std::erase_if(currentSounds, [source](const CurrentSound& other) { return other.auSource == source; });
    }
}

void AudioManager::FadeOutSound(const CurrentSound& sound, float fadeOutTime, float delay)
{
    StartRoutine(LerpToVolume(sound, 0, fadeOutTime, delay, true));
}

void AudioManager::FadeInSound(const CurrentSound& sound, float targetVolume, float fadeInTime)
{
    // The volume must drop to 0 before the routine starts. Play has already set the full volume,
    // and from there the routine would see nothing to raise.
    if (sound.auSource)
        sound.auSource->SetVolume(0);
    LerpSoundToVolume(sound, targetVolume, fadeInTime);
}

void AudioManager::LerpSoundToVolume(const CurrentSound& sound, float targetVolume, float duration, float delay)
{
    StartRoutine(LerpToVolume(sound, targetVolume, duration, delay, false));
}

// Moves one sound's volume to a target a step per frame, and kills the sound afterwards if asked.
// The handle is a copy, so the caller may clear or reuse its own meanwhile.
Routine AudioManager::LerpToVolume(CurrentSound sound, float targetVolume, float duration, float delay,
                                   bool killSoundAfter)
{
    co_await Seconds(delay);
    // Looked up after the delay, during which the sound may have ended.
    const Ref<AudioSource> source = sound.auSource;
    if (!source) {
        Log::Warning("Audio Source for current sound was missing");
        co_return;
    }
    if (killSoundAfter) {
        // The mark is set once the delay is over, so a rise goes on until the fade-out really
        // begins. Entries of sources that are gone are cleared here, which keeps the list short.
        std::erase(fadingOut, nullptr);
        fadingOut.push_back(source);
    }

    // A target beyond the source's range could never be reached, and the loop below would not end.
    const float target = glm::clamp(targetVolume, 0.0f, AudioSource::MAX_VOLUME);
    const bool rises = source->GetVolume() < target;
    // A sound that was started silent has no volume of its own to step by.
    const float unit = sound.originalIndividualVolume > 0 ? sound.originalIndividualVolume : AudioSource::MAX_VOLUME;
    // A rise gives way to a fade-out, or the two would hold each other up for ever.
    while (source && (rises ? source->GetVolume() < target && !IsFadingOut(sound) : source->GetVolume() > target)) {
        // `duration` is the time for the sound's whole original volume, not for the distance left.
        // At 0.8 over 2 seconds it moves 0.4 a second, so a fade-out that begins at 0.4 takes 1
        // second.
        const float step = FadeStep(duration) * unit;
        const float volume = source->GetVolume();
        // The limit lands exactly on the target, so the test for equality below is reliable in
        // spite of rounding.
        source->SetVolume(rises ? std::min(volume + step, target) : std::max(volume - step, target));
        if (source->GetVolume() == target)
            break;
        co_await NextFrame();
    }
    // Also reached when the sound was silent from the start and the loop never ran. If the source
    // has gone meanwhile, KillSound does nothing.
    if (killSoundAfter)
        KillSound(sound);
}

bool AudioManager::IsFadingOut(const CurrentSound& sound) const
{
    // Compares the sources themselves, so any copy of a handle finds its mark.
    return std::ranges::find(fadingOut, sound.auSource.Get(), &Ref<AudioSource>::Get) != fadingOut.end();
}

void AudioManager::KillAllSounds()
{
    // The list is moved out first, because KillSound erases from `currentSounds` and would
    // invalidate a loop over it.
    for (const CurrentSound& sound : std::exchange(currentSounds, {}))
        KillSound(sound);
}

void AudioManager::SetAudioPaused(bool paused)
{
    for (const CurrentSound& sound : currentSounds)
        if (sound.auSource)
            sound.auSource->paused = paused;
}

void AudioManager::SetSpeed(float speed)
{
    for (const CurrentSound& sound : currentSounds)
        if (sound.auSource && !sound.unscaled)
            sound.auSource->pitch = speed;
}

void AudioManager::FadeOutAllSounds(float fadeOutDuration)
{
    // Two global fades at once would pull `fadeMultiplier` in opposite directions. The new one
    // takes over from the present value, so there is no jump in loudness.
    globalFade.Stop();
    globalFade = StartRoutine(FadeAll(0, fadeOutDuration));
}

void AudioManager::FadeInAllSounds()
{
    globalFade.Stop();
    globalFade = StartRoutine(FadeAll(1, FADE_IN_TIME));
}

Routine AudioManager::FadeAll(float target, float duration)
{
    // The target must be 0 or 1: Clamp01 stops exactly there, while any other value could be
    // stepped over for ever. `duration` covers the full range, so a fade that starts at 0.5 takes
    // half of it.
    while (fadeMultiplier != target) {
        const float step = FadeStep(duration);
        fadeMultiplier = Clamp01(fadeMultiplier < target ? fadeMultiplier + step : fadeMultiplier - step);
        UpdateSoundVolumes();
        co_await NextFrame();
    }
}

void AudioManager::SetMasterVolume(float volume)
{
    SaveVolume(MASTER_VOLUME.key, volume);
}

void AudioManager::SetAmbientVolume(float volume)
{
    SaveVolume(AMBIENT_VOLUME.key, volume);
}

void AudioManager::SetMusicVolume(float volume)
{
    SaveVolume(MUSIC_VOLUME.key, volume);
}

void AudioManager::SetSFXVolume(float volume)
{
    SaveVolume(SFX_VOLUME.key, volume);
}

void AudioManager::SaveVolume(std::string_view key, float volume)
{
    // Storing comes first, since UpdateSoundVolumes reads the volume back from the preferences.
    StoreVolume(key, volume);
    engine::Preferences::Save();
    UpdateSoundVolumes();
}

void AudioManager::SetSoundVolumes(float masterVolume, float ambientVolume, float musicVolume, float sfxVolume)
{
    // Sets several volumes with a single mixer update. A setting passed as UNCHANGED keeps its
    // stored value, and Preferences::Save is not called here, unlike in SaveVolume.
    for (const auto& [setting, volume] : {std::pair{MASTER_VOLUME, masterVolume},
                                          {AMBIENT_VOLUME, ambientVolume},
                                          {MUSIC_VOLUME, musicVolume},
                                          {SFX_VOLUME, sfxVolume}})
        if (volume != UNCHANGED)
            StoreVolume(setting.key, volume);
    UpdateSoundVolumes();
}

float AudioManager::GetMasterVolume()
{
    return MASTER_VOLUME.Read();
}

float AudioManager::GetAmbientVolume()
{
    return AMBIENT_VOLUME.Read();
}

float AudioManager::GetMusicVolume()
{
    return MUSIC_VOLUME.Read();
}

float AudioManager::GetSFXVolume()
{
    return SFX_VOLUME.Read();
}

void AudioManager::UpdateSoundVolumes()
{
    // The fade multiplies the setting before the conversion to decibels and is never stored, so
    // the player's own volumes survive a fade-out.
    mixer.masterDecibels = VolumeToAttenuation(MASTER_VOLUME.Read() * fadeMultiplier);
    for (std::size_t group = 0; group < GROUP_VOLUMES.size(); ++group)
        mixer.groupDecibels[group] = VolumeToAttenuation(GROUP_VOLUMES[group].Read() * fadeMultiplier);
}

float AudioManager::VolumeToAttenuation(float volume)
{
    // A volume of 1 gives no attenuation and 0 gives SILENT_DECIBELS in full. In between the curve
    // is not linear: 0.5 to the power 10/27 is about 0.77, so half volume gives about 23% of
    // SILENT_DECIBELS.
    return (1 - std::pow(volume, VOLUME_EXPONENT)) * engine::AudioMixer::SILENT_DECIBELS;
}

} // namespace corvane
