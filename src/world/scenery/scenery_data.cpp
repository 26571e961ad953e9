/*
 * Reads the land's looks from JSON at the first request and mixes the ground's colours for the
 * season and drought of the moment. The outermost `Properties` reads every field first and then
 * checks across them, since coats and scatters name their colour by a key in `colours`. The checks
 * on single entries keep out values that the terrain's loops and divisions could not take.
 */
#include "world/scenery/scenery_data.h"

#include "engine/data/archive.h"
#include "world/map/map_data.h"
#include "world/scenery/land_look.h"

namespace corvane {

void GroundColour::Properties(Archive& archive)
{
    archive("bySeason", bySeason);
    archive("parched", parched);
}

Colour GroundColour::In(const LandLook& look) const
{
    const SeasonLook& season = look.season;
    // Turns the two opacities into one share of the way: 1 and 0 give 0, 0.8 and 0.8 give 0.5, and
    // 0 and 1 give 1.
    const float progress = (1 - season.fromOpacity + season.toOpacity) / 2;
    const Colour fresh =
        Lerp(bySeason[static_cast<std::size_t>(season.from)], bySeason[static_cast<std::size_t>(season.to)], progress);
    // Snow holds the drought back: a drought of 1 in a winter of 0.25 goes 0.75 of the way to
    // `parched`, and in a winter of 1 none of it.
    return Lerp(fresh, parched, look.drought * (1 - season.winter));
}

void Footpath::Properties(Archive& archive)
{
    archive("width", width);
    archive("points", points);
    // The terrain steps along a path by a share of its width, so with a width of 0 it would never
    // reach the end.
    archive.Require(width > 0, "width", "must be above 0");
    archive.Require(points.size() >= 2, "points", "must have at least 2 entries");
}

void PathCoat::Properties(Archive& archive)
{
    archive("art", art);
    archive("colour", colour);
    archive("margin", margin);
    archive("patches", patches);
}

void Landmark::Properties(Archive& archive)
{
    archive("art", art);
    archive("at", at);
}

void Scatter::Properties(Archive& archive)
{
    archive("art", art);
    archive.Optional("colour", colour);
    archive("cell", cell);
    archive("chanceByDepth", chanceByDepth);
    archive("sizeByDepth", sizeByDepth);
    archive.Optional("clumping", clumping);
    archive.Optional("clearance", clearance);
    // The terrain picks a kind by the list's size less 1, which would wrap round for an empty
    // list.
    archive.Require(!art.empty(), "art", "must not be empty");
    archive.Require(cell.x > 0 && cell.y > 0, "cell", "must be above 0 both ways");
}

void PropGroup::Properties(Archive& archive)
{
    archive("art", art);
    archive("at", at);
    archive.Optional("size", size);
    archive.Optional("plotGroup", plotGroup);
    archive.Optional("light", light);
    archive.Optional("byDayOnly", byDayOnly);
    archive.Require(plotGroup >= 0 && plotGroup < std::ssize(MapData::Get().plotGroups), "plotGroup",
                    "is not on the map");
}

const SceneryData& SceneryData::Get()
{
    static const auto scenery = engine::LoadData<SceneryData>("scenery.json");
    return scenery;
}

void SceneryData::Properties(Archive& archive)
{
    archive("seed", seed);
    archive("clearing", clearing);
    archive("colours", colours);
    archive("forestShade", forestShade);
    archive("darkestDepth", darkestDepth);
    archive("footpaths", footpaths);
    archive("pathCoats", pathCoats);
    archive("landmarks", landmarks);
    archive("scatters", scatters);
    archive("props", props);
    archive.Require(darkestDepth > 0, "darkestDepth", "must be above 0");

    const auto need = [&](const std::string& colour) {
        archive.Require(colours.contains(colour), "colours", "lacks \"" + colour + '"');
    };
    for (const char* bareGround : {"meadow", "grass", "forestFloor"})
        need(bareGround);
    for (const PathCoat& coat : pathCoats)
        need(coat.colour);
    for (const Scatter& scatter : scatters)
        if (!scatter.colour.empty())
            need(scatter.colour);
}

} // namespace corvane
