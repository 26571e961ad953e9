/*
 * Supplies the big breed's numbers and leaves all behaviour to Zombie, overriding nothing. The
 * starting health is FULL_HEALTH, the same constant that Zombie::FullHealth() returns for a big
 * one, so the two cannot drift apart.
 */
#include "defence/zombies/big_zombie.h"

#include "core/constants/global_variables.h"

namespace corvane {

const Zombie::Breed BigZombie::BIG = {.isBig = true,
                                      .health = FULL_HEALTH,
                                      .wallDmgPerSecond = 2,
                                      .wanderSpeed = GlobalVariables::BIG_ZOMBIE_MOVE_SPEED,
                                      .aggravatedSpeed = GlobalVariables::BIG_ZOMBIE_AGGREVATED_MOVE_SPEED,
                                      .skillPoints = GlobalVariables::BIGZOMBIE_SKILLPOINT_REWARD,
                                      .reach = 0.05f,
                                      .chestHeight = 0.07f};

BigZombie::BigZombie() : Zombie(BIG) {}

} // namespace corvane
