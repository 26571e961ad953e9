#pragma once

#include "settlement/buildings/building.h"

namespace corvane {

/// Room for bullets of all three kinds.
class AmmoStore : public Building {
public:
    AmmoStore() : Building("AmmoStore") {}

    static std::string DescribeBuild(const BuildingTemplate& kind);
    static std::string DescribeLevel(const BuildingTemplate& kind, int level);
};

} // namespace corvane
