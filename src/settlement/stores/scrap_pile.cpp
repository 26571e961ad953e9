/*
 * Words the scrap pile's capacity from a template: level 1 for building, the given level
 * otherwise, under a line without a number.
 */
#include "settlement/stores/scrap_pile.h"

#include "core/text/localisation_manager.h"

namespace corvane {

std::string ScrapPile::DescribeBuild(const BuildingTemplate& kind)
{
    return DescribeGain(kind.levels[1].resourceCapacity.scrap, "0096");
}

std::string ScrapPile::DescribeLevel(const BuildingTemplate& kind, int level)
{
    return fmt::format("{}\n{}", Text("0245"), Text("0089", kind.levels.at(level).resourceCapacity.scrap));
}

} // namespace corvane
