#pragma once

#include "settlement/buildings/building.h"

namespace corvane {

/// The first building of a settlement. Nothing is built or upgraded without it, and its level opens up recipes.
class Workshop : public Building {
public:
    Workshop() : Building("Workshop") {}

    static std::string DescribeBuild(const BuildingTemplate& kind);
    static std::string DescribeLevel(const BuildingTemplate& kind, int level);
};

} // namespace corvane
