#pragma once

#include "core/achievements/achievements.h"
#include "core/singleton.h"

namespace corvane {

/// The one way to the games service, in every scene. It reports nothing twice, and with `checkSaveVersion` nothing
/// for a run that was begun before MIN_BUILD_NUM.
class GamesServiceManager : public Singleton<GamesServiceManager> {
public:
    static constexpr int MIN_BUILD_NUM = 13005;

    /// A build number that is no decimal number counts as too old.
    static bool IsBuildTooOld(std::string_view build);
    /// Whether the present run must stay silent. Outside the game scene there is no run to silence.
    bool IsSaveVersionInvalid() const;

    void SubmitDaysScore(int days, bool checkSaveVersion);
    void SubmitZombiesScore(int zombies, bool checkSaveVersion);
    void SubmitPopulationScore(int population, bool checkSaveVersion);
    void UnlockAchievement(Achievement achievement, bool checkSaveVersion = false);
    void IncrementAchievement(Achievement achievement, float current, float goal, bool checkSaveVersion = false);
    void CheckDayAchievement(bool checkSaveVersion);

    /// The build that began the present run, or null where there are no saves to ask. The game scene sets it.
    std::function<const std::string*()> runFirstBuild;

private:
    void OnStart() override;
    void Submit(std::string_view leaderboard, int score, bool checkSaveVersion);
    bool MayReport(bool checkSaveVersion) const { return !checkSaveVersion || !IsSaveVersionInvalid(); }
};

} // namespace corvane
