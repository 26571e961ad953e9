#pragma once

#include "core/engine_names.h"
#include "population/roster/starvation_info_struct.h"

#include <vector>

namespace corvane {

class CitizenManager;

struct CitizensToFeedWithFood {
    int citizensToFeedWithMeat = 0;
    int citizensToFeedWithWheat = 0;
};

/// Feeds those who are awake every hour, with meat first and then wheat, and starves those it cannot feed.
class Meals : public Node {
public:
    explicit Meals(CitizenManager& people) : people(people) {}

    void ConsumeFood(int currentDay, int currentHour);
    /// Marks as fed the records that have starved longest.
    void FeedCitizens(int numCitizensFed);
    /// Heals the fed records, wears down so many of the others and lets someone die for each that runs out.
    void DoStarvationDamage(int numCitizensNotFed);
    void GameOverByStarvation();

    int GetNumberSleepingCitizens() const;
    int GetNumberAwakeCitizens() const;
    /// What a meal would take from the stock as it is now.
    CitizensToFeedWithFood CalculateCitizensToFeedWithFood() const;
    void RecalculateCitizensNotGoingToBeFed();
    int GetCitizensNotGoingToBeFed() const { return citizensNotGoingToBeFed; }

    const std::vector<StarvationInfoStruct>& GetCitizenHealths() const { return citizenHealths; }
    void AddCitizenHealth(int health, int starvationHours) { citizenHealths.emplace_back(health, starvationHours); }
    void LoadCitizenStarvationTuple(const StarvationInfoStruct& record) { citizenHealths.push_back(record); }
    void ClearCitizenHealths() { citizenHealths.clear(); }

    /// The run has ended this way, and cannot be continued.
    bool DiedByStarvation = false;

private:
    void OnStart() override;
    /// Returns how many records ran out.
    int WearDownHealths(int numCitizensNotFed);
    /// Anyone is as likely to die as another. True if a tool was lost with them.
    bool StarveSomeone();

    CitizenManager& people;
    std::vector<StarvationInfoStruct> citizenHealths;
    int citizensNotGoingToBeFed = 0;
};

} // namespace corvane
