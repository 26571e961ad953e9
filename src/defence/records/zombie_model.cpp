/*
 * Copies the state of one zombie into plain fields and checks them as they pass through the
 * archive. ZombieGroupModel owns these records and hands them to the group when it loads.
 */
#include "defence/records/zombie_model.h"

#include "engine/data/archive.h"
#include "population/records/record_limits.h"

namespace corvane {

void ZombieModel::Properties(Archive& archive)
{
    RecordLimits::Coordinate(archive, "xPos", xPos);
    RecordLimits::Coordinate(archive, "yPos", yPos);
    // The least health is the smallest float above 0, so 0 itself is out of range, as in the test
    // of health > 0 below.
    archive.Keep("health", health, std::nextafter(0.0f, 1.0f), Zombie::FullHealth(isBigZombie),
                 "is no health of a living zombie of its kind");
    archive("health", health);
    archive("hordeBehaviour", hordeBehaviour);
    archive("hordeMovementDirVectorX", hordeMovementDirVectorX);
    archive("hordeMovementDirVectorY", hordeMovementDirVectorY);
    // The range leans on the order of the enum: a new task must lie between these two, or the
    // bounds must change with it.
    archive.Keep("zombieTask", zombieTask, ZombieTask::WANDERING, ZombieTask::DAMAGING_WALL, "is no task of a zombie");
    archive("zombieTask", zombieTask);
    archive.Keep("wallID", wallID, 0, 0, "must be 0: a zombie looks for its wall afresh");
    archive("wallID", wallID);
    RecordLimits::Coordinate(archive, "initXPos", initXPos);
    RecordLimits::Coordinate(archive, "initYPos", initYPos);
    archive("alerted", alerted);
    // The last test of health has to come after this, since full health depends on the kind.
    archive("isBigZombie", isBigZombie);
    // A zombie dies as its health runs out, and nothing heals one.
    archive.Require(health > 0 && health <= Zombie::FullHealth(isBigZombie), "health",
                    "is no health of a living zombie of its kind");
    archive.Require(wallID == 0, "wallID", "must be 0: a zombie looks for its wall afresh");
    // The game has only these tasks.
    archive.Require(zombieTask >= ZombieTask::WANDERING && zombieTask <= ZombieTask::DAMAGING_WALL, "zombieTask",
                    "is no task of a zombie");
}

// Leaves wallID alone. ZombieGroupModel::Save fills a newly made record, where it is still 0, the
// one value that passes the test in Properties.
void ZombieModel::Save(const Zombie& zombie)
{
    xPos = zombie.position.x;
    yPos = zombie.position.y;
    health = zombie.GetHealth();
    hordeBehaviour = zombie.GetHordeBehaviour();
    hordeMovementDirVectorX = zombie.GetHordeMovementDirVector().x;
    hordeMovementDirVectorY = zombie.GetHordeMovementDirVector().y;
    zombieTask = zombie.GetZombieTask();
    initXPos = zombie.GetInitialPosition().x;
    initYPos = zombie.GetInitialPosition().y;
    alerted = zombie.GetAlerted();
    isBigZombie = zombie.IsBig();
}

} // namespace corvane
