/*
 * Tests the sky and the land over time: seasons, weather, lightning, thunder and the lights that
 * answer to them. Most tests set the clock or hand the weather controller an event with a known
 * severity curve, run some frames, and compare what is shown with the curves in the shared data.
 * Several save and load midway, to check that a fade or an event goes on from where it stood.
 * Running to the hour at which an event is due to end checks its length.
 */
#include "core/achievements/achievements.h"
#include "core/text/localisation_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/particle_emitter.h"
#include "feedback/lights/light_controller.h"
#include "settlement/housing/base.h"
#include "support/settlement_test.h"
#include "world/seasons/seasons_controller.h"
#include "world/weather/lightning_controller.h"
#include "world/weather/weather_controller.h"
#include "world/weather/weather_data.h"
#include "world/weather/weather_sounds.h"

#include <set>

namespace corvane::test {
namespace {

using enum SeasonState;
using testing::ElementsAre;

struct Environment : SettlementTest {
    static WeatherController& Weather() { return *WeatherController::Instance(); }
    static SeasonsController& Seasons() { return *SeasonsController::Instance(); }

    // The event starts at the clock's present hour, so a test that needs a known end sets the
    // clock first.
    static void Begin(WeatherType type, int hours)
    {
        Weather().SetActiveWeatherEvent(
            {type, Clock().GetCurrentDayHour(), hours, WeatherController::GenerateSeverityCurve(hours)});
    }
};

TEST_F(Environment, AYearPassesThroughItsSeasonsAndEachKindOfWeather)
{
    // The settlement would not last a year by itself, so nothing but the sky and the land listens to the clock.
    Clock().onNightEvent.Clear();
    Clock().onDayEvent.Clear();
    Clock().hourlyEvent.Clear();
    Clock().AddHourlyListener(&Seasons(), &SeasonsController::RefreshSeason);
    Clock().AddHourlyListener(&Weather(), &WeatherController::OnNewHour);
    // Each frame now passes about 1.67 seconds of game time, which keeps a run of fifty days
    // short.
    Time::SetScale(100);

    // Begins with the season the game is expected to open in. Later ones are added only on a
    // change, so a wrong opening season would show as an extra entry.
    std::vector<SeasonState> seasons{SUMMER_TWO};
    std::set<WeatherType> weathers;
    std::vector<int> daysOfWinter;
    while (Clock().currentDay < 51) {
        RunFrames(1);
        if (seasons.back() != Seasons().CurrentSeasonState)
            seasons.push_back(Seasons().CurrentSeasonState);
        if (Weather().CurrentActiveWeatherEvent)
            weathers.insert(Weather().CurrentActiveWeatherEvent->weatherType);
        if (Seasons().IsWinter())
            daysOfWinter.push_back(Clock().currentDay);
    }

    // Which winter comes is left open; it need only be one of the winter states, which start at
    // WINTER_EASY. Seven stages make a year, and the eighth entry is the next year's SUMMER_TWO.
    EXPECT_THAT(seasons, ElementsAre(SUMMER_TWO, SUMMER_THREE, AUTUMN_ONE, AUTUMN_TWO, AUTUMN_THREE,
                                     testing::Ge(WINTER_EASY), SUMMER_ONE, SUMMER_TWO));
    // A day is noted for every frame of winter, so the list holds many repeats, but its ends still
    // give the first and the last day.
    EXPECT_EQ(daysOfWinter.front(), 36);
    EXPECT_EQ(daysOfWinter.back(), 48);
    // The set sorts by the enum's values, so this is their order and not the order in which the
    // weather came.
    EXPECT_THAT(weathers, ElementsAre(WeatherType::Raining, WeatherType::Snowing, WeatherType::Drought));
    EXPECT_THAT(notifications, testing::IsSupersetOf({Text("0309"), Text("0310"), Text("0418")}));
    EXPECT_TRUE(Achievements::s_noWinterLastsForever.IsUnlocked());
    EXPECT_TRUE(Achievements::s_quenched.IsUnlocked());
}

TEST_F(Environment, ASavedFadeResumesEvenFromItsFirstMoment)
{
    for (const float savedAfter : {0.0f, 4.0f}) {
        // Each pass starts from a settled season; without this the second would start in the
        // winter that the first one reached.
        Seasons().Load(5, 5, 0, 0);
        Seasons().BeginSeasonTransition(WINTER_HARD, 10);
        RunFor(savedAfter);
        SaveAndLoad();
        // Saved 4 seconds into a fade of 10, the progress must come back as 0.4. Saved at once it
        // is 0, which must not be taken for no fade at all.
        EXPECT_NEAR(Seasons().TransitionProgress, savedAfter / 10, 0.01);
        // Brings the whole fade to 9.9 seconds whenever it was saved. Winter must not count yet,
        // and must count 0.2 seconds later.
        RunFor(9.9f - savedAfter);
        EXPECT_FALSE(Seasons().IsWinter());
        RunFor(0.2f);
        EXPECT_TRUE(Seasons().IsWinter());
        EXPECT_EQ(Seasons().Look().winter, 1);
    }
}

TEST_F(Environment, SavedWeatherResumesAtItsSeverityAndEndsOnTime)
{
    for (const WeatherType type : {WeatherType::Raining, WeatherType::Drought}) {
        // From 10:00 an event of three hours ends at 13:00, the hour awaited below. Setting the
        // clock again gives the second kind of weather the same start.
        Clock().SetDateTime(20, 10, 0, false);
        Begin(type, 3);
        RunFor(20);
        const float severity = Weather().CurrentSeverity;
        const float charge = Weather().LightningCharge;
        SaveAndLoad();
        // Makes sure that the event had taken hold, since two zeros would be equal without proving
        // anything.
        EXPECT_GE(severity, 0.2f);
        // Compared exactly, so the value must come through the save without any rounding.
        EXPECT_EQ(Weather().CurrentSeverity, severity);
        EXPECT_EQ(Weather().LightningCharge, charge);
        RunToHour(13);
        EXPECT_FALSE(Weather().CurrentActiveWeatherEvent);
    }
}

TEST_F(Environment, EveryEventCastsTheShadowOfItsSeverityAndLeavesItAtTheEnd)
{
    const auto shadowOf = [](float severity) {
        return WeatherData::Get().cloudShadowStrengthBySeverity.Evaluate(severity);
    };
    for (const WeatherType type : {WeatherType::Raining, WeatherType::Snowing, WeatherType::Drought}) {
        Clock().SetDateTime(20, 10, 0, false);
        // Held up to its end, so that what the end leaves can be told from a clear sky.
        Weather().SetActiveWeatherEvent({type, Clock().GetCurrentDayHour(), 3, Curve::Linear(0, 0.5f, 3, 0.5f)});
        RunFor(1);
        const float severity = Weather().CurrentSeverity;
        EXPECT_GT(severity, 0);
        EXPECT_FLOAT_EQ(Weather().GetCloudOpacity(), shadowOf(severity));
        EXPECT_TRUE(engine::Camera::Main()->isOvercast) << "a full sun would hide the shadows";
        RunToHour(13);
        ASSERT_FALSE(Weather().CurrentActiveWeatherEvent);
        // The event is over, yet its last shadow must still stand at the moment of its end: the
        // opacity must not jump to that of a clear sky.
        EXPECT_FLOAT_EQ(Weather().GetCloudOpacity(), shadowOf(severity)) << static_cast<int>(type);
    }
}

TEST_F(Environment, RainAndSnowFallAtTheRateOfTheirSeverityWhateverTheZoom)
{
    const WeatherData& data = WeatherData::Get();
    for (const auto& [type, rateBySeverity] : {std::pair(WeatherType::Raining, &data.rainParticleRateBySeverity),
                                               std::pair(WeatherType::Snowing, &data.snowParticleRateBySeverity)})
        for (const float cameraSize : {0.4f, 1.2f, 6.0f}) {
            engine::Camera::Main()->size = cameraSize;
            Weather().SetActiveWeatherEvent({type, Clock().GetCurrentDayHour(), 3, Curve::Linear(0, 0.5f, 3, 0.5f)});
            RunFrames(2);
            float rate = 0;
            // The rate may be shared among several emitters, so their sum is what must match the
            // curve at each camera size.
            Weather().ForEach<engine::ParticleEmitter>([&rate](const auto& emitter) { rate += emitter.rate; });
            EXPECT_GT(Weather().CurrentSeverity, 0);
            EXPECT_FLOAT_EQ(rate, rateBySeverity->Evaluate(Weather().CurrentSeverity)) << cameraSize;
            // Ends the event, so that the next camera size starts without the one before.
            Weather().EndActiveWeatherEvent();
        }
}

TEST_F(Environment, DroughtGrassFadesInOverFifteenSecondsAndGoesWhenTheDroughtEnds)
{
    // A value that no fade gives, so that a listener that is never called cannot pass.
    float grass = -1;
    Weather().droughtGrassChanged.Add(&Weather(), [&grass](float shown) { grass = shown; });
    Weather().StartDroughtEvent(20);
    RunFor(7.5f);
    // Half of fifteen seconds gives half of the grass. The second wait goes to 15.5 seconds, past
    // the end of the fade.
    EXPECT_NEAR(grass, 0.5f, 0.01f);
    RunFor(8);
    // Its last step is a frame short of full.
    EXPECT_GT(grass, 0.99f);
    EXPECT_LT(grass, 1);
    Weather().EndActiveWeatherEvent();
    // The way out takes as long as the way in, but ends at exactly 0.
    RunFor(7.5f);
    EXPECT_NEAR(grass, 0.5f, 0.01f);
    RunFor(8);
    EXPECT_EQ(grass, 0);
}

TEST_F(Environment, AHeavyRainPlayedThroughRollsThunder)
{
    Clock().SetDateTime(20, 10, 0, false);
    Weather().SetActiveWeatherEvent({WeatherType::Raining, Clock().GetCurrentDayHour(), 3, Curve::Linear(0, 1, 3, 1)});
    const auto thunders = [] {
        // Compares only the sound of each entry, so every clap now playing is counted.
        return std::ranges::count(AudioManager::Instance()->CurrentSounds(),
                                  AudioManager::SOUNDS.AMBIENT.THUNDER_AMBIENCE, &AudioManager::CurrentSound::sound);
    };
    EXPECT_TRUE(RunUntil([&] { return thunders() > 0; }, 30));
}

TEST_F(Environment, NoThunderRollsInAPause)
{
    // A separate instance, driven by hand each frame, so that the severity it hears is the test's
    // own.
    WeatherSounds sounds;
    const auto thunders = [] {
        std::vector<const AudioManager::CurrentSound*> found;
        for (const auto& sound : AudioManager::Instance()->CurrentSounds())
            if (sound.sound.name == AudioManager::SOUNDS.AMBIENT.THUNDER_AMBIENCE.name)
                found.push_back(&sound);
        return found;
    };
    const auto rain = [&](float severity) {
        // Stops at the first clap, or after 3000 frames, which are 50 real seconds. That is why
        // exactly one clap is expected once time runs again.
        for (int frame = 0; frame < 3000 && thunders().empty(); ++frame) {
            RunFrames(1);
            sounds.ControlRainSounds(severity);
        }
    };
    // Rain too light for thunder, for longer than the least wait between two claps.
    for (int frame = 0; frame < 330; ++frame) {
        // The 330 frames make 5.5 seconds. With that wait already over, only the pause can hold
        // back the clap in the next step.
        RunFrames(1);
        sounds.ControlRainSounds(0);
    }
    ASSERT_TRUE(thunders().empty());
    // A clap begun now would not be held with the rest: it would roll at a crawl over the paused game.
    Time::SetScale(0);
    rain(1);
    EXPECT_TRUE(thunders().empty());
    Time::SetScale(1);
    rain(1);
    ASSERT_EQ(thunders().size(), 1);
    EXPECT_GT(thunders().front()->auSource->pitch, 0.5f);
}

TEST_F(Environment, StoredWeatherThatMakesNoSenseIsRefused)
{
    // The harms are a weather type out of range, one keyframe time fewer than there are values,
    // and a curve with no keyframes.
    const std::function<void(WeatherEventModel&)> harms[] = {
        [](auto& event) { event.WeatherType = 9; },
        [](auto& event) { event.KeyframeTimes.pop_back(); },
        [](auto& event) { event.KeyframeTimes = event.KeyframeValues = {}; },
    };
    Begin(WeatherType::Snowing, 5);
    // Read once from the running game, before any load is refused. Each harm then works on a fresh
    // copy, so that a refusal can be put down to that harm alone.
    const SaveFileModel stored = Saved();
    for (const auto& harm : harms) {
        SaveFileModel slot = stored;
        harm(*slot.environmentModel.ActiveWeatherEvent);
        StoreBody(engine::ToJsonAsItStands(slot));
        EXPECT_THROW(EnterGame(), engine::FileError);
    }
}

TEST_F(Environment, AnEventLastsBetweenItsLimitsWhateverItsOdds)
{
    // Odds of 0 give the longest event and huge odds the shortest: the length falls as the odds
    // rise, but stays between 3 and 48 hours.
    EXPECT_EQ(WeatherController::GenerateEventHourLength(0), 48);
    EXPECT_EQ(WeatherController::GenerateEventHourLength(1e6f), 3);
}

TEST_F(Environment, LightningCountsEveryBuildingAndBurnsThoseThatCan)
{
    Building& house = Build("House");
    RunFor(1);
    // Open ground, so this strike must not count towards the achievement.
    Weather().lightningController.StrikeAt({3, 3});
    EXPECT_FALSE(Achievements::s_highVoltage.IsUnlocked());

    Weather().lightningController.StrikeAt(house.WorldPosition());
    EXPECT_TRUE(house.IsCompromised());
    EXPECT_TRUE(Achievements::s_highVoltage.IsUnlocked());
    EXPECT_FALSE(Achievements::s_whatWereTheChances.IsUnlocked());

    // The first hit must survive the save, because the second achievement needs both. `house`
    // belongs to the scene that is left here and must not be used afterwards.
    SaveAndLoad();
    Weather().lightningController.StrikeAt(Buildings().mainBase->WorldPosition());
    // The base does not burn, but the strike on it still counts as a building hit.
    EXPECT_FALSE(Buildings().mainBase->IsCompromised());
    EXPECT_TRUE(Achievements::s_whatWereTheChances.IsUnlocked());
}

TEST_F(Environment, LampsKeepTheirHoursAndHordeNightsHaveTheirOwnLight)
{
    auto& lamp = Scene().Add<LightGroup>(LightGroupData{"lamp"});
    LightController::Instance()->AddLights({&lamp});
    // The clock stands still, so that the five seconds for the lights to settle cannot carry it
    // into another hour. The new hour is therefore announced by hand.
    Clock().IsTimeTicking = false;
    const auto lightAt = [&](int day, int hour) {
        Clock().SetDateTime(day, hour, 0, false);
        LightController::Instance()->OnNewHour(day, hour);
        RunFor(5);
        return engine::Camera::Main()->ambient;
    };

    const Colour midnight = lightAt(4, 0);
    EXPECT_EQ(lamp.CurrentState, LightState::On);
    // The same hour on two days, so only the day can make the difference.
    EXPECT_NE(lightAt(5, 0), midnight);
    EXPECT_EQ(lightAt(5, 12), Colour());
    EXPECT_EQ(lamp.CurrentState, LightState::Off);
}

TEST_F(Environment, CloudsDimTheNightAsMuchAsTheDay)
{
    Clock().IsTimeTicking = false;
    for (const int hour : {0, 12}) {
        Clock().SetDateTime(4, hour, 0, false);
        LightController::Instance()->OnNewHour(4, hour);
        // Clears the offset that the pass before left behind, or the second clear light would
        // already be dimmed.
        LightController::Instance()->SetSunIntensityOffset(0);
        RunFrames(1);
        const Colour clear = engine::Camera::Main()->ambient;
        LightController::Instance()->SetSunIntensityOffset(-0.25f);
        RunFrames(1);
        const Colour clouded = engine::Camera::Main()->ambient;
        // An offset of -0.25 must scale the light to three quarters. Taking a fixed amount away
        // would darken midnight by a larger share than noon.
        EXPECT_FLOAT_EQ(clouded.r, clear.r * 0.75f) << hour;
        EXPECT_FLOAT_EQ(clouded.b, clear.b * 0.75f) << hour;
    }
}

TEST_F(Environment, AFlameWaitsBeforeItFlickersAndThenBeginsItsFlickerFromTheStart)
{
    const LightData& data = LightData::Get();
    const float frame = 1 / 60.0f;
    std::vector<LightGroup*> torches;
    // Twenty flames, so that a single one that happens to start right cannot hide the others.
    for (int i = 0; i < 20; ++i)
        torches.push_back(&Scene().Add<LightGroup>(LightGroupData{"torch"}));
    for (LightGroup* torch : torches)
        LightController::TurnOnLightGroup(*torch);
    RunFrames(2);
    // A frame into its fade, each flame shows the first value of its flicker, or the value a frame after it.
    const float start = data.flickerCurve.Evaluate(0);
    for (LightGroup* torch : torches)
        torch->ForEach<engine::Light>([&](const engine::Light& light) {
            // The alpha is the fade times the flicker, so dividing by the fade leaves the flicker.
            // The tolerance is what the flicker changes in one frame, with a little for rounding.
            EXPECT_NEAR(light.colour.a / data.fadeInCurve.Evaluate(frame), start,
                        std::abs(data.flickerCurve.Evaluate(frame) - start) + 1e-4f);
        });
}

} // namespace
} // namespace corvane::test
