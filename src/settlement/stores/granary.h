/*
 * Adds no state to Building: the static texts need only a template, while the override speaks for
 * a standing granary.
 */
#pragma once

#include "settlement/buildings/building.h"

namespace corvane {

/// Room for more wheat.
class Granary : public Building {
public:
    Granary() : Building("Granary") {}

    static std::string DescribeBuild(const BuildingTemplate& kind);
    static std::string DescribeLevel(const BuildingTemplate& kind, int level);
    std::string GetCurrentLevelDescription() const override;
};

} // namespace corvane
