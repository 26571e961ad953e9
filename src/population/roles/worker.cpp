/*
 * Closes the finished job before looking for another; at night the worker goes home, and without a
 * job to the base.
 */
#include "population/roles/worker.h"

#include "core/time/time_controller.h"

namespace corvane {

void Worker::OnFinishJob()
{
    InterruptJob();
    if (TimeController::Instance()->IsNight())
        return GoHome();
    Work(false);
    if (!CurrentJob)
        GoToBase();
}

void Worker::AlertWorkerOfWallDamage()
{
    if (!IsWorking && TimeController::Instance()->IsDay())
        Work(false);
}

} // namespace corvane
