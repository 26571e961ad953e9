/*
 * Words the ammo store's capacity: the build text quotes bullet1 at level 1 alone, the level text
 * lists all three kinds.
 */
#include "settlement/stores/ammo_store.h"

#include "core/text/localisation_manager.h"

namespace corvane {

std::string AmmoStore::DescribeBuild(const BuildingTemplate& kind)
{
    return DescribeGain(kind.levels[1].resourceCapacity.bullet1, "0098");
}

std::string AmmoStore::DescribeLevel(const BuildingTemplate& kind, int level)
{
    // at() throws for a level that the template does not have.
    const ResourceStruct& capacity = kind.levels.at(level).resourceCapacity;
    return fmt::format("{}\n{}\n{}\n{}", Text("0254"), Text("0089", capacity.bullet1), Text("0091", capacity.bullet2),
                       Text("0090", capacity.bullet3));
}

} // namespace corvane
