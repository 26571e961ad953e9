/*
 * Words the stone store's capacity; the planned and the current level share one text and differ in
 * where the number comes from.
 */
#include "settlement/stores/stone_store.h"

#include "core/text/localisation_manager.h"

namespace corvane {

std::string StoneStore::DescribeBuild(const BuildingTemplate& kind)
{
    return DescribeGain(kind.levels[1].resourceCapacity.stone, "0268");
}

std::string StoneStore::DescribeLevel(const BuildingTemplate& kind, int level)
{
    return Text("0267", kind.levels.at(level).resourceCapacity.stone);
}

std::string StoneStore::GetCurrentLevelDescription() const
{
    return Text("0267", GetResourceCapacity().stone);
}

} // namespace corvane
