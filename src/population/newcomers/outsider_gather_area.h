#pragma once

#include "core/singleton.h"
#include "core/util/random_point_rect.h"
#include "population/newcomers/outsider.h"

namespace corvane {

/// Brings a group of newcomers to the gate on some mornings. It needs no other manager: in the tutorial, which has
/// none, newcomers come when they are called for and everyone is let in.
class OutsiderGatherArea : public Singleton<OutsiderGatherArea> {
public:
    /// All in world units.
    struct Places {
        /// Newcomers appear within it.
        Rect gameViewBounds;
        Rect gatherArea;
        Vec2 gatePos{};
        Vec2 mainBasePos{};
    };

    explicit OutsiderGatherArea(const Places& places);

    /// Draws the day's one chance of a group.
    void OnOutsiderHour();
    void TryUpdateProbability(int currentDay);
    Routine WaitUntilOutsiderHour();

    /// The speed is in world units a second; without one they walk as the citizens do.
    void SpawnOutsiders(int number, bool shouldLeave, std::optional<float> overrideSpeed = {});
    void SpawnRandomNoOfOutsiders(bool shouldLeave, std::optional<float> overrideSpeed = {});
    void SpawnOutsider(bool shouldLeave, std::optional<float> overrideSpeed = {});
    void LoadOutsider(Vec2 pos, Vec2 spawnPos, Vec2 gatherPos, Outsider::OutsiderState state, float timeToLeave,
                      bool shouldLeave);
    void RemoveOutsider(Outsider& outsider);

    bool AvailableOutsiders() const { return !outsiders.empty(); }
    const std::vector<Ref<Outsider>>& GetOutsiders() const { return outsiders; }
    /// Whether there is room for one more, counting those who are on their way in.
    bool CanEnter() const;

    const Places places;
    bool TodaysOutsidersSpawned = false;
    /// The chance that a day brings a group.
    float CurrentProbability = 0;

private:
    void OnStart() override;
    Outsider& MakeOutsider(Vec2 position);

    RandomPointRect outsiderGroupBounds;
    std::vector<Ref<Outsider>> outsiders;
};

} // namespace corvane
