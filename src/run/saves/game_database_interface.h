#pragma once

#include "core/singleton.h"
#include "engine/data/database.h"

namespace corvane {

struct BestValuesModel;
struct SaveFileModel;

/// The game scene's way to the saves. Its start loads the chosen slot or sets up a new game in it, and throws
/// FileError for a slot that cannot be read. From then on it saves every third hour and whenever focus is lost.
class GameDatabaseInterface : public Singleton<GameDatabaseInterface> {
public:
    GameDatabaseInterface();
    ~GameDatabaseInterface() override;

    /// Writes the slot and the best values in one transaction, and tells the player whether that worked.
    /// False if the write failed.
    bool SaveGame();
    /// Saves once this frame has done all its work.
    void SaveAtEndOfFrame() { isSaveDue = true; }
    /// For a run that is being left: what still happens behind the loading screen does not count. Left after a save
    /// that failed, what was played since is lost, and the game ends with a failure whenever it ends.
    void StopSaving();
    /// Whether a run of this start was left with what was played since its last save lost.
    static bool WasPlayLost() { return playLost; }
    /// Whether leaving now would lose what was played since the last save that worked.
    bool LastSaveFailed() const { return maySave && lastSaveFailed; }
    /// Deletes the slot and leaves for the tutorial. False if the slot could not be deleted.
    bool RestartGame();

    /// How many bodies the game has made to save, or to show, since it started, and how many of them would not read
    /// back.
    struct ReadBacks {
        int bodies = 0;
        int refused = 0;
    };
    static const ReadBacks& BodiesReadBack();
    void OnHourSave(int currentDay, int currentHour);

    const std::string& GetInitialBuildNum() const;
    /// The slot's body as a save would write it now.
    std::string CurrentBody();

    /// The screens show the loaded figures at once, without gliding to them.
    Event<> slotOpened;
    /// With the player's words for it, which also go out as a notification. A pause holds that back, and a failure
    /// as the run ends must not wait for the player to carry on.
    Event<const std::string&> saveFailed;

private:
    void OnStart() override;
    void OnFocusChange(bool hasFocus) override;
    void FindBestValues();
    void BeginNewSlot(const std::string& key);
    bool TryWrite(const Action& changes);
    /// Tells the player that the save failed; false.
    bool TellFailure();

    engine::Database database;
    std::unique_ptr<SaveFileModel> saveFileModel;
    std::unique_ptr<BestValuesModel> bestValuesModel;
    /// False until the load has finished, since half a game must never be written.
    bool maySave = false;
    bool isSaveDue = false;
    bool lastSaveFailed = false;
    static inline bool playLost = false;
    /// Whether the body that CurrentBody made last reads back as the next start would read it.
    bool bodyReadsBack = true;
    /// Focus is lost, so nobody would read a notification.
    bool quitting = false;
};

} // namespace corvane
