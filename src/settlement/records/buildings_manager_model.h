#pragma once

#include "defence/walls/wall_model.h"
#include "settlement/records/building_in_construction_model.h"
#include "settlement/records/building_model.h"
#include "settlement/records/plot_location_model.h"
#include "settlement/records/rubble_model.h"

#include <vector>

namespace corvane {

struct RubbleData;

/// All that stands in the settlement, in a save slot.
struct BuildingsManagerModel {
    /// The most entries that each list may hold: one for each plot, heap or section of the map.
    static std::size_t MostPlaces();
    static std::size_t MostHeaps();
    static std::size_t MostSections();

    void Properties(Archive& archive);
    void Save();
    /// Needs a registry as the map laid it out. It comes before the inventory, whose stock needs the stores, and before
    /// the citizens, who refer to their beds and workplaces.
    void Load() const;
    /// The main base and the houses, in the order in which citizens' records count their beds.
    int SleepLocationCount() const;

    int baseLevel = 0;
    std::vector<BuildingModel> buildings;
    std::vector<RubbleModel> rubbles;
    /// The built sections.
    std::vector<WallModel> walls;
    std::vector<BuildingInConstructionModel> buildingsInConstruction;
    std::vector<PlotLocationModel> burntPlots;
    int aggregateKnifeFighterTarget = 0;

private:
    /// Refuses plots that do not exist, still lie under rubble or are built on twice.
    void CheckPlots(const Archive& archive) const;
    void RequireOpenPlot(const Archive& archive, std::string_view property, const PlotLocationModel& place) const;
    bool IsCleared(const RubbleData& heap) const;
};

} // namespace corvane
