#pragma once

#include "core/singleton.h"
#include "engine/audio/audio_output.h"
#include "feedback/audio/sounds.h"

#include <optional>

namespace corvane {

namespace engine {
class AudioMixer;
class AudioSource;
} // namespace engine

/// How a sound is played: `{.volume = 0.1f, .varyPitch = true, .maxPitchDelta = 0.3f}`.
struct SoundOptions {
    /// Local sounds only: full volume within the first, silence beyond the second, in world units from the ear.
    float minDistance = 0.1f;
    float maxDistance = 1.5f;
    float volume = 1;
    float pitch = 1;
    /// Moves the pitch at random by up to `maxPitchDelta` either way.
    bool varyPitch = false;
    float maxPitchDelta = 0;
    /// Otherwise the pitch is multiplied by the time scale as the sound starts, and the sound ends in game time.
    bool unscaled = false;
    /// Global sounds only, in seconds.
    float delay = 0;
    bool loop = false;
    /// Seconds of game time.
    float fadeInTime = 0;
};

/// Plays every sound, and by itself the menu's music, the day and night ambience and the far-off fighting.
/// It outlasts scenes; the sounds go with the scene they were started in. Fades run in game time.
class AudioManager : public Singleton<AudioManager> {
public:
    enum class MixerGroup { AMBIENT, MUSIC, SFX };

    /// The right to fade or kill a sound. It is harmless once the sound has ended, and letting go of it stops nothing.
    struct CurrentSound {
        bool operator==(const CurrentSound&) const = default;

        /// Null once the sound is gone.
        Ref<engine::AudioSource> auSource;
        AudioClip sound;
        /// The volume it was started with. A fade over so many seconds moves by this much in that time.
        float originalIndividualVolume = 0;
        bool unscaled = false;
    };

    static constexpr SoundsContainer SOUNDS{};
    static constexpr float FADE_IN_TIME = 2;
    /// For SetSoundVolumes.
    static constexpr float UNCHANGED = -1;

    explicit AudioManager(engine::AudioOutput output = engine::AudioOutput::Silent);

    CurrentSound PlayGlobalSound(AudioClip sound, MixerGroup mixerGroup, const SoundOptions& options = {});
    CurrentSound PlayLocalSound(AudioClip sound, MixerGroup mixerGroup, Vec2 position,
                                const SoundOptions& options = {});

    void KillSound(const CurrentSound& sound);
    /// Kills it when it is silent.
    void FadeOutSound(const CurrentSound& sound, float fadeOutTime, float delay = 0);
    void FadeInSound(const CurrentSound& sound, float targetVolume, float fadeInTime);
    /// No sound gets louder than 1.
    void LerpSoundToVolume(const CurrentSound& sound, float targetVolume, float duration, float delay = 0);

    void KillAllSounds();
    /// Affects the sounds that are playing now, not those started later.
    void SetAudioPaused(bool paused);
    /// Either fade replaces the other and goes on from where that stood.
    void FadeOutAllSounds(float fadeOutDuration);
    void FadeInAllSounds();
    /// Replaces the pitch of every sound that is not unscaled.
    void SetSpeed(float speed);

    // The player's volumes, from 0 to 1.
    void SetMasterVolume(float volume);
    void SetAmbientVolume(float volume);
    void SetMusicVolume(float volume);
    void SetSFXVolume(float volume);
    /// Unlike the four above it leaves saving the preferences to someone else.
    void SetSoundVolumes(float masterVolume, float ambientVolume, float musicVolume, float sfxVolume);
    static float GetMasterVolume();
    static float GetAmbientVolume();
    static float GetMusicVolume();
    static float GetSFXVolume();
    void UpdateSoundVolumes();
    /// Decibels, from -80 to 0.
    static float VolumeToAttenuation(float volume);

    // Neither restarts a loop that is playing already.
    void OnDay();
    void OnNight();
    void HourlyAudioManagerFunction(int currentDay, int currentHour);
    void UpdateSoundSpeeds(float timeScale, bool isLoading) { SetSpeed(timeScale); }

    /// In the order they were started.
    const std::vector<CurrentSound>& CurrentSounds() const { return currentSounds; }

    engine::AudioMixer& mixer;

private:
    void OnStart() override;
    void OnSceneLoaded();
    void InitialiseInScene();
    void FollowClock();
    void MatchAmbienceToClock();
    void StartAmbience(CurrentSound& ambience, AudioClip clip);
    void EndAmbience(CurrentSound& ambience);

    CurrentSound Play(AudioClip sound, MixerGroup mixerGroup, const SoundOptions& options,
                      std::optional<Vec2> position);
    Routine LerpToVolume(CurrentSound sound, float targetVolume, float duration, float delay, bool killSoundAfter);
    bool IsFadingOut(const CurrentSound& sound) const;
    Routine FadeAll(float target, float duration);
    void SaveVolume(std::string_view key, float volume);

    Ref<Node> soundParent;
    std::vector<CurrentSound> currentSounds;
    /// The sounds on their way out.
    std::vector<Ref<engine::AudioSource>> fadingOut;
    CurrentSound dayAmbience;
    CurrentSound nightAmbience;
    CurrentSound nightWindAmbience;
    /// Multiplies all four volumes.
    float fadeMultiplier = 1;
    RoutineHandle globalFade;
};

} // namespace corvane
