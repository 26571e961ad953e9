#include "population/roles/digger.h"

#include "population/roster/citizen_manager.h"

namespace corvane {

void Digger::Dig()
{
    Work(false);
    // The player can only release a digger through its heap, so one without a heap would be kept for good.
    if (!CurrentJob)
        GoToBase([this] { CitizenManager::Instance()->RemoveCitizen(this); });
}

} // namespace corvane
