/*
 * Words the granary's wheat capacity, from a template for a planned level and from the building
 * itself for the current one.
 */
#include "settlement/stores/granary.h"

#include "core/text/localisation_manager.h"

namespace corvane {

std::string Granary::DescribeBuild(const BuildingTemplate& kind)
{
    return DescribeGain(kind.levels[1].resourceCapacity.wheat, "0094");
}

std::string Granary::DescribeLevel(const BuildingTemplate& kind, int level)
{
    return Text("0247", kind.levels.at(level).resourceCapacity.wheat);
}

std::string Granary::GetCurrentLevelDescription() const
{
    return Text("0247", GetResourceCapacity().wheat);
}

} // namespace corvane
