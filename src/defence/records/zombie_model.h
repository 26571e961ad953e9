#pragma once

#include "defence/zombies/zombie.h"

namespace corvane {

/// One living zombie in a save slot.
struct ZombieModel {
    void Properties(Archive& archive);
    void Save(const Zombie& zombie);

    float xPos = 0;
    float yPos = 0;
    float health = 0;
    bool hordeBehaviour = false;
    float hordeMovementDirVectorX = 0;
    float hordeMovementDirVectorY = 0;
    ZombieTask zombieTask = ZombieTask::WANDERING;
    /// Always 0: a loaded zombie looks for its wall afresh.
    int wallID = 0;
    float initXPos = 0;
    float initYPos = 0;
    /// Not read back: the task says whether it is alerted again.
    bool alerted = false;
    bool isBigZombie = false;
};

} // namespace corvane
