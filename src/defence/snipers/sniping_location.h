#pragma once

#include "engine/math/vec2.h"

namespace corvane {

class Sniper;

/// A post for snipers: a wall section or a tower.
class SnipingLocation {
public:
    virtual ~SnipingLocation() = default;

    virtual bool HasSniperVacancy() const = 0;
    virtual void UnassignSniper(Sniper* sniper) = 0;
    /// A sniper is listed once, however often it is assigned.
    virtual void AssignSniper(Sniper* sniper) = 0;
    virtual int GetSniperCapacity() const = 0;
    virtual int GetCurrentSniperCount() const = 0;
    // Both answers are for the sniper that was assigned last.
    /// The foot of the ladder.
    virtual engine::Vec2 GetLadderPos() const = 0;
    virtual engine::Vec2 GetSnipingPos() const = 0;
};

} // namespace corvane
