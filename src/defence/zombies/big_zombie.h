#pragma once

#include "defence/zombies/zombie.h"

namespace corvane {

/// A slower zombie that takes ten times the killing and strikes twice as hard.
class BigZombie : public Zombie {
public:
    BigZombie();

private:
    static const Breed BIG;
};

} // namespace corvane
