#pragma once

#include "core/constants/float_variable.h"
#include "population/citizens/citizen.h"

namespace corvane {

/// Makes trips to the forest and carries one kind of goods back: to the main base by day, to its bed at dusk.
class Carrier : public Citizen {
public:
    /// Delivers what it still carries before it sets out.
    void OnTurnDay() override;
    void OnTurnNight() override;
    void OnFinishJob() override;
    bool ShouldBeAwake() const override;
    void OnArriveAtHome() override { OnArrivedAtHome(); }

    void OnArrivedAtBase();
    void OnArrivedAtHome();
    void ContinueDay();

    /// What it cannot carry is left behind.
    void Gain(int amount);
    int GetHeld() const { return held; }
    Routine DropOff(Action afterDroppedOff);

    const Resource goods;

protected:
    Carrier(Role role, Resource goods, const FloatVariable& capacity);

private:
    void SetHeld(int amount);

    const FloatVariable& capacity;
    RoutineHandle dropOff;
    int held = 0;
};

} // namespace corvane
