/*
 * Words the wood store's capacity from a template, quoting level 1 for building and the given
 * level otherwise.
 */
#include "settlement/stores/wood_store.h"

#include "core/text/localisation_manager.h"

namespace corvane {

std::string WoodStore::DescribeBuild(const BuildingTemplate& kind)
{
    return DescribeGain(kind.levels[1].resourceCapacity.wood, "0093");
}

std::string WoodStore::DescribeLevel(const BuildingTemplate& kind, int level)
{
    return Text("0241", kind.levels.at(level).resourceCapacity.wood);
}

} // namespace corvane
