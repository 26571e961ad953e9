/*
 * Loads the tower's levels on the first call of Get and keeps them, stating what the numbers must
 * satisfy.
 */
#include "defence/snipers/tower_data.h"

#include "engine/data/archive.h"
#include "settlement/buildings/building_template.h"

namespace corvane {

void TowerLevel::Properties(Archive& archive)
{
    archive("sniperCapacity", sniperCapacity);
    archive("ladderPos", ladderPos);
    archive("sniperPositions", sniperPositions);
    archive.Optional("rail", rail);
    archive.Require(sniperCapacity >= 0, "sniperCapacity", "must not be negative");
    // Tower::GetSnipingPos falls back to the last place, and back() on an empty vector is
    // undefined.
    archive.Require(!sniperPositions.empty(), "sniperPositions", "must hold at least one place");
}

const TowerData& TowerData::Get()
{
    static const auto data = engine::LoadData<TowerData>("towers.json");
    return data;
}

void TowerData::Properties(Archive& archive)
{
    archive("levels", levels);
    // Tower looks its level up here by index, entry 0 included.
    archive.Require(levels.size() == LoadBuildingPrefab("Tower")->levels.size(), "levels",
                    "must have an entry for each level of the tower in buildings.json");
}

} // namespace corvane
