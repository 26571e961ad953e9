/*
 * Saves a settlement, loads it again and checks that nothing is lost, and that impossible records
 * are refused. The fixture builds one settlement with a cleared heap, a growing farm, a fire, a
 * site and a burnt plot, and the tests either reload it as it is or edit the saved model first.
 * They find records by position: the workshop is building 0, the farm 1, the forge 2 and the
 * burning house the last. Changing the order in the constructor would point them at other
 * buildings.
 */
#include "defence/walls/wall_gate.h"
#include "economy_test.h"
#include "engine/data/archive.h"
#include "settlement/buildings/building_in_construction.h"
#include "settlement/housing/house.h"
#include "settlement/workplaces/farm.h"
#include "settlement/workplaces/forge.h"

namespace corvane::test {

class SettlementRecords : public EconomyTest {
protected:
    /// Something of everything that the records hold.
    SettlementRecords()
    {
        Prosper();
        Rubble& cleared = *Buildings().rubbles[0];
        // Loaded one step short, so that the citizen's step below is the one that clears the heap.
        cleared.LoadRubble(cleared.clearingRequired - 1, true, true);
        cleared.OnFinishStep(*People().GetCitizens().front(), 0, 0);
        Buildings().rubbles[1]->LoadRubble(5, true, true);
        Buildings().gate->DamageWall(77);

        Farm& farm = Raise<Farm>("Farm", 4);
        farm.SetCurrentGrowthPhase(2);
        farm.SetPhaseHarvestCount(3);
        Raise<Forge>("Forge", 2).SwitchToBullet3Production();
        Build("House", 3).OnHitByLightning();
        Buildings().ConstructBuilding(*LoadBuildingPrefab("Mine"), FreePlot(), false, false);
        // Passing true leaves the plot burnt, which gives the one burnt plot that the tests count
        // from.
        Buildings().DestroyBuilding(&Build("Granary"), true);
        // Puts both the fire and the site 15 seconds along, a figure that the timing test below
        // relies on.
        RunFor(15);
        // Set after the run, so that nothing that happens during it can alter these amounts.
        SetStock({.meat = 12.5f, .wood = 40, .scrap = 3, .metalSheets = 9});
        Inventory().GainTools({.pickaxes = 2, .saws = 1, .hammers = 3});
    }
};

TEST_F(SettlementRecords, ComeBackAsTheyWereSaved)
{
    SaveFileModel before = Saved();
    SaveAndLoad();
    SaveFileModel after = Saved();

    // A timer takes its first step as it is loaded.
    const auto align = [](float& loaded, float saved) {
        // Once the small difference is accepted, the loaded time is set to the saved one, so that
        // the whole records can be compared as text.
        EXPECT_NEAR(loaded, saved, 1.5f * FRAME);
        loaded = saved;
    };
    BuildingsManagerModel& saved = before.buildingsManagerModel;
    BuildingsManagerModel& loaded = after.buildingsManagerModel;
    // Two empty lists would also compare equal, so the test first makes sure that there is
    // something in them.
    ASSERT_EQ(loaded.burntPlots.size(), 1);
    ASSERT_EQ(loaded.walls.size(), 2);
    // The last building is the burning house, and its metaFloat is the time its fire has left.
    align(*loaded.buildings.back().metaFloat, *saved.buildings.back().metaFloat);
    align(loaded.buildingsInConstruction.at(0).TimeThroughConstruction,
          saved.buildingsInConstruction.at(0).TimeThroughConstruction);
    EXPECT_EQ(engine::ToJson(loaded), engine::ToJson(saved));
    EXPECT_EQ(engine::ToJson(after.inventoryManagerModel), engine::ToJson(before.inventoryManagerModel));
}

TEST_F(SettlementRecords, AFireSavedAsItEndsLoadsAndBurnsDown)
{
    Building& house = Build("House");
    // Less than a frame is left: its next step takes it to nothing, and the frame after that burns it down.
    house.SetState(Building::BuildingState::ON_FIRE, FRAME / 2);
    EXPECT_EQ(Saved().buildingsManagerModel.buildings.back().metaFloat, 0);
    SaveAndLoad();
    const auto houses = [] {
        return std::ranges::count(Saved().buildingsManagerModel.buildings, "House", &BuildingModel::buildingType);
    };
    // Counted after loading, which shows that the house came back before it burnt down.
    const auto before = houses();
    RunFrames(2);
    EXPECT_EQ(houses(), before - 1);
}

TEST_F(SettlementRecords, AFireThatAnEarlierBuildLeftBelowNothingLoadsAndBurnsDown)
{
    Build("House");
    // Such a build let a fire's time fall up to a frame below nothing before it looked at it.
    LoadEdited([](SaveFileModel& s) {
        BuildingModel& house = s.buildingsManagerModel.buildings.back();
        house.state = static_cast<int>(Building::BuildingState::ON_FIRE);
        // A time below zero must be accepted here and treated as a fire that is over.
        house.metaFloat = -0.4f;
    });
    const std::size_t standing = Saved().buildingsManagerModel.buildings.size();
    RunFrames(2);
    EXPECT_EQ(Saved().buildingsManagerModel.buildings.size(), standing - 1);
}

TEST_F(SettlementRecords, ALevelBeyondTodaysTopComesDownToIt)
{
    // A build whose buildings had more levels wrote these.
    LoadEdited([](SaveFileModel& s) {
        s.buildingsManagerModel.baseLevel = 99;
        s.buildingsManagerModel.buildings[1].level = 99;
    });
    // Too high a level is lowered to the top of the table, whereas level 0 is refused altogether,
    // as the cases further down show.
    const SaveFileModel saved = Saved();
    EXPECT_EQ(saved.buildingsManagerModel.baseLevel, LoadBuildingPrefab("Base")->GetMaxLevel());
    const BuildingModel& raised = saved.buildingsManagerModel.buildings[1];
    EXPECT_EQ(raised.level, LoadBuildingPrefab(raised.buildingType)->GetMaxLevel());
}

TEST_F(SettlementRecords, ASiteAndAFireGoOnWhereTheyStood)
{
    SaveAndLoad();
    // The site had 15 seconds behind it when it was saved. The checks half a second before and
    // after its end show that it neither starts again nor skips ahead.
    const float siteLeft = LoadBuildingPrefab("Mine")->buildTime - 15;
    RunFor(siteLeft - 0.5f);
    EXPECT_EQ(Buildings().mines.size(), 0);
    RunFor(1);
    EXPECT_EQ(Buildings().mines.size(), 1);

    // The fire burns for 75 seconds. It had 15 when saved, and the runs since loading add up to
    // 59.5, so at 74.5 the house still stands and a second later its plot is burnt too.
    RunFor(60 - siteLeft - 1);
    EXPECT_EQ(Buildings().GetBurntPlots().size(), 1);
    RunFor(1);
    EXPECT_EQ(Buildings().GetBurntPlots().size(), 2);
}

TEST_F(SettlementRecords, ASiteOrAFireWhoseTimeIsUpEndsAsItLoads)
{
    LoadEdited([](SaveFileModel& slot) {
        BuildingsManagerModel& model = slot.buildingsManagerModel;
        BuildingInConstructionModel& site = model.buildingsInConstruction.at(0);
        site.TimeThroughConstruction = site.ConstructionTime;
        // Marks the site's own plot as burnt in place of the granary's. The finished mine must
        // clear that mark, so the one burnt plot counted below is the house's.
        model.burntPlots = {{site.PlotIndex, site.PlotGroupIndex}};
        model.buildings.back().metaFloat = 0.0f;
    });
    RunFrames(2);

    EXPECT_EQ(Buildings().mines.size(), 1);
    EXPECT_THAT(Buildings().buildingsInConstruction, testing::IsEmpty());
    EXPECT_EQ(Buildings().GetBurntPlots().size(), 1);
    EXPECT_EQ(Buildings().sleepLocations.size(), 1) << "the burnt house is no place to sleep";
}

TEST_F(SettlementRecords, AHouseSavedInTheLastFrameOfItsFireShiftsNobodysBed)
{
    // Taken before the new house is raised, since that becomes the last building.
    Building& burning = *Buildings().buildings.back();
    People().GetCitizens().front()->ChangeSleepLocation(&Raise<House>("House"));
    burning.TimeRemainingOnFire = 0;

    SaveAndLoad();
    RunFrames(2);

    // The main base and the new house remain. The burning house came before the new one, so its
    // loss moves the new one up a place, and the sleeper must still be found there.
    ASSERT_EQ(Buildings().sleepLocations.size(), 2);
    EXPECT_EQ(dynamic_cast<House&>(*Buildings().sleepLocations.back()).currentSleepingCitizens.size(), 1);
}

TEST_F(SettlementRecords, RefuseWhatCannotBe)
{
    using Model = BuildingsManagerModel;
    struct Case {
        const char* complaint;
        void (*spoil)(Model&);
    };
    // The farm is spoilt for the growth phase and the forge for the kind of bullet, because
    // metaInt means something different for each.
    const Case cases[] = {
        {"buildingType", [](Model& model) { model.buildings[1].buildingType = "Castle"; }},
        {"buildingType", [](Model& model) { model.buildings[1].buildingType = "Base"; }},
        {"level", [](Model& model) { model.buildings[1].level = 0; }},
        {"state", [](Model& model) { model.buildings[1].state = 2; }},
        {"growth phase", [](Model& model) { model.buildings[1].metaInt = 4; }},
        {"kind of bullet", [](Model& model) { model.buildings[2].metaInt = -1; }},
        {"does not exist", [](Model& model) { model.buildings[1].plotIndex = 99; }},
        {"does not exist", [](Model& model) { model.burntPlots[0].PlotGroupIndex = -1; }},
        {"under rubble", [](Model& model) { model.buildings[1].plotGroupIndex = 2; }},
        {"twice", [](Model& model) { model.buildingsInConstruction[0].PlotIndex = model.buildings[1].plotIndex; }},
        {"heap twice", [](Model& model) { model.rubbles[1].id = model.rubbles[0].id; }},
        {"BuildingType", [](Model& model) { model.buildingsInConstruction[0].BuildingType = "Wall"; }},
        {"ConstructionTime", [](Model& model) { model.buildingsInConstruction[0].ConstructionTime = 1e8f; }},
    };
    for (const auto& [complaint, spoil] : cases) {
        // Each case starts from a fresh model, so that one spoilt value cannot hide behind
        // another.
        Model model = Saved().buildingsManagerModel;
        spoil(model);
        EXPECT_THAT([&] { engine::FromJson<Model>(engine::ToJsonAsItStands(model), "slot"); },
                    testing::ThrowsMessage<engine::FileError>(testing::HasSubstr(complaint)));
    }
    // Negative stock is refused as the inventory is read, with the same kind of error.
    EXPECT_THROW(engine::FromJson<InventoryManagerModel>(R"({"woodStock": -1})", "slot"), engine::FileError);
}

} // namespace corvane::test
