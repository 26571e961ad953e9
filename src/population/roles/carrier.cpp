/*
 * Runs the round of a citizen who fetches goods. Gain fills the load up to the capacity, and the
 * way to the base or to bed ends in an arrival handler, which starts DropOff if anything is held.
 * By day the unloading leads through ContinueDay to the next job; in bed nothing follows it.
 */
#include "population/roles/carrier.h"

#include "core/constants/global_variables.h"
#include "feedback/effects/effects_and_popups_manager.h"
#include "population/citizens/figure.h"
#include "population/jobs/job.h"
#include "population/roster/citizen_manager.h"
#include "settlement/inventory/inventory_manager.h"

#include <algorithm>

namespace corvane {

Carrier::Carrier(Role role, Resource goods, const FloatVariable& capacity)
    : Citizen(role), goods(goods), capacity(capacity)
{
}

void Carrier::OnTurnDay()
{
    // A load held while a job is still current does not turn the carrier back; that job goes on.
    if (held > 0 && !CurrentJob)
        GoToBase([this] { OnArrivedAtBase(); });
    else
        Work(true);
}

void Carrier::OnTurnNight()
{
    // One who was stored at its door may not have finished unloading.
    if (IsAtSleepingPosition)
        OnArrivedAtHome();
    else
        GoHome();
}

void Carrier::OnFinishJob()
{
    if (ShouldBeAwake())
        GoToBase([this] { OnArrivedAtBase(); });
    else
        GoHome();
}

bool Carrier::ShouldBeAwake() const
{
    return CitizenManager::Instance()->IsSafeAndDay();
}

void Carrier::OnArrivedAtBase()
{
    if (held > 0)
        dropOff = StartRoutine(DropOff([this] { ContinueDay(); }));
    else
        ContinueDay();
}

void Carrier::OnArrivedAtHome()
{
    IsAtSleepingPosition = true;
    // OnTurnNight can call this again while the unloading still runs; a second routine would then
    // deliver an empty load.
    if (held > 0 && !dropOff.IsRunning())
        dropOff = StartRoutine(DropOff({}));
}

void Carrier::ContinueDay()
{
    if (ShouldBeAwake())
        Work(true);
}

void Carrier::Gain(int amount)
{
    // With 8 held and a capacity of 10, gaining 5 gives 10.
    SetHeld(std::clamp(held + amount, 0, static_cast<int>(capacity.Value)));
}

void Carrier::SetHeld(int amount)
{
    held = amount;
    figure.SetGait(held > 0 ? "carry" : "walk");
}

Routine Carrier::DropOff(Action afterDroppedOff)
{
    constexpr int DELAY = GlobalVariables::DROP_RESOURCES_DELAY;
    constexpr int DIVISIONS = static_cast<int>(InSeconds(DELAY));
    EffectsAndPopupsManager::Instance()->DrawJobProgressBar(WorldPosition(), DELAY, DIVISIONS);
    co_await Seconds(InSeconds(DELAY));

    // Read after the wait and cleared before the delivery, so the load counts as held until it is
    // handed over.
    const int delivered = held;
    SetHeld(0);
    InventoryManager::Instance()->GainResources(ResourceStruct::Of(goods, delivered));
    EffectsAndPopupsManager::Instance()->DrawResourcePopup(WorldPosition(), delivered, goods, true);
    if (afterDroppedOff)
        afterDroppedOff();
}

} // namespace corvane
