/*
 * Tests the land around the settlement: where growth and forest may stand, and how the scenery
 * follows the state of the game. Placement is checked against the map's plots, walls and view. The
 * scenery is added by hand, since the settlement fixture runs without it, and its start is a
 * separate call, so that a test can set the season beforehand.
 */
#include "defence/walls/wall.h"
#include "engine/graphics/sprite_renderer.h"
#include "settlement/workplaces/rubble.h"
#include "support/settlement_test.h"
#include "world/map/map_data.h"
#include "world/scenery/scenery.h"
#include "world/scenery/scenery_data.h"
#include "world/scenery/seasonal_sprite.h"
#include "world/scenery/terrain.h"
#include "world/weather/weather_controller.h"

namespace corvane::test {

namespace {

class Land : public SettlementTest {
protected:
    static int LampsStanding(Scenery& scenery)
    {
        int count = 0;
        // An active sprite adds 1 and an inactive one 0.
        scenery.ForEach<engine::SpriteRenderer>([&](const Node& lamp) { count += lamp.IsActive(); });
        return count;
    }

    static Scenery& AddScenery() { return Buildings().Parent()->Add<Scenery>(); }
};

TEST_F(Land, TakesNoNumberFromTheRules)
{
    // A copy of the generator as it stands. If the scenery drew even one number from the rules,
    // the next values of the two would differ.
    engine::Random untouched = RulesRandom();
    AddScenery().Start();
    EXPECT_EQ(RulesRandom().Value(), untouched.Value());
}

TEST_F(Land, NothingHidesThePlotsOrTheHiddenFind)
{
    const MapData& map = MapData::Get();
    std::vector<Vec2> places{map.hiddenFind};
    for (const std::vector<Vec2>& group : map.plotGroups)
        places.insert(places.end(), group.begin(), group.end());
    AddScenery().ForEach<SeasonalSprite>([&](const SeasonalSprite& growth) {
        // A sprite hides a place only if it stands lower on the screen, and so in front, and its
        // bounds cover the place.
        for (const Vec2 place : places)
            EXPECT_FALSE(growth.position.y < place.y && growth.WorldBounds().Contains(place))
                << place.x << ", " << place.y << " is behind " << growth.position.x << ", " << growth.position.y;
    });
}

TEST_F(Land, TheSettlementLiesInTheClearingAndTheForestAllAround)
{
    const Terrain terrain(SceneryData::Get());
    // The depth is negative inside the clearing and grows into the forest. The corners of the view
    // must lie deeper than 1, so that no bare edge shows there.
    EXPECT_LT(terrain.DepthAt(MapData::Get().mainBasePos), 0);
    for (const Wall* wall : Buildings().GetWalls())
        EXPECT_LT(terrain.DepthAt(wall->GetBounds().Centre()), 0) << wall->id;
    const Rect view = MapData::Get().gameView;
    for (const Vec2 corner : {view.min, view.max, Vec2(view.min.x, view.max.y), Vec2(view.max.x, view.min.y)})
        EXPECT_GT(terrain.DepthAt(corner), 1) << corner.x << ", " << corner.y;
}

TEST_F(Land, ShowsTheLoadedGameAndFollowsItFromThere)
{
    // Set before the start, so the scenery has to read the present season itself; the changes
    // after it must reach it as they happen.
    SeasonsController::Instance()->Load(7, 7, 0, 0);
    Scenery& scenery = AddScenery();
    scenery.Start();
    EXPECT_EQ(scenery.Look().season.to, SeasonState::WINTER_MEDIUM);

    SeasonsController::Instance()->ForceCurrentSprites(SeasonState::SUMMER_ONE);
    WeatherController::Instance()->ForceDroughtGrassOpacity(true);
    EXPECT_EQ(scenery.Look().season.to, SeasonState::SUMMER_ONE);
    EXPECT_EQ(scenery.Look().drought, 1);

    const int lamps = LampsStanding(scenery);
    Rubble& heap = *Buildings().GetRubbleFromID(0);
    // Loads the heap as already cleared, which must light up more of the land than before.
    heap.LoadRubble(heap.clearingRequired, true, true);
    EXPECT_GT(LampsStanding(scenery), lamps);
}

} // namespace

} // namespace corvane::test
