#pragma once

#include "core/engine_names.h"

namespace corvane {

class Citizen;

/// A node with beds: a house or the main base.
class SleepLocation {
public:
    virtual ~SleepLocation() = default;

    /// It may differ from call to call.
    virtual Vec2 GetSleepingPosition() const = 0;
    /// Nobody is added twice.
    virtual void AddCitizen(Citizen& citizen) = 0;
    virtual void RemoveCitizen(Citizen& citizen) = 0;
    virtual bool HasVacancy() const = 0;
};

} // namespace corvane
