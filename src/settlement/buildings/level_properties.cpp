#include "settlement/buildings/level_properties.h"

#include "engine/data/archive.h"
#include "world/lights/light_group.h"

namespace corvane {

namespace {

std::vector<const LightGroupData*> ReadLightGroups(Archive& archive)
{
    static const auto known = engine::LoadData<std::map<std::string, LightGroupData>>("building_lights.json");
    std::vector<std::string> names;
    archive.Optional("lightGroups", names);
    std::vector<const LightGroupData*> groups;
    for (const std::string& name : names) {
        archive.Require(known.contains(name), "lightGroups", "names a group that building_lights.json does not have");
        groups.push_back(&known.at(name));
    }
    return groups;
}

} // namespace

void LevelProperties::Properties(Archive& archive)
{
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
    lightGroups = ReadLightGroups(archive);
    archive.Optional("canCatchFire", canCatchFire);
}

} // namespace corvane
