/*
 * Calls the accessor of each data set and typeface once, for the effect of loading it, and drops
 * the results; an exception from one of them passes straight to the caller and ends the round.
 */
#include "scenes/game_data.h"

#include "core/constants/build_info.h"
#include "defence/crates/crate_data.h"
#include "defence/snipers/tower_data.h"
#include "defence/walls/wall_data.h"
#include "defence/zombies/zombie_data.h"
#include "engine/text/font.h"
#include "feedback/audio/audio_settings.h"
#include "feedback/effects/effects_data.h"
#include "feedback/lights/light_data.h"
#include "menu/links/link_addresses.h"
#include "menu/title/menu_animation.h"
#include "menu/title/title_backdrop.h"
#include "menu/tutorial/tutorial_data.h"
#include "population/roster/population_data.h"
#include "population/skills/skill_tree.h"
#include "settlement/buildings/building_details.h"
#include "settlement/buildings/building_template.h"
#include "settlement/inventory/recipes.h"
#include "world/map/map_data.h"
#include "world/scenery/scenery_data.h"
#include "world/weather/weather_data.h"

namespace corvane {

namespace {

// The comma fold calls Get on the types from left to right, so Read<BuildInfo, MapData>() means
// BuildInfo::Get() and then MapData::Get(). A new data set joins by offering a static Get and
// being named in the list.
template <class... Data>
void Read()
{
    (Data::Get(), ...);
}

} // namespace

void ReadGameData()
{
    using enum engine::Typeface;
    for (const engine::Typeface typeface : {Body, BodyBold, Title, Logo})
        engine::Font::Of(typeface);
    Read<BuildInfo, MapData, LightData, SceneryData, WeatherData, BuildingDetails, Recipes, PopulationData, SkillTree,
         WallData, TowerData, ZombieData, CrateData, AudioSettings, EffectsData, TitleBackdrop::Staging, MenuAnimations,
         LinkAddresses, TutorialData>();
    // The templates come from a function instead of a Get, so they need a call of their own.
    BuildingTemplates();
}

} // namespace corvane
