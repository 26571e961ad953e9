#pragma once

#include "core/stats/stats_models.h"
#include "core/time/time_model.h"
#include "defence/records/zombie_manager_model.h"
#include "engine/data/archive.h"
#include "population/records/citizen_manager_model.h"
#include "population/records/outsider_gather_area_model.h"
#include "population/records/skill_system_manager_model.h"
#include "run/saves/game_controller_model.h"
#include "settlement/inventory/inventory_manager_model.h"
#include "settlement/records/buildings_manager_model.h"
#include "world/weather/environment_model.h"

#include <chrono>

namespace corvane {

namespace engine {
class Database;
}

/// A save slot: the root of the tree of records that holds a whole run.
struct SaveFileModel {
    static constexpr const char* CLASS = "SaveFileModel";

    /// An empty slot with this build's stamp and the present time.
    static SaveFileModel Create(std::string saveFileName, std::string worldName);
    /// Nothing for an empty slot. One that cannot be read, or holds impossible values, throws FileError naming the
    /// file, the slot, the field and the problem. Only a file of an older version is read as an older record.
    static std::optional<SaveFileModel> Find(engine::Database& database, const std::string& key,
                                             Archive::Kind kind = Archive::Kind::StrictRecord);
    /// Reads a slot's body. A list far beyond its bound is refused before the rest is read.
    static SaveFileModel Read(std::string_view body, std::string_view documentName,
                              Archive::Kind kind = Archive::Kind::StrictRecord);
    static std::size_t MostEntries(std::string_view list);

    void Properties(Archive& archive);
    /// Refuses references from one record into another that lead nowhere.
    void CheckAcrossRecords(const Archive& archive) const;
    void Save();
    void Load() const;
    /// Nothing if the slot does not say.
    std::optional<std::chrono::system_clock::time_point> CreationTime() const;

    std::string saveFileName;
    std::string worldName;
    std::string saveFileInitialVersion;
    std::string saveFileInitialBuild;
    std::string saveFileInitialPlatform;
    /// Ticks of 100 nanoseconds since the start of year 1, with 01 in the top two bits for universal time.
    std::int64_t saveFileDateTimeCreated = 0;
    BuildingsManagerModel buildingsManagerModel;
    InventoryManagerModel inventoryManagerModel;
    CitizenManagerModel citizenManagerModel;
    TimeModel timeModel;
    EnvironmentModel environmentModel;
    ZombieManagerModel zombieManagerModel;
    GameControllerModel gameControllerModel;
    CurrentStatsModel currentStatsModel;
    OutsiderGatherAreaModel outsiderGatherAreaModel;
    SkillSystemManagerModel skillSystemManagerModel;
    /// Part of the format, though nothing sets it.
    bool HasCompletedTutorial = false;
};

} // namespace corvane
