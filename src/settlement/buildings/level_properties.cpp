/*
 * Binds one row of a building's level table to an archive. Every property goes through Optional,
 * and the plain counts must also not be negative.
 */
#include "settlement/buildings/level_properties.h"

#include "engine/data/archive.h"

namespace corvane {

void LevelProperties::Properties(Archive& archive)
{
    // Tested after the archive has filled the value: 0 passes, -1 is refused.
    const auto count = [&](std::string_view property, int& value) {
        archive.Optional(property, value);
        archive.Require(value >= 0, property, "must not be negative");
    };
    archive.Optional("resourceCost", resourceCost);
    count("baseLevelRequired", baseLevelRequired);
    count("citizenCapacity", citizenCapacity);
    archive.Optional("resourceCapacity", resourceCapacity);
    count("jobCapacity", jobCapacity);
    archive.Optional("sprite", sprite);
    archive.Optional("lightGroups", lightGroups);
    archive.Optional("canCatchFire", canCatchFire);
}

} // namespace corvane
