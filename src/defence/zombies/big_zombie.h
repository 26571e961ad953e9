#pragma once

#include "defence/zombies/zombie.h"

namespace corvane {

/// A slower zombie that takes ten times the killing and strikes twice as hard.
class BigZombie : public Zombie {
public:
    BigZombie();

    static constexpr float FULL_HEALTH = 100;

private:
    static const Breed BIG;
};

} // namespace corvane
