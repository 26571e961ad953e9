/*
 * Reads the positions and figures of single building kinds from building_details.json, once, at
 * the first call of BuildingDetails::Get. BuildingDetails::Properties hands each part to the
 * archive under its own key, and the part's Properties names its fields. Require checks the
 * lengths of the lists and the mine's yield.
 */
#include "settlement/buildings/building_details.h"

#include "engine/data/archive.h"

namespace corvane {

void BaseDetails::Properties(Archive& archive)
{
    archive("sleepPosition", sleepPosition);
    archive("campfirePosition", campfirePosition);
}

void HouseDetails::Properties(Archive& archive)
{
    archive("bedAreas", bedAreas);
    // 2 for level 1, 3 for level 2 and 1 for all above make 6.
    archive.Require(bedAreas.size() == 6, "bedAreas", "must have 6 entries");
}

void FarmDetails::Properties(Archive& archive)
{
    archive("fieldAreas", fieldAreas);
    // 1 for the small levels and 2 for the large ones make 3.
    archive.Require(fieldAreas.size() == 3, "fieldAreas", "must have 3 entries");
}

void ForgeDetails::Properties(Archive& archive)
{
    archive("frontPosition", frontPosition);
    archive("yardArea", yardArea);
}

void MineDetails::Properties(Archive& archive)
{
    archive("stoneYield", stoneYield);
    archive("entryPosition", entryPosition);
    archive("insidePosition", insidePosition);
    archive("insidePosition2", insidePosition2);
    archive("outsidePosition", outsidePosition);
    archive.Require(stoneYield > 0, "stoneYield", "must be above 0");
}

const BuildingDetails& BuildingDetails::Get()
{
    static const auto details = engine::LoadData<BuildingDetails>("building_details.json");
    return details;
}

void BuildingDetails::Properties(Archive& archive)
{
    archive("base", base);
    archive("house", house);
    archive("farm", farm);
    archive("forge", forge);
    archive("mine", mine);
}

} // namespace corvane
