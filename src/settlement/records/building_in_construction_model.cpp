#include "settlement/records/building_in_construction_model.h"

#include "core/constants/global_variables.h"
#include "engine/data/archive.h"
#include "settlement/buildings/building_in_construction.h"
#include "settlement/buildings/building_template.h"
#include "settlement/buildings/plot.h"

namespace corvane {

namespace {

/// A whole day of the game. A site cannot be cancelled, so an absurd time would cost its plot for good.
constexpr float LONGEST_CREDIBLE_TIME = GlobalVariables::SECONDS_PER_HOUR * GlobalVariables::HOURS_PER_DAY;

} // namespace

BuildingInConstructionModel BuildingInConstructionModel::Of(const BuildingInConstruction& site)
{
    return {.BuildingType = std::string(site.buildingTemplate->className),
            .PlotGroupIndex = site.PlotToDestroy->PlotGroupIndex,
            .PlotIndex = site.PlotToDestroy->PlotIndex,
            .ConstructionTime = site.ConstructionTime,
            .TimeThroughConstruction = site.TimeThroughConstruction};
}

void BuildingInConstructionModel::Properties(Archive& archive)
{
    const auto time = [&](std::string_view property, float& seconds) {
        archive.Within(property, seconds, 0, LONGEST_CREDIBLE_TIME, "is no time of a construction");
    };
    archive("BuildingType", BuildingType);
    archive("PlotGroupIndex", PlotGroupIndex);
    archive("PlotIndex", PlotIndex);
    time("ConstructionTime", ConstructionTime);
    time("TimeThroughConstruction", TimeThroughConstruction);
    const BuildingTemplate* kind = LoadBuildingPrefab(BuildingType);
    // Only the kinds of the catalogue are built.
    archive.Require(kind && kind->IsBuiltOnPlots(), "BuildingType", "is no kind of building");
}

} // namespace corvane
