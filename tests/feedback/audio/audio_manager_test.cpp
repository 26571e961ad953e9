/*
 * Plays sounds through an AudioManager on a test stage and checks their pitch, volume, life and
 * number as time, scenes and the clock move on. Playing a sound returns a CurrentSound, whose
 * auSource turns false once the sound has ended. The manager is one of the stage's persistent
 * nodes, so it outlives the scene loads that change music and ambience. The last test does without
 * the fixture and opens the speakers output in a child process.
 */
#include "core/flow/scene_controller.h"
#include "core/time/time_controller.h"
#include "engine/audio/audio_mixer.h"
#include "engine/data/preferences.h"
#include "engine/system/files.h"
#include "feedback/audio/audio_manager.h"
#include "support/stage_test.h"

#include <cstdlib>

namespace corvane::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using Group = AudioManager::MixerGroup;
constexpr const SoundsContainer& SOUNDS = AudioManager::SOUNDS;

struct Audio : StageTest {
    Audio() { stage.Persistent().Add<SceneController>(SceneField{"menu"}, SceneField{"tutorial"}, SceneField{"game"}); }

    void EnterMenu()
    {
        stage.LoadScene("menu", [](Node&) {});
    }

    TimeController& EnterGame(int hour)
    {
        stage.LoadScene("game", [hour](Node& root) { root.Add<TimeController>().SetDateTime(1, hour, 0, false); });
        return *TimeController::Instance();
    }

    std::vector<std::string> Playing() const
    {
        std::vector<std::string> names;
        for (const auto& sound : audio.CurrentSounds())
            names.emplace_back(sound.sound.name);
        return names;
    }

    AudioManager::CurrentSound PlayRain(SoundOptions options = {})
    {
        options.loop = true;
        return audio.PlayGlobalSound(SOUNDS.AMBIENT.RAIN_AMBIENCE, Group::AMBIENT, options);
    }

    AudioManager& audio = stage.Persistent().Add<AudioManager>();
};

TEST_F(Audio, PitchAndLifeFollowTheTimeScaleUnlessUnscaled)
{
    const AudioClip clip = SOUNDS.SFX.SNIPER1;
    Time::SetScale(5);
    const auto scaled = audio.PlayLocalSound(clip, Group::SFX, {}, {.pitch = 0.5f});
    const auto unscaled = audio.PlayGlobalSound(clip, Group::SFX, {.pitch = 0.5f, .unscaled = true});
    const auto loop = audio.PlayGlobalSound(clip, Group::SFX, {.loop = true});
    EXPECT_EQ(scaled.auSource->pitch, 2.5f);

    // The speed takes the place of the sound's own pitch instead of multiplying it: 2, where 0.5
    // times 2 would give 1. A sound played unscaled keeps its 0.5.
    audio.SetSpeed(2);
    EXPECT_EQ(scaled.auSource->pitch, 2);
    EXPECT_EQ(unscaled.auSource->pitch, 0.5f);

    // Frames pass in real time, so at scale 5 a quarter of the clip's length is 1.25 lengths of
    // game time, and the scaled sound is over. The unscaled one goes within the next length,
    // although at half pitch the clip would need two.
    RunFor(clip.Length() / 4);
    EXPECT_THAT(audio.CurrentSounds(), ElementsAre(unscaled, loop));
    RunFor(clip.Length());
    EXPECT_THAT(audio.CurrentSounds(), ElementsAre(loop));
}

TEST_F(Audio, FadesRunInGameTimeAndWaitOutAPause)
{
    const auto rain = PlayRain({.volume = 0.5f, .fadeInTime = 2});
    RunFor(1);
    Time::SetScale(0);
    RunFor(5);
    EXPECT_NEAR(rain.auSource->GetVolume(), 0.25f, 0.01f);
    Time::SetScale(1);

    // The fade of 2 seconds first waits for 3, in which the fade-in can finish: full at 2.9, half
    // way down at 4, gone by 5.1.
    audio.FadeOutSound(rain, 2, 3);
    RunFor(2.9f);
    EXPECT_EQ(rain.auSource->GetVolume(), 0.5f);
    RunFor(1.1f);
    EXPECT_NEAR(rain.auSource->GetVolume(), 0.25f, 0.01f);
    RunFor(1.1f);
    EXPECT_FALSE(rain.auSource);
}

TEST_F(Audio, ARiseNeverHoldsUpAFadeOut)
{
    const auto rain = PlayRain();
    audio.FadeOutSound(rain, 5);
    RunFor(1);
    audio.LerpSoundToVolume(rain, 1.3f, 5);
    RunFor(4.1f);
    EXPECT_FALSE(rain.auSource);
}

TEST_F(Audio, AHandleToAnEndedSoundIsHarmless)
{
    const auto ended = PlayRain();
    EnterMenu();
    // Three ways to hold no sound: one ended by the change of scene, one never played, and one
    // played from an empty clip. Of the three calls on each, two log the warning, and the menu's
    // music has to play on.
    for (const auto& handle : {ended, AudioManager::CurrentSound(), audio.PlayGlobalSound({}, Group::SFX)}) {
        audio.KillSound(handle);
        audio.FadeInSound(handle, 1, 1);
        audio.FadeOutSound(handle, 1);
        RunFrames(1);
        EXPECT_EQ(TakeLogged("Audio Source for current sound was missing"), 2);
    }
    EXPECT_THAT(Playing(), ElementsAre("music/main_menu"));
}

TEST_F(Audio, VolumesAreClampedStoredAndApplied)
{
    // The order is master, ambient, music, effects. A negative volume leaves its setting alone and
    // unstored, while 2 is held to 1, which is 0 decibels.
    audio.SetSoundVolumes(-1, 0.25f, -1, 2);
    EXPECT_NEAR(audio.mixer.masterDecibels, -18.11f, 0.01f);
    EXPECT_THAT(audio.mixer.groupDecibels, ElementsAre(testing::FloatNear(-32.13f, 0.01f), 0, 0, 0));
    EXPECT_FALSE(engine::Preferences::Has("MUSIC_VOLUME"));

    audio.SetMusicVolume(0.3f);
    engine::Preferences::Open(dataFolder.path / "preferences.json");
    EXPECT_EQ(audio.GetMusicVolume(), 0.3f);

    // Stored values are brought into range when read: a word gives the default 0.5, 7 gives 1, and
    // -2 gives 0, although a negative argument above means no change.
    engine::ReplaceFile(dataFolder.path / "odd.json",
                        R"({"MASTER_VOLUME": "loud", "SFX_VOLUME": 7, "MUSIC_VOLUME": -2})");
    engine::Preferences::Open(dataFolder.path / "odd.json");
    EXPECT_EQ(audio.GetMasterVolume(), 0.5f);
    EXPECT_EQ(audio.GetSFXVolume(), 1);
    EXPECT_EQ(audio.GetMusicVolume(), 0);
}

TEST_F(Audio, ANewSceneFadesInFromWhereTheOldOneFadedTo)
{
    audio.FadeOutAllSounds(1);
    RunFor(1.1f);
    EXPECT_EQ(audio.mixer.masterDecibels, -80);

    EnterMenu();
    RunFor(1);
    EXPECT_NEAR(audio.mixer.groupDecibels[0], AudioManager::VolumeToAttenuation(0.5f), 0.5f);
    audio.FadeOutAllSounds(1);
    RunFor(0.55f);
    EXPECT_EQ(audio.mixer.masterDecibels, -80) << "the fade-in was stopped";
}

TEST_F(Audio, TheAmbienceMatchesTheLoadedHourAndNeverDoubles)
{
    TimeController& clock = EnterGame(0);
    clock.Load(3, 12, 0, false);
    EXPECT_THAT(Playing(), ElementsAre(StartsWith("ambient/day")));

    clock.SetDateTime(4, 7, 0, true);
    EXPECT_THAT(Playing(), ElementsAre(StartsWith("ambient/day")));

    // Late enough for the distant fighting to have ended.
    clock.SetDateTime(90, 20, 0, true);
    // Setting the same hour again must not start a second night. The day's sound lingers for about
    // three seconds beside the two of the night, hence three at 2.8 and two at 3.2.
    clock.SetDateTime(90, 20, 0, true);
    RunFor(2.8f);
    EXPECT_THAT(Playing(), testing::SizeIs(3));
    RunFor(0.4f);
    EXPECT_THAT(Playing(), ElementsAre(StartsWith("ambient/night"), "ambient/night_wind"));
}

TEST_F(Audio, DistantFightingIsHeardAtEvenHoursAndDiesOutByDayEighty)
{
    struct Case {
        int day, hour, least, most;
    };
    for (const auto [day, hour, least, most] : {Case{1, 2, 360, 420}, {60, 0, 70, 130}, {1, 3, 0, 0}, {80, 2, 0, 0}}) {
        audio.KillAllSounds();
        // No frame runs between the calls, so nothing ends and the sounds playing add up. The
        // bounds leave room for chance around 390 of 500 on day 1 and 100 on day 60.
        for (int i = 0; i < 500; ++i)
            audio.HourlyAudioManagerFunction(day, hour);
        EXPECT_THAT(std::ssize(Playing()), testing::AllOf(testing::Ge(least), testing::Le(most)))
            << day << ", " << hour;
    }
}

/// OpenAL reads its environment once, so this needs a process of its own.
TEST(AudioDeathTest, WithoutADeviceItWarnsOnceAndSoundsLastAsLong)
{
    // This style starts the test program anew for the child instead of only forking it, so OpenAL
    // has not read its environment yet when setenv runs.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto play = [] {
        setenv("ALSOFT_DRIVERS", "none", true);
        int warnings = 0;
        Log::Redirect([&](Log::Kind kind, const std::string&) { warnings += kind != Log::Kind::Info; });
        engine::Stage stage;
        auto& audio = stage.Persistent().Add<AudioManager>(engine::AudioOutput::Speakers);
        const auto shot = audio.PlayGlobalSound(SOUNDS.SFX.SNIPER1, Group::SFX);
        while (shot.auSource && Time::Now() < 10)
            stage.RunFrame(FRAME);
        std::_Exit(warnings == 1 && std::abs(Time::Now() - shot.sound.Length()) < 2 * FRAME ? 0 : 1);
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace corvane::test
