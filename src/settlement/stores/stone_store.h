/*
 * Adds no state to Building: the static texts read a template, the override reads the capacity of
 * the store that stands.
 */
#pragma once

#include "settlement/buildings/building.h"

namespace corvane {

/// Room for more stone.
class StoneStore : public Building {
public:
    StoneStore() : Building("StoneStore") {}

    static std::string DescribeBuild(const BuildingTemplate& kind);
    static std::string DescribeLevel(const BuildingTemplate& kind, int level);
    std::string GetCurrentLevelDescription() const override;
};

} // namespace corvane
