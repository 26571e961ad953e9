#pragma once

#include "population/roles/day_labourer.h"

namespace corvane {

class Wall;

/// Repairs the most damaged wall, one step at a time, and waits at the main base while all are whole.
class Worker : public DayLabourer {
public:
    /// The most health that one step restores.
    static constexpr int MAX_REPAIR_AMOUNT = 50;

    Worker() : DayLabourer(Role::Worker) {}

    void OnFinishJob() override;
    void AlertWorkerOfWallDamage();

    Wall* GetWall() const { return assignedWall; }
    void SetWall(Ref<Wall> wall) { assignedWall = wall; }

    Ref<Wall> assignedWall;

private:
    bool ResumesJobInPlace() const override { return false; }
};

} // namespace corvane
