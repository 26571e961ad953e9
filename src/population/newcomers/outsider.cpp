/*
 * Leads a newcomer from the spawn point to the gathering place and on into the base or away again.
 * Every change goes through SetState, which opens or shuts the tap button and starts the walk or
 * the wait; the arrival actions of the walks, a tap, nightfall or lost patience bring the next
 * change. Entering and leaving both end in Vanish. The constructor starts no walk, so Initialise
 * or Load has to follow it.
 */
#include "population/newcomers/outsider.h"

#include "core/constants/global_variables.h"
#include "core/stats/stats_manager.h"
#include "core/text/localisation_manager.h"
#include "core/time/time_controller.h"
#include "core/touch/world_button.h"
#include "feedback/effects/effects_and_popups_manager.h"
#include "population/citizens/citizen_navigation.h"
#include "population/citizens/figure.h"
#include "population/newcomers/outsider_gather_area.h"
#include "population/roster/citizen_manager.h"
#include "population/skills/skill_variables.h"

namespace corvane {

namespace {

constexpr std::array<std::string_view, 3> DRAWINGS = {"figures/newcomer_1", "figures/newcomer_2", "figures/newcomer_3"};
/// Far larger than the figure, to be hit with a finger.
constexpr Rect TAP_AREA{{-0.1f, -0.06f}, {0.1f, 0.14f}};
/// Above whatever the newcomer stands in front of.
constexpr int TAP_PRIORITY = 10;

} // namespace

Outsider::Outsider(OutsiderGatherArea& area, Vec2 spawnPos)
    : SpawnPos(spawnPos),
      area(area),
      navigation(Add<CitizenNavigation>()),
      figure(Add<Figure>(CosmeticRandom().Pick(DRAWINGS))),
      button(AddNamed<WorldButton>("button", TAP_AREA, TAP_PRIORITY))
{
    position = spawnPos;
    button.onPress.Add(this, &Outsider::OnTouch);
    AllowTaps(false);
    if (TimeController* clock = TimeController::Instance())
        clock->AddOnNightListener(this, &Outsider::RetreatOnNight);
}

void Outsider::Initialise(Vec2 gatherPos, Callback onTouchCallback, bool shouldLeave, std::optional<float> speed)
{
    GatherPos = gatherPos;
    OnDestroyCallback = std::move(onTouchCallback);
    ShouldLeave = shouldLeave;
    overrideSpeed = speed;
    // Comes last because the walk starts within this call and reads the fields above. If the
    // newcomer already stands at GatherPos, it even arrives before the call returns.
    SetState(OutsiderState::Arriving);
}

void Outsider::Load(Vec2 pos, Vec2 spawnPos, Vec2 gatherPos, OutsiderState state, float timeToLeave, bool shouldLeave,
                    Callback onTouchCallback)
{
    SetWorldPosition(pos);
    SpawnPos = spawnPos;
    GatherPos = gatherPos;
    TimeToLeave = timeToLeave;
    ShouldLeave = shouldLeave;
    OnDestroyCallback = std::move(onTouchCallback);
    SetState(state);
}

void Outsider::SetState(OutsiderState newState)
{
    currentState = newState;
    AllowTaps(newState == OutsiderState::Arrived);
    switch (newState) {
    case OutsiderState::Arriving:
        return TravelToGatherPos();
    case OutsiderState::Arrived:
        // A moment on the game clock, not a span. OnUpdate compares it with Time::Now(), and only
        // if ShouldLeave is set.
        TimeToLeave = static_cast<float>(Time::Now()) + GlobalVariables::OUTSIDER_WAIT_TIME;
        return figure.Face(area.places.gatePos);
    case OutsiderState::Entering:
        return TravelToBase();
    case OutsiderState::Leaving:
        return TravelToSpawnPos();
    }
}

void Outsider::AllowTaps(bool allow)
{
    button.SetInteractable(allow);
    // Or one who walks past would take the tap that was meant for one who waits.
    button.SetActive(allow);
    figure.SetPose(allow ? "wave" : "idle");
}

void Outsider::OnTouch()
{
    if (currentState != OutsiderState::Arrived)
        return;
    // A refusal leaves the state alone, so the newcomer goes on waiting and can be tapped again.
    if (area.CanEnter())
        SetState(OutsiderState::Entering);
    else
        EffectsAndPopupsManager::Instance()->DrawTextPopup(WorldPosition(), Text("0259"));
}

void Outsider::RetreatOnNight()
{
    // One who is Entering still gets in after dark, and one who is Leaving does not have its walk
    // started afresh.
    if (currentState == OutsiderState::Arriving || currentState == OutsiderState::Arrived)
        SetState(OutsiderState::Leaving);
}

void Outsider::OnUpdate()
{
    if (currentState == OutsiderState::Arrived && ShouldLeave && Time::Now() >= TimeToLeave)
        SetState(OutsiderState::Leaving);
}

float Outsider::Speed() const
{
    // Read when a walk begins, so a change in the skill value shows only from the next walk on.
    return overrideSpeed.value_or(SkillVariables::Get().CitizenMoveSpeed.Value);
}

void Outsider::TravelToGatherPos()
{
    navigation.LerpToPosition(GatherPos, Speed(), [this] { OnArriveAtGatherPoint(); });
}

void Outsider::TravelToSpawnPos()
{
    // For one turned back on its way in, this replaces the walk to GatherPos together with its
    // arrival action, so it cannot become Arrived afterwards.
    navigation.LerpToPosition(SpawnPos, Speed(), [this] { OnArriveAtMapBoundary(); });
}

void Outsider::TravelToBase()
{
    const Vec2 gate = area.places.gatePos;
    const Vec2 base = area.places.mainBasePos;
    // Runs after this method has returned if there is a walk to the gate first, so base is
    // captured by value.
    const Action walkToBase = [this, base] {
        navigation.PathfindToPosition(base, Speed(), [this] { OnArriveAtBase(); });
    };
    // A stored one may be through the gate already.
    const bool isOutside = (WorldPosition().x - gate.x) * (base.x - gate.x) < 0;
    // The product is negative when the newcomer and the base lie on opposite sides of the gate in
    // x. With the gate at 10 and the base at 4, a newcomer at 13 gives 3 * -6 = -18 and goes by
    // the gate; one at 7 gives -3 * -6 = 18 and heads straight for the base, as does one exactly
    // level with the gate.
    if (isOutside)
        navigation.LerpToPosition(gate, Speed(), walkToBase);
    else
        walkToBase();
}

void Outsider::OnArriveAtBase()
{
    // Without a manager nobody is recruited or counted, but the newcomer still vanishes.
    if (CitizenManager* people = CitizenManager::Instance()) {
        people->RecruitNewCitizen(1);
        StatsManager::Instance()->Immigrants.IncrementCurrentValue();
    }
    Vanish();
}

void Outsider::Vanish()
{
    // Destroy() comes before the callback, so whoever is told must treat the newcomer as already
    // on its way out.
    Destroy();
    if (OnDestroyCallback)
        OnDestroyCallback(*this);
}

} // namespace corvane
