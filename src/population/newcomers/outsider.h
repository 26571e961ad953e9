#pragma once

#include "core/engine_names.h"

#include <functional>
#include <optional>

namespace corvane {

class CitizenNavigation;
class Figure;
class OutsiderGatherArea;
class WorldButton;

/// A stranger who walks up to the settlement and waits outside to be tapped in.
class Outsider : public Node {
public:
    enum class OutsiderState { Arriving, Arrived, Entering, Leaving };
    using Callback = std::function<void(Outsider&)>;

    Outsider(OutsiderGatherArea& area, Vec2 spawnPos);

    void Initialise(Vec2 gatherPos, Callback onTouchCallback, bool shouldLeave, std::optional<float> speed);
    void Load(Vec2 pos, Vec2 spawnPos, Vec2 gatherPos, OutsiderState state, float timeToLeave, bool shouldLeave,
              Callback onTouchCallback);

    /// Starts the walk or the wait that the state means.
    void SetState(OutsiderState newState);
    OutsiderState GetCurrentState() const { return currentState; }
    void OnTouch();
    void RetreatOnNight();

    void TravelToGatherPos();
    void TravelToSpawnPos();
    void TravelToBase();
    void OnArriveAtGatherPoint() { SetState(OutsiderState::Arrived); }
    void OnArriveAtMapBoundary() { Vanish(); }
    void OnArriveAtBase();

    Vec2 SpawnPos;
    Vec2 GatherPos{};
    /// Told when it leaves the world, either way.
    Callback OnDestroyCallback;
    /// Whether it tires of waiting.
    bool ShouldLeave = false;
    /// Seconds on the clock of game time.
    float TimeToLeave = 0;

private:
    void OnUpdate() override;
    void AllowTaps(bool allow);
    float Speed() const;
    void Vanish();

    OutsiderGatherArea& area;
    CitizenNavigation& navigation;
    Figure& figure;
    WorldButton& button;
    OutsiderState currentState = OutsiderState::Arriving;
    std::optional<float> overrideSpeed;
};

} // namespace corvane
