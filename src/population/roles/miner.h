#pragma once

#include "population/roles/day_labourer.h"

namespace corvane {

class Mine;

/// Brings stone up from a mine, and is out of sight while underground.
class Miner : public DayLabourer {
public:
    Miner() : DayLabourer(Role::Miner) {}

    void OnStartStep(int stepNum, int loopNum) override;
    void OnFinishStep(int stepNum, int loopNum) override;

    Mine* GetMine() const { return mine; }
    void SetMine(Ref<Mine> newMine) { mine = newMine; }

private:
    void OnJobInterrupted() override;
    void Climb(Vec2 fromScale, Vec2 toScale);

    Ref<Mine> mine;
};

} // namespace corvane
