#include "defence/walls/wall_gate.h"

#include "core/time/time_controller.h"
#include "defence/walls/wall_view.h"
#include "defence/zombies/zombie_manager.h"
#include "engine/navigation/obstacle.h"
#include "population/roster/citizen_manager.h"
#include "world/map/map_data.h"

namespace corvane {

namespace {

constexpr float SECONDS_TO_CHANGE = 1;
/// World units to either side of the road.
constexpr float GATEWAY_HALF_WIDTH = 0.08f;

bool IsAnybodyOutside()
{
    return CitizenManager::Instance()->safety.NoOfCitizensOutsideBase > 0;
}

} // namespace

WallGate::WallGate() : Wall(WallLocation::LEFT, "WallGate")
{
    // Paths to the gate end outside, and from the far corners the shortest would cut through the wall.
    const Rect ground = GetBounds().Moved(-position);
    const float road = MapData::Get().gatePos.y - position.y;
    Add<engine::Obstacle>(engine::Obstacle::Box({{ground.min.x, road + GATEWAY_HALF_WIDTH}, ground.max}));
    Add<engine::Obstacle>(engine::Obstacle::Box({ground.min, {ground.max.x, road - GATEWAY_HALF_WIDTH}}));
}

void WallGate::OnStart()
{
    Wall::OnStart();
    TimeController::Instance()->AddOnDayListener(this, &WallGate::UpdateWallSprite);
    TimeController::Instance()->AddOnNightListener(this, &WallGate::UpdateWallSprite);
    ZombieManager::Instance()->AddZombieKilledListener(this, &WallGate::UpdateWallSprite);
    Safety& safety = CitizenManager::Instance()->safety;
    safety.AddCitizenPassedThroughGateListener(this, &WallGate::UpdateWallSprite);
    safety.AddOnSafeListener(this, &WallGate::OpenWallSprite, false);

    if (safety.IsSafeAndDay() || IsAnybodyOutside())
        ForceOpenWallSprite();
    else
        ShowAtOnce({.isOpen = false, .isBroken = IsWeak()});
}

void WallGate::UpdateWallSprite()
{
    if (level == 0)
        return;
    // A new level shows at once, whatever the gate is doing.
    Show(shown);
    if (TimeController::Instance()->IsNight()) {
        if (!IsAnybodyOutside())
            DoChangeStateAnimation({.isOpen = false, .isBroken = IsWeak()});
    } else if (!IsWeak() && CitizenManager::Instance()->IsSafeAndDay()) {
        OpenWallSprite();
    }
}

void WallGate::ForceOpenWallSprite()
{
    ShowAtOnce({.isOpen = true, .isBroken = IsWeak()});
}

void WallGate::DoChangeStateAnimation(State state)
{
    // Every blow and every death asks for a change, and nearly always for the one that was decided last.
    if (std::exchange(decided, state) != state)
        After(SECONDS_TO_CHANGE, [this, state] { Show(state); });
}

void WallGate::ShowAtOnce(State state)
{
    StopAllRoutines();
    decided = state;
    Show(state);
}

void WallGate::Show(State state)
{
    shown = state;
    view.Show({.level = level, .isWeak = state.isBroken, .isGateOpen = state.isOpen});
}

} // namespace corvane
