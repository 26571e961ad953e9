/*
 * Adds a name and two static texts to Building, so a template can be described without an
 * instance.
 */
#pragma once

#include "settlement/buildings/building.h"

namespace corvane {

/// Room for more scrap.
class ScrapPile : public Building {
public:
    ScrapPile() : Building("ScrapPile") {}

    static std::string DescribeBuild(const BuildingTemplate& kind);
    static std::string DescribeLevel(const BuildingTemplate& kind, int level);
};

} // namespace corvane
