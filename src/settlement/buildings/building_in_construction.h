#pragma once

#include "core/engine_names.h"
#include "feedback/audio/audio_manager.h"

namespace corvane {

class Plot;
struct BuildingTemplate;

/// A building site. It hides its plot and counts game time until the registry can put the building there.
/// It cannot be cancelled, demolished or set on fire.
class BuildingInConstruction : public Node {
public:
    BuildingInConstruction();

    /// A site whose time is already up completes within this call.
    void Initialise(const BuildingTemplate& building, Plot& plotToDestroy, float constructionTime,
                    float timeThroughConstruction);

    /// What it becomes.
    const BuildingTemplate* buildingTemplate = nullptr;
    Ref<Plot> PlotToDestroy;
    /// Seconds of game time.
    float ConstructionTime = 0;
    float TimeThroughConstruction = 0;

private:
    Routine Construct();
    void DrawProgressBar() const;

    AudioManager::CurrentSound constructionSound;
};

} // namespace corvane
