/*
 * Loads the chosen slot into the game, or sets up a new game in it, and from then on stores the
 * game's state together with the best values. Nothing is written until the start has finished
 * loading. Hourly saves wait for the end of the frame, while a loss of focus saves at once. Both
 * go through SaveGame, which writes a body only if it can be read back.
 */
#include "run/saves/game_database_interface.h"

#include "core/achievements/games_service_manager.h"
#include "core/flow/game_start_info.h"
#include "core/flow/scene_controller.h"
#include "core/text/localisation_manager.h"
#include "core/text/notifications.h"
#include "core/time/time_controller.h"
#include "engine/data/archive.h"
#include "engine/data/games_service.h"
#include "engine/system/files.h"
#include "run/saves/new_game.h"
#include "run/saves/save_file_model.h"

#include <algorithm>

namespace corvane {

using namespace GameStartInfo;

namespace {

constexpr int HOURS_BETWEEN_SAVES = 3;

// Kept outside the class instance, so the counts run on when a later game scene makes a new
// interface.
GameDatabaseInterface::ReadBacks readBacks;

std::string ChosenKey()
{
    // Slots count from 1, so 0 and SLOT_COUNT + 1 both fall back to slot 1.
    if (SAVE_NUM >= 1 && SAVE_NUM <= SLOT_COUNT)
        return SAVE_FILE_KEYS[SAVE_NUM];
    Log::Warning("Save number not valid - defaulting to save 1");
    return SAVE_FILE_KEYS[1];
}

} // namespace

GameDatabaseInterface::GameDatabaseInterface()
    : database(engine::Database::defaultConfiguration),
      saveFileModel(std::make_unique<SaveFileModel>()),
      bestValuesModel(std::make_unique<BestValuesModel>())
{
}

// Defined here because the header only declares the two models, and unique_ptr needs their full
// types to delete them.
GameDatabaseInterface::~GameDatabaseInterface() = default;

void GameDatabaseInterface::OnStart()
{
    // A slot that cannot be read throws out of here with maySave still false, so no later save can
    // overwrite it.
    const std::string key = ChosenKey();
    FindBestValues();
    if (auto stored = SaveFileModel::Find(database, key)) {
        Log::Info("Loading save file: {}", key);
        *saveFileModel = std::move(*stored);
        saveFileModel->Load();
        bestValuesModel->Load();
        maySave = true;
    } else {
        BeginNewSlot(key);
    }
    TimeController::Instance()->AddHourlyListener(this, &GameDatabaseInterface::OnHourSave);
    engine::Stage::Current().frameEnded.Add(this, [this] {
        if (isSaveDue)
            SaveGame();
    });
    slotOpened.Raise();
}

// The model is assigned only after a successful parse; a missing or damaged record leaves it at
// its defaults.
void GameDatabaseInterface::FindBestValues()
{
    const auto body = database.Find(BestValuesModel::CLASS, BestValuesModel::KEY);
    try {
        if (body)
            *bestValuesModel =
                engine::FromJson<BestValuesModel>(*body, BestValuesModel::KEY, engine::Archive::Kind::StrictRecord);
    } catch (const engine::FileError& failure) {
        // Losing the records is no reason to keep the player from the run, but what is left of them is kept.
        const std::string aside = engine::SetAsideName(BestValuesModel::KEY, [this](const std::string& key) {
            return database.Find(BestValuesModel::CLASS, key).has_value();
        });
        Log::Warning("{}; set aside as {}", failure.what(), aside);
        // Only the parse of an existing body can throw above, so body holds a value here. The copy
        // must be made now, since the next save overwrites the record under KEY.
        TryWrite([&] { database.Put(BestValuesModel::CLASS, aside, *body); });
    }
}

void GameDatabaseInterface::BeginNewSlot(const std::string& key)
{
    Log::Info("Adding new save file: {}", key);
    *saveFileModel = SaveFileModel::Create(key, WORLD_NAME);
    SetUpNewGame();
    bestValuesModel->Load();
    // Must come before SaveGame, which otherwise returns without writing the new slot.
    maySave = true;
    SaveGame();

    const auto exists = [this](const char* slot) { return database.Find(SaveFileModel::CLASS, slot).has_value(); };
    // Runs after the save, so the new slot counts too; entry 0 is skipped because it is no slot.
    if (std::all_of(SAVE_FILE_KEYS.begin() + 1, SAVE_FILE_KEYS.end(), exists))
        GamesServiceManager::Instance()->UnlockAchievement(Achievements::s_sharingIsCaring);
}

void GameDatabaseInterface::OnHourSave(int, int currentHour)
{
    // Hour 6 asks for a save, hour 7 does not. Several requests within a frame end in one save.
    if (currentHour % HOURS_BETWEEN_SAVES == 0)
        SaveAtEndOfFrame();
}

void GameDatabaseInterface::OnFocusChange(bool hasFocus)
{
    // Set before saving, because SaveGame reads it to leave out the success message. A failure is
    // still announced.
    quitting = !hasFocus;
    if (quitting)
        SaveGame();
}

bool GameDatabaseInterface::SaveGame()
{
    isSaveDue = false;
    // Having nothing to save counts as success, so callers do not take it for a failed write.
    if (!maySave)
        return true;
    Log::Info("Saving....");
    // Has to run before bodyReadsBack is tested below, as it sets that flag for this very body. If
    // the body is refused, the best values are not written either.
    const std::string body = CurrentBody();
    bestValuesModel->Save();
    const bool isSaved = bodyReadsBack ? TryWrite([&] {
        database.Put(SaveFileModel::CLASS, saveFileModel->saveFileName, body);
        database.Put(BestValuesModel::CLASS, BestValuesModel::KEY, engine::ToJson(*bestValuesModel));
    })
                                       : TellFailure();
    engine::GamesService::Flush();
    lastSaveFailed = !isSaved;
    if (isSaved && !quitting)
        Notifications::Post(Text("0068"));
    return isSaved;
}

void GameDatabaseInterface::StopSaving()
{
    // Read before maySave is cleared, since LastSaveFailed is false without it.
    playLost |= LastSaveFailed();
    maySave = false;
}

bool GameDatabaseInterface::RestartGame()
{
    SaveGame();
    Log::Info("Removing save file: {}", saveFileModel->saveFileName);
    // If the removal fails, saving stays on and the run can continue.
    if (!TryWrite([this] { database.Remove(SaveFileModel::CLASS, saveFileModel->saveFileName); }))
        return false;
    // The run is given up on purpose: nothing of it is lost.
    lastSaveFailed = false;
    StopSaving();
    Time::SetScale(1);
    SceneController::Instance()->StartLoadingTutorialScene();
    return true;
}

bool GameDatabaseInterface::TryWrite(const Action& changes)
{
    try {
        database.Write(changes);
        return true;
    } catch (const engine::FileError& failure) {
        Log::Error("The game could not be saved: {}", failure.what());
        return TellFailure();
    }
}

bool GameDatabaseInterface::TellFailure()
{
    const std::string news = Text("save.failed");
    Notifications::Post(news);
    saveFailed.Raise(news);
    return false;
}

const GameDatabaseInterface::ReadBacks& GameDatabaseInterface::BodiesReadBack()
{
    return readBacks;
}

const std::string& GameDatabaseInterface::GetInitialBuildNum() const
{
    return saveFileModel->saveFileInitialBuild;
}

std::string GameDatabaseInterface::CurrentBody()
{
    saveFileModel->Save();
    std::string body = engine::ToJson(*saveFileModel);
    // What the next start would refuse is never written: the last save stays, and the player hears that this one
    // failed. A fault of the rules, which is logged for the game's makers to mend.
    try {
        // Counted before the attempt, so a refused body appears in both figures: 8 bodies with 1
        // refused means 7 read back.
        ++readBacks.bodies;
        SaveFileModel::Read(body, saveFileModel->saveFileName);
        bodyReadsBack = true;
    } catch (const engine::FileError& failure) {
        ++readBacks.refused;
        Log::Error("The game would not read back what it was about to save: {}", failure.what());
        bodyReadsBack = false;
    }
    return body;
}

} // namespace corvane
