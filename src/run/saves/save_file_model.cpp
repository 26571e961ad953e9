#include "run/saves/save_file_model.h"

#include "core/constants/build_info.h"
#include "core/time/day_hour.h"
#include "engine/data/archive.h"
#include "engine/data/database.h"
#include "population/skills/skill_tree.h"
#include "world/map/map_data.h"

#include <fmt/format.h>

#include <map>
#include <ranges>

namespace corvane {

namespace {

using Clock = std::chrono::system_clock;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr Ticks YEAR_ONE_TO_EPOCH = std::chrono::days(719'162);
constexpr std::int64_t UNIVERSAL_TIME = std::int64_t{1} << 62;

} // namespace

SaveFileModel SaveFileModel::Create(std::string saveFileName, std::string worldName)
{
    Log::Info("Setting up save file: {}", worldName);
    const BuildInfo& stamp = BuildInfo::Get();
    const Ticks now = duration_cast<Ticks>(Clock::now().time_since_epoch()) + YEAR_ONE_TO_EPOCH;
    return {std::move(saveFileName), std::move(worldName),        stamp.version, stamp.build,
            stamp.platform,          now.count() | UNIVERSAL_TIME};
}

std::optional<SaveFileModel> SaveFileModel::Find(engine::Database& database, const std::string& key, Archive::Kind kind)
{
    const std::optional<std::string> body = database.Find(CLASS, key);
    if (!body)
        return std::nullopt;
    const std::string documentName = fmt::format("{}, slot {}", database.File().filename().string(), key);
    auto slot = Read(*body, documentName, kind);
    // Whatever the body says, it must never be written over another slot.
    slot.saveFileName = key;
    return slot;
}

SaveFileModel SaveFileModel::Read(std::string_view body, std::string_view documentName, Archive::Kind kind)
{
    Archive::RequireListsWithin(body, documentName, &MostEntries);
    return engine::FromJson<SaveFileModel>(body, documentName, kind);
}

std::size_t SaveFileModel::MostEntries(std::string_view list)
{
    // The bounds that the records give their lists, by the lists' names, which no two records share.
    static const std::map<std::string, std::size_t, std::less<>> most = {
        {"buildings", BuildingsManagerModel::MostPlaces()},
        {"rubbles", BuildingsManagerModel::MostHeaps()},
        {"walls", BuildingsManagerModel::MostSections()},
        {"buildingsInConstruction", BuildingsManagerModel::MostPlaces()},
        {"burntPlots", BuildingsManagerModel::MostPlaces()},
        {"citizens", CitizenManagerModel::MostPeople()},
        {"citizenHealths", std::numeric_limits<std::size_t>::max()},
        {"JobSteps", JobModel::MOST_STEPS},
        {"outsiderModels", OutsiderGatherAreaModel::MOST_NEWCOMERS},
        {"attainedSkillsUIDs", SkillTree::Get().skills.size()},
        {"zombieGroups", ZombieManagerModel::MOST_ZOMBIE_GROUPS},
        {"zombies", ZombieGroupModel::MostZombies()},
        {"KeyframeValues", WeatherEventModel::MOST_KEYS},
        {"KeyframeTimes", WeatherEventModel::MOST_KEYS},
        {"tacticalPackages", std::numeric_limits<std::size_t>::max()},
    };
    // Any other list is no property of a slot of today, which the reading refuses, or one that an older record
    // held and that the migration passes over.
    static const std::size_t largest =
        std::ranges::max(most | std::views::values | std::views::filter([](std::size_t bound) {
                             return bound != std::numeric_limits<std::size_t>::max();
                         }));
    const auto found = most.find(list);
    return found != most.end() ? found->second : largest;
}

void SaveFileModel::Properties(Archive& archive)
{
    archive("saveFileName", saveFileName);
    archive("worldName", worldName);
    archive("saveFileInitialVersion", saveFileInitialVersion);
    archive("saveFileInitialBuild", saveFileInitialBuild);
    archive("saveFileInitialPlatform", saveFileInitialPlatform);
    archive("saveFileDateTimeCreated", saveFileDateTimeCreated);
    archive("buildingsManagerModel", buildingsManagerModel);
    archive("inventoryManagerModel", inventoryManagerModel);
    archive("citizenManagerModel", citizenManagerModel);
    archive("timeModel", timeModel);
    archive("environmentModel", environmentModel);
    archive("zombieManagerModel", zombieManagerModel);
    archive("gameControllerModel", gameControllerModel);
    archive("currentStatsModel", currentStatsModel);
    archive("outsiderGatherAreaModel", outsiderGatherAreaModel);
    archive("skillSystemManagerModel", skillSystemManagerModel);
    archive("HasCompletedTutorial", HasCompletedTutorial);
    // Every run has a main base. Without this record the slot would load as a ruin and then be saved as one.
    archive.Require(buildingsManagerModel.baseLevel > 0, "buildingsManagerModel", "is missing");
    if (archive.IsReading())
        CheckAcrossRecords(archive);
}

void SaveFileModel::CheckAcrossRecords(const Archive& archive) const
{
    // Only a run that is over has a breached section, and continuing it mends every one.
    for (const WallModel& wall : buildingsManagerModel.walls)
        archive.Require(wall.currentHealth > 0 || gameControllerModel.IsGameOver, "buildingsManagerModel.walls",
                        "holds a breached section in a run that goes on");
    // A spell of weather is stored from the hour in which it began.
    if (const auto& weather = environmentModel.ActiveWeatherEvent)
        archive.Require(DayHour{weather->StartDay, weather->StartHour}.GetHoursUntil({timeModel.day, timeModel.hour}) >=
                            0,
                        "environmentModel.ActiveWeatherEvent", "begins after the time of the slot");
    // The registry keeps every heap of the map, cleared or not: a slot short of one would bring it back whole.
    archive.Require(!archive.IsStrict() || buildingsManagerModel.rubbles.size() == MapData::Get().rubbles.size(),
                    "buildingsManagerModel.rubbles", "must hold each heap of the map");
    const int beds = buildingsManagerModel.SleepLocationCount();
    for (const CitizenModel& citizen : citizenManagerModel.citizens)
        archive.Require(citizen.SleepLocationIndex < beds, "citizenManagerModel.citizens",
                        "holds a bed beyond those of the buildings");
}

void SaveFileModel::Save()
{
    buildingsManagerModel.Save();
    inventoryManagerModel.Save();
    citizenManagerModel.Save();
    zombieManagerModel.Save();
    gameControllerModel.Save();
    currentStatsModel.Save();
    outsiderGatherAreaModel.Save();
    skillSystemManagerModel.Save();
    timeModel.Save();
    environmentModel.Save();
}

void SaveFileModel::Load() const
{
    timeModel.Load();
    // Buildings give the stock its room and the citizens their work and beds.
    buildingsManagerModel.Load();
    inventoryManagerModel.Load();
    // Zombies and citizens go into action as they are loaded: they need to know whether the run is over and what
    // they can carry, and what they do must be counted.
    gameControllerModel.Load();
    currentStatsModel.Load();
    skillSystemManagerModel.Load();
    environmentModel.Load();
    zombieManagerModel.Load();
    citizenManagerModel.Load();
    outsiderGatherAreaModel.Load();
}

std::optional<Clock::time_point> SaveFileModel::CreationTime() const
{
    const Ticks sinceEpoch = Ticks(saveFileDateTimeCreated & (UNIVERSAL_TIME - 1)) - YEAR_ONE_TO_EPOCH;
    if (saveFileDateTimeCreated <= 0 || abs(sinceEpoch) >= duration_cast<Ticks>(Clock::duration::max()))
        return std::nullopt;
    return Clock::time_point(sinceEpoch);
}

} // namespace corvane
