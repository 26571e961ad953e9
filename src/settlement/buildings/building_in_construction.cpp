/*
 * Turns a plot into a building after a span of game time. Initialise stores what is to be built
 * and how far it has come, and starts Construct, which hides the plot, shows a progress bar and
 * adds up frame times. When the time is up, Construct hands the template and the plot to
 * BuildingsManager, ends the sound and destroys the site.
 */
#include "settlement/buildings/building_in_construction.h"

#include "core/constants/layers.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/navigation/obstacle.h"
#include "feedback/effects/effects_and_popups_manager.h"
#include "settlement/buildings/building_template.h"
#include "settlement/buildings/buildings_manager.h"
#include "settlement/buildings/plot.h"

namespace corvane {

namespace {

constexpr int SECONDS_PER_BAR_DIVISION = 2;
constexpr int MILLISECONDS_PER_SECOND = 1000;
constexpr SoundOptions HAMMERING = {
    .minDistance = 0.1f, .maxDistance = 0.4f, .varyPitch = true, .maxPitchDelta = 0.3f, .loop = true};

// The fraction is cut before the conversion: 7.9 seconds give 7000, not 7900.
int WholeSecondsAsMilliseconds(float seconds)
{
    return static_cast<int>(seconds) * MILLISECONDS_PER_SECOND;
}

} // namespace

BuildingInConstruction::BuildingInConstruction()
{
    Add<engine::SpriteRenderer>(Sprite::Named("buildings/site"), Layer::GROUND_CHARACTERS);
}

void BuildingInConstruction::Initialise(const BuildingTemplate& building, Plot& plotToDestroy, float constructionTime,
                                        float timeThroughConstruction)
{
    buildingTemplate = &building;
    PlotToDestroy = &plotToDestroy;
    ConstructionTime = constructionTime;
    TimeThroughConstruction = timeThroughConstruction;
    Add<engine::Obstacle>(engine::Obstacle::Diamond(building.footprint));
    constructionSound = AudioManager::Instance()->PlayLocalSound(
        AudioManager::SOUNDS.SFX.CONSTRUCTION, AudioManager::MixerGroup::SFX, WorldPosition(), HAMMERING);
    // Runs up to its first wait within this call, so the fields and the sound must be set before.
    StartRoutine(Construct());
}

Routine BuildingInConstruction::Construct()
{
    PlotToDestroy->SetActive(false);
    DrawProgressBar();
    while (TimeThroughConstruction < ConstructionTime) {
        TimeThroughConstruction += Time::Delta();
        co_await NextFrame();
    }
    BuildingsManager::Instance()->OnConstructedBuilding(*buildingTemplate, *PlotToDestroy, this);
    // The hammering loops, so it would not end by itself.
    AudioManager::Instance()->KillSound(constructionSound);
    Destroy();
}

void BuildingInConstruction::DrawProgressBar() const
{
    EffectsAndPopupsManager::Instance()->DrawBuildProgressBar(
        WorldPosition(), WholeSecondsAsMilliseconds(ConstructionTime),
        static_cast<int>(ConstructionTime) / SECONDS_PER_BAR_DIVISION,
        WholeSecondsAsMilliseconds(TimeThroughConstruction));
}

} // namespace corvane
