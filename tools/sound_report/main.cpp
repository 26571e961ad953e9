// Renders the game's own mix offline, through the engine's mixer, and measures it: the loudness and true peak of each
// scene by group, every blow's margin over the loudest bed, and how soon each effect is heard after it is asked for.
// docs/sound.md explains the figures and their limits. Ends with 1 if any of them is beyond its limit.

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/loudness.h"
#include "engine/data/preferences.h"
#include "engine/graphics/camera.h"
#include "engine/math/random.h"
#include "engine/scene/stage.h"
#include "engine/system/data_folder.h"
#include "engine/system/log.h"
#include "feedback/audio/audio_manager.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace corvane {
namespace {

using Group = AudioManager::MixerGroup;
using engine::Loudness;
constexpr const SoundsContainer& CLIPS = AudioManager::SOUNDS;
constexpr const SoundEffects& SFX = CLIPS.SFX;
constexpr const AmbientSounds& AMBIENT = CLIPS.AMBIENT;

constexpr float FRAME = 1 / 60.0f;
constexpr int RATE = engine::AudioMixer::LOOPBACK_RATE;
/// The mix is rendered this far down, with each voice's ceiling, and lifted again afterwards, so that the device's
/// limiter never touches it and the peaks are those that reach the limiter.
constexpr float HEADROOM_DECIBELS = 30;

// The limits.
constexpr float MOST_PEAK_AT_DEFAULT = -1;
constexpr float MOST_PEAK_AT_FULL = 6;
constexpr float LEAST_BLOW_MARGIN = 6;
constexpr float MOST_LEVEL_CHANGE = 4;
constexpr float MOST_STRIKE_ONSET_MS = 20;
/// A new town opens at a camera size of 2.8, of sizes from 0.25 to 6, where the camera stands this far back from the
/// ground: a local sound is heard from there.
constexpr float OPENING_DEPTH = -0.5f;

/// One call of the game, with the volume, pitch and group that its caller gives it. A local sound is heard at the
/// zoom the game opens at, in the middle of the screen unless its cue says otherwise.
struct Call {
    std::string_view name;
    std::vector<AudioClip> clips;
    Group group;
    SoundOptions options;
    bool local = true;
};

// Restated from the callers; the report measures these as the game plays them.
const Call MENU_MUSIC{"the menu's music", {CLIPS.MUSIC.MAIN_MENU}, Group::MUSIC, {.loop = true}, false};
const Call DAY_BED{
    "day", {AMBIENT.DAY_AMBIENCE1, AMBIENT.DAY_AMBIENCE2}, Group::AMBIENT, {.unscaled = true, .loop = true}, false};
const Call NIGHT_BED{"night",
                     {AMBIENT.NIGHT_AMBIENCE1, AMBIENT.NIGHT_AMBIENCE2},
                     Group::AMBIENT,
                     {.unscaled = true, .loop = true},
                     false};
const Call NIGHT_WIND{
    "night wind", {AMBIENT.NIGHT_AMBIENCE_WIND}, Group::AMBIENT, {.unscaled = true, .loop = true}, false};
const Call CAMPFIRE{"campfire",
                    {AMBIENT.FIRE},
                    Group::AMBIENT,
                    {.minDistance = 0.1f, .maxDistance = 0.2f, .pitch = 0.6f, .unscaled = true, .loop = true}};
const Call FORGE{"forge",
                 {AMBIENT.FORGE_AMBIENCE},
                 Group::AMBIENT,
                 {.minDistance = 0.1f, .maxDistance = 0.25f, .varyPitch = true, .maxPitchDelta = 0.3f, .loop = true}};
const Call BUILDING_SITE{
    "building site",
    {SFX.CONSTRUCTION},
    Group::SFX,
    {.minDistance = 0.1f, .maxDistance = 0.4f, .varyPitch = true, .maxPitchDelta = 0.3f, .loop = true}};
const Call AXE{"axe",
               {SFX.WOOD_CHOP1, SFX.WOOD_CHOP2},
               Group::SFX,
               {.maxDistance = 2.5f, .volume = 0.3f, .pitch = 0.7f, .varyPitch = true, .maxPitchDelta = 0.3f}};
const Call ANVIL{"anvil",
                 {SFX.BLACKSMITH_WORK},
                 Group::SFX,
                 {.maxDistance = 0.6f, .volume = 0.2f, .pitch = 0.7f, .varyPitch = true, .maxPitchDelta = 0.3f}};
const Call LAST_ANVIL{
    "anvil, last blow", {SFX.BLACKSMITH_WORK}, Group::SFX, {.maxDistance = 1.2f, .volume = 0.6f, .pitch = 0.6f}};
const Call SKILL_POINT{"skill point",
                       {SFX.BLACKSMITH_WORK},
                       Group::SFX,
                       {.volume = 0.15f, .pitch = 2, .varyPitch = true, .maxPitchDelta = 0.2f},
                       false};
const Call SKILL{
    "skill", {SFX.SKILL_UPGRADE}, Group::SFX, {.volume = 0.7f, .varyPitch = true, .maxPitchDelta = 0.05f}, false};
const Call FAR_BLAST{
    "far blast", {SFX.EXPLOSION1, SFX.EXPLOSION2}, Group::SFX, {.volume = 0.02f, .unscaled = true}, false};
const Call FAR_GUNS{"far guns", {SFX.GUNFIRE}, Group::SFX, {.volume = 0.004f, .unscaled = true}, false};
const Call STRIKE{
    "knife", {SFX.KNIFE1, SFX.KNIFE2}, Group::SFX, {.volume = 0.1f, .varyPitch = true, .maxPitchDelta = 0.3f}};
const Call WOODEN_WALL{"wooden wall",
                       {SFX.WOOD_HIT1, SFX.WOOD_HIT2},
                       Group::SFX,
                       {.volume = 0.1f, .varyPitch = true, .maxPitchDelta = 0.3f}};
const Call METAL_WALL{"metal wall",
                      {SFX.METAL_HIT1, SFX.METAL_HIT2, SFX.METAL_HIT3},
                      Group::SFX,
                      {.volume = 0.17f, .varyPitch = true, .maxPitchDelta = 0.3f}};
const Call LADDER{"ladder", {SFX.METAL_LADDER_CLIMB}, Group::SFX, {.maxDistance = 0.5f, .volume = 0.3f, .pitch = 0.8f}};
const Call AIM{
    "aim", {SFX.GUN_COCK}, Group::SFX, {.maxDistance = 0.3f, .volume = 0.2f, .varyPitch = true, .maxPitchDelta = 0.3f}};
const Call SHOT{
    "shot", {SFX.SNIPER1}, Group::SFX, {.maxDistance = 3, .volume = 0.5f, .varyPitch = true, .maxPitchDelta = 0.3f}};
const Call CRATE{"crate", {SFX.WOOD_HIT1}, Group::SFX, {.varyPitch = true, .maxPitchDelta = 0.3f}};
const Call RAIN{
    "rain", {AMBIENT.RAIN_AMBIENCE}, Group::AMBIENT, {.unscaled = true, .loop = true, .fadeInTime = 5}, false};
const Call LOUD_THUNDER{"thunder",
                        {AMBIENT.THUNDER_AMBIENCE},
                        Group::AMBIENT,
                        {.volume = 0.6f, .varyPitch = true, .maxPitchDelta = 0.3f},
                        false};
const Call SOFT_THUNDER{"thunder",
                        {AMBIENT.THUNDER_AMBIENCE},
                        Group::AMBIENT,
                        {.volume = 0.2f, .varyPitch = true, .maxPitchDelta = 0.3f},
                        false};
const Call LIGHTNING{
    "lightning", {SFX.LIGHTNING_STRIKE}, Group::SFX, {.volume = 1.5f, .varyPitch = true, .maxPitchDelta = 0.2f}, false};

/// The blows that must stand out from every bed.
const std::vector<const Call*> BLOWS = {&STRIKE, &WOODEN_WALL, &METAL_WALL, &AXE};

struct Cue {
    float at;
    const Call* call;
    /// Which of the call's clips.
    std::size_t clip = 0;
    /// Of a local sound, from the middle of the screen.
    Vec2 from{};
};

struct Scene {
    std::string_view name;
    std::vector<Cue> cues;
};

/// A cue every `period` seconds from `first`, taking the call's clips in turn.
void Repeat(std::vector<Cue>& cues, const Call& call, float first, float period, float seconds, Vec2 from = {})
{
    std::size_t count = 0;
    for (float at = first; at < seconds; at += period)
        cues.push_back({at, &call, count++ % call.clips.size(), from});
}

// Restated from the game: a smith strikes 18 times in each 15-second step of work, and once more as it ends; a knife
// fighter strikes every 1.5 seconds, and a zombie at a wall every second.
constexpr float SMITH_STEP = 15;
constexpr int SMITH_HITS_PER_STEP = 18;
constexpr float KNIFE_PERIOD = 1.5f;
constexpr float WALL_HIT_PERIOD = 1;
/// On an ordinary night, at the wall that the zombies reach first.
constexpr int FIGHTERS_AT_THE_WALL = 4;
constexpr int ZOMBIES_AT_THE_WALL = 4;
/// How far along the wall they stand from one another.
constexpr float SPACING = 0.15f;

std::vector<Scene> Scenes(float seconds)
{
    Scene menu{"main menu", {{0, &MENU_MUSIC}}};

    Scene day{"a day at work", {{0, &DAY_BED, 1}, {0, &FORGE}, {0, &BUILDING_SITE}}};
    Repeat(day.cues, AXE, 0.5f, 1.7f, seconds);
    Repeat(day.cues, ANVIL, 1.1f, SMITH_STEP / SMITH_HITS_PER_STEP, seconds);
    Repeat(day.cues, LAST_ANVIL, 1.1f + SMITH_STEP, SMITH_STEP, seconds);
    Repeat(day.cues, SKILL_POINT, 4, 29, seconds);
    Repeat(day.cues, SKILL, 6.5f, 31, seconds);
    Repeat(day.cues, FAR_BLAST, 3, 37, seconds);
    Repeat(day.cues, FAR_GUNS, 21, 37, seconds);

    Scene night{"a night fight at the wall", {{0, &NIGHT_BED, 1}, {0, &NIGHT_WIND}, {0, &CAMPFIRE}}};
    // The fighters and the zombies come to the wooden wall one by one, each then keeping to its own beat; a zombie
    // strikes a metal wall further along.
    engine::Random random(2);
    for (int fighter = 0; fighter < FIGHTERS_AT_THE_WALL; ++fighter)
        Repeat(night.cues, STRIKE, random.Range(0.2f, 2.0f), KNIFE_PERIOD, seconds,
               {SPACING * (static_cast<float>(fighter) - 1.5f), -0.05f});
    for (int zombie = 0; zombie < ZOMBIES_AT_THE_WALL; ++zombie)
        Repeat(night.cues, WOODEN_WALL, random.Range(0.0f, 2.0f), WALL_HIT_PERIOD, seconds,
               {SPACING * (static_cast<float>(zombie) - 1.5f), 0.05f});
    Repeat(night.cues, METAL_WALL, 0.9f, WALL_HIT_PERIOD, seconds, {0.8f, 0.3f});
    Repeat(night.cues, LADDER, 1, 23, seconds);
    Repeat(night.cues, AIM, 2.5f, 7, seconds);
    Repeat(night.cues, SHOT, 3.2f, 3.1f, seconds);
    Repeat(night.cues, CRATE, 5, 17, seconds);

    Scene storm{"a storm", {{0, &DAY_BED}, {0, &RAIN}}};
    Repeat(storm.cues, LOUD_THUNDER, 2, 11, seconds);
    Repeat(storm.cues, SOFT_THUNDER, 7, 13, seconds);
    Repeat(storm.cues, LIGHTNING, 4, 9, seconds);
    return {menu, day, night, storm};
}

struct Sliders {
    std::string_view name;
    float master;
};
constexpr Sliders DEFAULT_SLIDERS{"default", 0.5f};
constexpr Sliders FULL_MASTER{"full master", 1};

/// Left and right in turns.
using Samples = std::vector<float>;

/// Plays the cues on a stage of their own, as the game would, with only the group `heard` audible, and returns the mix.
Samples Render(const std::vector<Cue>& cues, Sliders sliders, Group heard, float seconds)
{
    engine::SeedRandom(1);
    engine::Stage stage;
    auto& audio = stage.Persistent().Add<AudioManager>(engine::AudioOutput::Loopback);
    stage.Scene().Add<engine::Camera>().depth = OPENING_DEPTH;
    const auto level = [&](Group group) { return heard == group ? 1.0f : 0.0f; };
    audio.SetSoundVolumes(sliders.master, level(Group::AMBIENT), level(Group::MUSIC), level(Group::SFX));
    audio.mixer.masterDecibels -= HEADROOM_DECIBELS;
    audio.mixer.ceilingDecibels -= HEADROOM_DECIBELS;

    Samples samples;
    std::size_t next = 0;
    std::vector<Cue> order = cues;
    std::ranges::stable_sort(order, {}, &Cue::at);
    for (float time = 0; time < seconds - FRAME / 2; time += FRAME) {
        for (; next < order.size() && order[next].at <= time + FRAME / 2; ++next) {
            const Call& call = *order[next].call;
            const AudioClip clip = call.clips[order[next].clip];
            if (call.local)
                audio.PlayLocalSound(clip, call.group, order[next].from, call.options);
            else
                audio.PlayGlobalSound(clip, call.group, call.options);
        }
        stage.RunFrame(FRAME);
        std::ranges::copy(audio.mixer.Render(FRAME), std::back_inserter(samples));
    }
    const float lift = std::pow(10.0f, HEADROOM_DECIBELS / 20);
    for (float& sample : samples)
        sample *= lift;
    return samples;
}

Samples Sum(const std::vector<Samples>& parts)
{
    Samples sum(parts.front().size());
    for (const Samples& part : parts)
        for (std::size_t i = 0; i < sum.size() && i < part.size(); ++i)
            sum[i] += part[i];
    return sum;
}

/// The volume that a source plays at, which is at most full.
float Played(const SoundOptions& options)
{
    return std::min(options.volume, engine::AudioSource::MAX_VOLUME);
}

std::string Figure(float value, int decimals = 1)
{
    return std::isinf(value) ? std::string("-") : fmt::format("{:.{}f}", value, decimals);
}

struct Report {
    std::vector<std::string> failures;

    void Check(bool holds, std::string what)
    {
        if (!holds)
            failures.push_back(std::move(what));
    }
};

/// Returns how loud the menu's music is at the default sliders.
float MeasureScenes(Report& report, float seconds)
{
    float music = 0;
    fmt::print("| scene | sliders | whole: LUFS | true peak | ambience: LUFS | true peak | music: LUFS | true peak | "
               "effects: LUFS | true peak |\n|---|---|--:|--:|--:|--:|--:|--:|--:|--:|\n");
    const std::vector<Scene> scenes = Scenes(seconds);
    for (const Scene& scene : scenes) {
        for (const Sliders sliders : {DEFAULT_SLIDERS, FULL_MASTER}) {
            std::vector<Samples> groups;
            for (const Group group : {Group::AMBIENT, Group::MUSIC, Group::SFX})
                groups.push_back(Render(scene.cues, sliders, group, seconds));
            const Loudness whole = Loudness::Of(Sum(groups), RATE);
            fmt::print("| {} | {} | {} | {} |", scene.name, sliders.name, Figure(whole.integrated),
                       Figure(whole.truePeak));
            for (const Samples& group : groups) {
                const Loudness loudness = Loudness::Of(group, RATE);
                fmt::print(" {} | {} |", Figure(loudness.integrated), Figure(loudness.truePeak));
            }
            fmt::print("\n");
            const float most = sliders.master < 1 ? MOST_PEAK_AT_DEFAULT : MOST_PEAK_AT_FULL;
            report.Check(whole.truePeak <= most, fmt::format("{} at {} peaks at {:.1f} dBFS, above {:.0f}", scene.name,
                                                             sliders.name, whole.truePeak, most));
            if (&scene == &scenes.front() && sliders.master < 1)
                music = whole.integrated;
        }
    }
    return music;
}

struct Beds {
    float day = -std::numeric_limits<float>::infinity();
    float night = -std::numeric_limits<float>::infinity();

    float Loudest() const { return std::max(day, night); }
};

/// The beds, each over the whole of its loop, at the default sliders and at a full master.
std::pair<Beds, Beds> MeasureBeds()
{
    fmt::print("\n| bed | LUFS | at full master |\n|---|--:|--:|\n");
    std::pair<Beds, Beds> beds;
    const auto measure = [&beds](std::string_view name, const std::vector<Cue>& cues, float Beds::*loudest) {
        const float seconds = cues.front().call->clips[cues.front().clip].Length();
        fmt::print("| {} |", name);
        for (auto [sliders, measured] : {std::pair{DEFAULT_SLIDERS, &beds.first}, {FULL_MASTER, &beds.second}}) {
            const float loudness = Loudness::Of(Render(cues, sliders, Group::AMBIENT, seconds), RATE).integrated;
            fmt::print(" {} |", Figure(loudness));
            measured->*loudest = std::max(measured->*loudest, loudness);
        }
        fmt::print("\n");
    };
    measure("day 1", {{0, &DAY_BED, 0}}, &Beds::day);
    measure("day 2", {{0, &DAY_BED, 1}}, &Beds::day);
    measure("night 1 and its wind", {{0, &NIGHT_BED, 0}, {0, &NIGHT_WIND}}, &Beds::night);
    measure("night 2 and its wind", {{0, &NIGHT_BED, 1}, {0, &NIGHT_WIND}}, &Beds::night);
    return beds;
}

/// How many milliseconds after it was asked for the sound first comes within 6 dB of its peak.
float Onset(const Samples& samples)
{
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    const auto first = std::ranges::find_if(samples, [peak](float sample) { return std::abs(sample) >= peak / 2; });
    return static_cast<float>(std::distance(samples.begin(), first) / 2) * 1000 / RATE;
}

/// A call with its clip alone, at a pitch.
Samples Alone(const Call& call, std::size_t clip, float pitch, Sliders sliders = DEFAULT_SLIDERS)
{
    Call fixed = call;
    fixed.options.pitch = pitch;
    fixed.options.varyPitch = false;
    fixed.options.loop = false;
    const float seconds = std::max(0.5f, std::min(call.clips[clip].Length() / pitch, 3.0f));
    return Render({{0, &fixed, clip}}, sliders, call.group, seconds);
}

/// At a full master the loudest blows are held at their ceiling while the beds are not, so there they stand less clear.
void MeasureBlows(Report& report, const std::pair<Beds, Beds>& beds)
{
    fmt::print(
        "\n| blow | clip | volume | at its highest pitch: LUFS, loudest 400 ms | over the loudest bed, LU | at full "
        "master, LU |\n|---|---|--:|--:|--:|--:|\n");
    for (const Call* call : BLOWS)
        for (std::size_t clip = 0; clip < call->clips.size(); ++clip) {
            // At its highest pitch a blow is shortest, and so least loud.
            const float highest = call->options.pitch + (call->options.varyPitch ? call->options.maxPitchDelta : 0);
            const float momentary = Loudness::Of(Alone(*call, clip, highest), RATE).momentary;
            const float margin = momentary - beds.first.Loudest();
            const float atFull = Loudness::Of(Alone(*call, clip, highest, FULL_MASTER), RATE).momentary;
            const float marginAtFull = atFull - beds.second.Loudest();
            fmt::print("| {} | {} | {} | {} | {} | {} |\n", call->name, call->clips[clip].name, Played(call->options),
                       Figure(momentary), Figure(margin), Figure(marginAtFull));
            for (const auto& [sliders, over] : {std::pair{DEFAULT_SLIDERS, margin}, {FULL_MASTER, marginAtFull}})
                report.Check(over >= LEAST_BLOW_MARGIN,
                             fmt::format("{} is {:.1f} LU over the loudest bed at {}, below {:.0f}",
                                         call->clips[clip].name, over, sliders.name, LEAST_BLOW_MARGIN));
        }
}

void MeasureOnsets(Report& report, float seconds)
{
    fmt::print(
        "\n| effect | clip | volume | onset at its pitch, ms | at its lowest pitch, ms | true peak at full master "
        "|\n|---|---|--:|--:|--:|--:|\n");
    std::vector<std::pair<const Call*, std::size_t>> seen;
    for (const Scene& scene : Scenes(seconds))
        for (const Cue& cue : scene.cues) {
            const Call& call = *cue.call;
            if (call.options.loop || std::ranges::find(seen, std::pair{&call, cue.clip}) != seen.end())
                continue;
            seen.emplace_back(&call, cue.clip);
            const float pitch = call.options.pitch;
            const float lowest = pitch - (call.options.varyPitch ? call.options.maxPitchDelta : 0);
            const float atPitch = Onset(Alone(call, cue.clip, pitch));
            const float atLowest = Onset(Alone(call, cue.clip, lowest));
            const float peak = Loudness::Of(Alone(call, cue.clip, pitch, FULL_MASTER), RATE).truePeak;
            // Some are heard only closer than the game opens at.
            const auto onset = [peak](float ms) { return std::isinf(peak) ? std::string("-") : Figure(ms, 0); };
            fmt::print("| {} | {} | {} | {} | {} | {} |\n", call.name, call.clips[cue.clip].name, Played(call.options),
                       onset(atPitch), onset(atLowest), Figure(peak));
            if (&call == &STRIKE)
                report.Check(atLowest <= MOST_STRIKE_ONSET_MS,
                             fmt::format("{} strikes {:.0f} ms after it is asked for at pitch {}",
                                         call.clips[cue.clip].name, atLowest, lowest));
        }
}

int Run(float seconds)
{
    Report report;
    const float music = MeasureScenes(report, seconds);
    const std::pair<Beds, Beds> beds = MeasureBeds();
    MeasureBlows(report, beds);
    MeasureOnsets(report, seconds);

    // The game starts on a bed, whatever else is going on; the menu's music stands alone.
    fmt::print("\n| leaving the main menu for | change, LU |\n|---|--:|\n");
    for (const auto& [name, bed] :
         {std::pair{"the day's loudest bed", beds.first.day}, {"the night's loudest bed", beds.first.night}}) {
        const float change = bed - music;
        fmt::print("| {} | {:+.1f} |\n", name, change);
        report.Check(std::abs(change) <= MOST_LEVEL_CHANGE,
                     fmt::format("leaving the main menu for {} changes the level by {:.1f} LU", name, change));
    }

    for (const std::string& failure : report.failures)
        fmt::print(stderr, "{}\n", failure);
    return report.failures.empty() ? 0 : 1;
}

} // namespace
} // namespace corvane

int main(int argc, char** argv)
{
    CLI::App app("Renders the game's mix offline and measures it.");
    float seconds = 60;
    app.add_option("--seconds", seconds, "how long each scene lasts")->check(CLI::Range(2.0f, 600.0f));
    CLI11_PARSE(app, argc, argv);

    corvane::Log::Redirect([](corvane::Log::Kind kind, const std::string& line) {
        if (kind >= corvane::Log::Kind::Warning)
            fmt::print(stderr, "{}\n", line);
    });
    const corvane::engine::TemporaryFolder folder;
    corvane::engine::Preferences::Open(folder.path / "preferences.json");
    return corvane::Run(seconds);
}
