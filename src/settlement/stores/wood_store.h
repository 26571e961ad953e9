/*
 * Differs from Building in its name and two static texts, which take a template and no instance.
 */
#pragma once

#include "settlement/buildings/building.h"

namespace corvane {

/// Room for more wood.
class WoodStore : public Building {
public:
    WoodStore() : Building("WoodStore") {}

    static std::string DescribeBuild(const BuildingTemplate& kind);
    static std::string DescribeLevel(const BuildingTemplate& kind, int level);
};

} // namespace corvane
