// The one place that knows every kind of building: it joins their classes to their tables in buildings.json.

#include "defence/snipers/tower.h"
#include "defence/walls/wall.h"
#include "engine/data/archive.h"
#include "settlement/buildings/building_template.h"
#include "settlement/housing/base.h"
#include "settlement/housing/house.h"
#include "settlement/stores/ammo_store.h"
#include "settlement/stores/granary.h"
#include "settlement/stores/scrap_pile.h"
#include "settlement/stores/stone_store.h"
#include "settlement/stores/wood_store.h"
#include "settlement/stores/workshop.h"
#include "settlement/workplaces/farm.h"
#include "settlement/workplaces/forge.h"
#include "settlement/workplaces/mine.h"

namespace corvane {

namespace {

// Names no `create` function; OnPlots adds one to the same entry.
template <class Kind>
constexpr BuildingKind InTheScene(std::string_view className, std::string_view buildingNameID)
{
    return {className, buildingNameID, &Kind::DescribeBuild, &Kind::DescribeLevel};
}

// The lambda captures nothing, so it can be kept in a constexpr table. Each call makes a new
// building, which the caller owns.
template <class Kind>
constexpr BuildingKind OnPlots(std::string_view className, std::string_view buildingNameID)
{
    BuildingKind kind = InTheScene<Kind>(className, buildingNameID);
    kind.create = []() -> std::unique_ptr<Building> { return std::make_unique<Kind>(); };
    return kind;
}

// `className` is what LoadBuildingPrefab searches by and, save for the gate, the name of the
// kind's table in the data file. Wall stands for two entries, which differ only in that name.
constexpr std::array KINDS = {
    OnPlots<Workshop>("Workshop", "0078"), OnPlots<House>("House", "0073"),
    OnPlots<Farm>("Farm", "0075"),         OnPlots<WoodStore>("WoodStore", "0077"),
    OnPlots<Granary>("Granary", "0074"),   OnPlots<ScrapPile>("ScrapPile", "0079"),
    OnPlots<Mine>("Mine", "0258"),         OnPlots<StoneStore>("StoneStore", "0269"),
    OnPlots<Forge>("Forge", "0080"),       OnPlots<AmmoStore>("AmmoStore", "0082"),
    OnPlots<Tower>("Tower", "0076"),       InTheScene<Base>("Base", "0083"),
    InTheScene<Wall>("Wall", "0081"),      InTheScene<Wall>("WallGate", "0081"),
};

struct Catalogue {
    void Properties(Archive& archive)
    {
        for (const BuildingKind& kind : KINDS) {
            // The gate is priced like any other section.
            const std::string_view table = kind.className == "WallGate" ? "Wall" : kind.className;
            // The reference from emplace_back is used up within this statement, before the next
            // entry can move the vector's elements. The gate's template reads the Wall table but
            // keeps its own className, so it is still found as WallGate.
            archive(table, templates.emplace_back(BuildingTemplate{kind}));
        }
    }

    std::vector<BuildingTemplate> templates;
};

} // namespace

std::span<const BuildingTemplate> BuildingTemplates()
{
    // Loaded at the first call and then kept unchanged, so the references that buildings hold into
    // it stay good.
    static const auto catalogue = engine::LoadData<Catalogue>("buildings.json");
    return catalogue.templates;
}

// Matches the whole name, case included, and gives null if no kind has it.
const BuildingTemplate* LoadBuildingPrefab(std::string_view name)
{
    for (const BuildingTemplate& kind : BuildingTemplates())
        if (kind.className == name)
            return &kind;
    return nullptr;
}

} // namespace corvane
