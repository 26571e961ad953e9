/*
 * Gives a plot its ground sprite and tap button, and hands each tap to the listeners of the
 * buildings manager's plotTapped event. The plot itself opens nothing; it only says which plot was
 * tapped.
 */
#include "settlement/buildings/plot.h"

#include "core/assets/resource_access.h"
#include "core/constants/layers.h"
#include "core/touch/world_button.h"
#include "engine/graphics/sprite_renderer.h"
#include "settlement/buildings/buildings_manager.h"

namespace corvane {

namespace {

/// Taller than the marked ground, so that a finger finds it from far away.
const Rect TAP_AREA = Rect::Around({0, 0.02f}, {0.34f, 0.26f});

} // namespace

Plot::Plot() : spriteRenderer(Add<engine::SpriteRenderer>(Sprite::Named("buildings/plot"), Layer::GROUND_BUILDINGS))
{
    AddNamed<WorldButton>("button", TAP_AREA).onPress.Add(this, &Plot::ToggleBuildMenu);
}

void Plot::Initialise(int plotIndex, int plotGroupIndex, bool isBurnt)
{
    PlotIndex = plotIndex;
    PlotGroupIndex = plotGroupIndex;
    // The name holds the index alone, so index 3 gives "plot3" in whatever group.
    name = fmt::format("plot{}", plotIndex);
    if (isBurnt)
        SetBurnt();
}

// Repeating this is harmless: it sets the same sprite and flag again.
void Plot::SetBurnt()
{
    spriteRenderer.SetSprite(Sprite::Named(ResourceAccess::BURNT_PLOT_SPRITE));
    IsBurnt = true;
}

void Plot::ToggleBuildMenu()
{
    BuildingsManager::Instance()->plotTapped.Raise(*this);
}

} // namespace corvane
