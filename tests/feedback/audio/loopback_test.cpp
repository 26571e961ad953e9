/*
 * Renders the mix into memory and measures what would be heard. Record runs one frame of the game
 * and then renders one frame's length of samples, so game and sound keep in step. Listen and
 * Loudness build on it, and each call uses up 0.4 seconds of whatever is playing. Sounds add up in
 * the mix, so a test that measures several in turn calls KillAllSounds between them. The last test
 * reads the clips themselves, without a mixer.
 */
#include "engine/audio/audio_mixer.h"
#include "engine/audio/loudness.h"
#include "engine/audio/wave.h"
#include "engine/graphics/camera.h"
#include "feedback/audio/audio_manager.h"
#include "feedback/audio/audio_settings.h"
#include "support/stage_test.h"

#include <bit>

namespace corvane::test {
namespace {

using Group = AudioManager::MixerGroup;
constexpr const SoundsContainer& SOUNDS = AudioManager::SOUNDS;
/// A steady sound, so that any stretch of it is about as loud as any other.
constexpr AudioClip STEADY = SOUNDS.SFX.BUILDING_FIRE;
// About -50 decibels of full scale, against -100 for SILENT. A level between the two passes
// neither check.
constexpr float AUDIBLE = 0.003f;
constexpr float SILENT = 0.00001f;

/// Listens to the mix as it would reach the speakers.
struct Loopback : StageTest {
    Loopback()
    {
        audio.UpdateSoundVolumes();
        Scene().Add<engine::Camera>().depth = -0.1f;
    }

    std::vector<float> Record(float seconds)
    {
        std::vector<float> recording;
        for (float time = 0; time < seconds; time += FRAME) {
            RunFrames(1);
            std::ranges::copy(audio.mixer.Render(FRAME), std::back_inserter(recording));
        }
        return recording;
    }

    /// The root mean square on the left and on the right, once changes have settled.
    Vec2 Listen()
    {
        Record(0.1f);
        const std::vector<float> samples = Record(0.3f);
        Vec2 energy{};
        // Samples alternate between left and right, so even ones add to x and odd ones to y, and
        // each side's mean is taken over half the count.
        for (std::size_t i = 0; i < samples.size(); ++i)
            energy[static_cast<int>(i % 2)] += samples[i] * samples[i];
        return glm::sqrt(energy / static_cast<float>(samples.size() / 2));
    }

    float Loudness() { return glm::length(Listen()); }

    AudioManager& audio = stage.Persistent().Add<AudioManager>(engine::AudioOutput::Loopback);
};

TEST_F(Loopback, ALocalSoundIsQuieterFromAfarAndComesFromItsSide)
{
    // With a maxDistance of 2, a sound at 1.7 is still heard and one at 2.1 is not. The result's y
    // is the right-hand side, which a sound on the right has to raise above x.
    const auto heardFrom = [this](Vec2 place) {
        audio.KillAllSounds();
        audio.PlayLocalSound(STEADY, Group::SFX, place, {.maxDistance = 2});
        return Listen();
    };
    const Vec2 near = heardFrom({0, 0});
    const Vec2 farRight = heardFrom({1.7f, 0});
    EXPECT_GT(glm::length(farRight), AUDIBLE);
    EXPECT_LT(glm::length(farRight), glm::length(near) * 0.6f);
    EXPECT_GT(farRight.y, farRight.x * 1.5f);
    EXPECT_LT(glm::length(heardFrom({0, 2.1f})), SILENT);

    engine::Camera::Main()->depth = -1;
    EXPECT_LT(glm::length(heardFrom({0, 0})), glm::length(near) * 0.9f) << "zooming out moves the ear away";
}

TEST_F(Loopback, AGroupAtZeroIsSilentAndTheOthersAreNot)
{
    for (const Group muted : {Group::AMBIENT, Group::MUSIC, Group::SFX}) {
        // Each comparison turns into a volume: 0 for the muted group, 1 for the others.
        audio.SetSoundVolumes(0.5f, muted != Group::AMBIENT, muted != Group::MUSIC, muted != Group::SFX);
        for (const Group played : {Group::AMBIENT, Group::MUSIC, Group::SFX}) {
            audio.KillAllSounds();
            audio.PlayGlobalSound(STEADY, played);
            if (played == muted)
                EXPECT_LT(Loudness(), SILENT);
            else
                EXPECT_GT(Loudness(), AUDIBLE);
        }
    }
}

TEST_F(Loopback, EachGroupSoundsAtItsOwnLevel)
{
    const AudioSettings::GroupDecibels& levels = AudioSettings::Get().groupDecibels;
    const auto heardIn = [this](Group group) {
        audio.KillAllSounds();
        audio.PlayGlobalSound(STEADY, group);
        // In decibels, gains add up. What the groups have in common, such as the clip and the
        // master, drops out of the differences below and leaves the groups' own levels.
        return 20 * std::log10(Loudness());
    };
    const float sfx = heardIn(Group::SFX);
    EXPECT_NEAR(heardIn(Group::AMBIENT) - sfx, levels.AMBIENT - levels.SFX, 0.5f);
    EXPECT_NEAR(heardIn(Group::MUSIC) - sfx, levels.MUSIC - levels.SFX, 0.5f);
}

TEST_F(Loopback, APauseOrALossOfFocusSilencesAndTheSoundGoesOnFromWhereItWas)
{
    const std::function<void(bool)> interruptions[] = {[this](bool on) { audio.SetAudioPaused(on); },
                                                       [this](bool on) { stage.SetFocus(!on); }};
    for (const auto& interrupt : interruptions) {
        audio.KillAllSounds();
        // It dies away, so its loudness tells how far it has got.
        audio.PlayGlobalSound(SOUNDS.SFX.EXPLOSION1, Group::SFX, {.loop = true});
        const float atFirst = Loudness();
        Record(1);

        // The sound is 1.4 seconds in by now. If it began anew afterwards, it would be as loud as
        // at first and break the upper bound; if it had ended, it would break the lower.
        interrupt(true);
        EXPECT_LT(Loudness(), SILENT);
        Record(2);
        interrupt(false);
        EXPECT_THAT(Loudness(), testing::AllOf(testing::Gt(AUDIBLE), testing::Lt(atFirst * 0.7f)));
    }
}

TEST_F(Loopback, ADelayedSoundWaits)
{
    audio.PlayGlobalSound(STEADY, Group::SFX, {.delay = 0.5f});
    // This measures from 0.1 to 0.4 seconds, before the delay is over, and the next call measures
    // from 0.5 to 0.8.
    EXPECT_LT(Loudness(), SILENT);
    EXPECT_GT(Loudness(), AUDIBLE);
}

TEST_F(Loopback, InACrowdTheFaintestGiveWayButNeverMusicOrAmbience)
{
    // Held at the soft start of its clip, the crowd takes up voices without being heard.
    const auto addCrowd = [this](float volume) {
        for (int i = 0; i < 500; ++i)
            audio.PlayGlobalSound(SOUNDS.AMBIENT.THUNDER_AMBIENCE, Group::SFX, {.volume = volume, .pitch = 0.0001f});
    };
    struct Case {
        AudioClip clip;
        Group group;
        bool loop;
        float crowdVolume;
    };
    // Music and ambience face a crowd at twice their volume and are kept for their group alone.
    // The effect has no such right and is kept because its crowd is fainter, 0.01 against 0.5.
    for (const auto [clip, group, loop, crowdVolume] :
         {Case{SOUNDS.MUSIC.MAIN_MENU, Group::MUSIC, true, 1},
          Case{SOUNDS.AMBIENT.RAIN_AMBIENCE, Group::AMBIENT, true, 1}, Case{STEADY, Group::SFX, false, 0.01f}}) {
        const auto playWith = [&](float volumeOfCrowd) {
            audio.KillAllSounds();
            addCrowd(volumeOfCrowd);
            audio.PlayGlobalSound(clip, group, {.volume = 0.5f, .loop = loop});
            return Loudness();
        };
        // A crowd at volume 0 gives the level to compare with. Losing its voice to the other crowd
        // would take the sound far more than a tenth below it.
        const float alone = playWith(0);
        EXPECT_NEAR(playWith(crowdVolume), alone, alone * 0.1f) << clip.name;
    }
}

TEST_F(Loopback, TheLimiterHoldsAVolleyAtFullVolume)
{
    audio.SetMasterVolume(1);
    for (int i = 0; i < 20; ++i)
        audio.PlayGlobalSound(SOUNDS.SFX.SNIPER1, Group::SFX, {.varyPitch = true, .maxPitchDelta = 0.3f});
    // The peak has to reach full scale as well as keep to it, so a limiter that turns the volley
    // down too far fails too.
    EXPECT_NEAR(std::ranges::max(Record(0.5f)), 1, 0.02f);
}

TEST_F(Loopback, TheCeilingHoldsATooLoudVoiceToItAndLeavesAQuietOneAlone)
{
    // Stereo, so that it is heard at the output as it is, without a pan.
    constexpr AudioClip CLIP = SOUNDS.AMBIENT.RAIN_AMBIENCE;
    const float truePeak = engine::Wave::Load(CLIP).TruePeak();
    const AudioSettings& settings = AudioSettings::Get();
    // Lowered with the master, well clear of the device's own limiter, as the sound report does.
    const float ceiling = audio.mixer.ceilingDecibels = engine::AudioMixer::CEILING_DECIBELS - 12;
    const auto heardAt = [&](float overCeiling) {
        audio.KillAllSounds();
        // The gains on the way to the output add up in decibels. Solved for the master, they put
        // the clip's true peak exactly overCeiling above the ceiling.
        audio.mixer.masterDecibels =
            ceiling + overCeiling - truePeak - settings.makeUpDecibels - settings.groupDecibels.AMBIENT;
        audio.PlayGlobalSound(CLIP, Group::AMBIENT);
        return engine::Loudness::Of(Record(CLIP.Length()), engine::AudioMixer::LOOPBACK_RATE).truePeak;
    };
    // Below the ceiling a peak comes out as it went in, -2 as -2. Above it, 2 and 20 both come out
    // at 0.
    for (const auto& [overCeiling, heard] : {std::pair{-12.0f, -12.0f}, {-2.0f, -2.0f}, {2.0f, 0.0f}, {20.0f, 0.0f}})
        EXPECT_NEAR(heardAt(overCeiling), ceiling + heard, 0.2f) << overCeiling;
}

TEST(Sounds, EveryClipIsMadeAndNoneClipsOrClicks)
{
    // The table is nothing but clips, so a new one is checked without being listed here.
    for (const AudioClip clip : std::bit_cast<std::array<AudioClip, sizeof SOUNDS / sizeof(AudioClip)>>(SOUNDS)) {
        const engine::Wave wave = engine::Wave::Load(clip);
        // This has to stop the test, as minmax and the seam below need samples to work on.
        ASSERT_GT(wave.Seconds(), 0.2f) << clip.name;
        const auto [lowest, highest] = std::ranges::minmax(wave.samples);
        EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(2000), testing::Lt(32000)))
            << clip.name;

        // Played as a loop, the step from its last sample to its first is no greater than those around it.
        const auto step = [&](std::size_t i) {
            // Channels are interleaved, so the same channel's next sample lies wave.channels
            // further on. The remainder wraps the last frame round to the first.
            return std::abs(wave.samples[i % wave.samples.size()] -
                            wave.samples[(i + wave.channels) % wave.samples.size()]);
        };
        const std::size_t seam = wave.samples.size() - wave.channels;
        // Starting from 1 lets a seam in the midst of silence move by a single unit. The loop then
        // finds the greatest step within 399 frames on either side.
        int usualStep = 1;
        for (std::size_t i = 1; i < 400; ++i)
            usualStep = std::max({usualStep, step(seam - i * wave.channels), step(seam + i * wave.channels)});
        EXPECT_LE(step(seam), usualStep) << clip.name;
    }
    EXPECT_GE(SOUNDS.MUSIC.MAIN_MENU.Length(), 45);
}

} // namespace
} // namespace corvane::test
