#pragma once

#include "core/util/random_point_rect.h"
#include "settlement/housing/dwelling.h"

namespace corvane {

/// More beds. When it burns or is pulled down its sleepers move elsewhere, and those who find no bed emigrate.
class House : public Dwelling {
public:
    House();

    static std::string DescribeBuild(const BuildingTemplate& kind);
    static std::string DescribeLevel(const BuildingTemplate& kind, int level);
    std::string GetCurrentLevelDescription() const override;

    /// A new point on every call.
    Vec2 GetSleepingPosition() const override;

private:
    void OnNewLevel() override;
    void OnBuildingCompromised(bool isLethalEvent) override { EvictSleepers(); }
    void OnDestroy() override { EvictSleepers(); }
    void EvictSleepers();

    RandomPointRect bedAreas;
};

} // namespace corvane
