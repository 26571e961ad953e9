/*
 * Describes the workshop by level number alone; neither text reads the template, and the build
 * text quotes 1.
 */
#include "settlement/stores/workshop.h"

#include "core/text/localisation_manager.h"

namespace corvane {

std::string Workshop::DescribeBuild(const BuildingTemplate& kind)
{
    return Text("0066", 1);
}

std::string Workshop::DescribeLevel(const BuildingTemplate& kind, int level)
{
    return Text("0066", fmt::format("\n{}", level));
}

} // namespace corvane
