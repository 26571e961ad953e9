/*
 * Damages a saved slot one value at a time and demands that each result is either refused or can
 * be played and saved again. A furnished settlement is stored by day and by night, Collect lists
 * the places within one record, and Try loads each damaged body and reports whether it was
 * refused. The test runs once for each record named at the end, so a failure points at the record
 * concerned.
 */
#include "defence/crates/tactical_listing.h"
#include "defence/walls/wall_gate.h"
#include "engine/data/archive.h"
#include "population/newcomers/outsider_gather_area.h"
#include "settlement/buildings/building_template.h"
#include "support/settlement_test.h"
#include "world/weather/weather_controller.h"

#include <nlohmann/json.hpp>

#include <set>

namespace corvane::test {
namespace {

using nlohmann::json;

/// Every value of a body, with only the first entry of each list.
void Collect(const json& value, const json::json_pointer& at, std::vector<json::json_pointer>& places)
{
    // The record itself is listed too, since its pointer is not empty, and so it is also removed
    // and replaced as a whole. Only the root of a body would be left out.
    if (!at.empty())
        places.push_back(at);
    // For {"a": [1, 2]} under /r this gives /r, /r/a and /r/a/0. An empty list adds just its own
    // place, as it has no entry to go into.
    if (value.is_array() && !value.empty())
        Collect(value[0], at / 0, places);
    else if (value.is_object())
        for (const auto& member : value.items())
            Collect(member.value(), at / member.key(), places);
}

/// The parameter is the record of the slot that is damaged.
struct DamagedSaves : SettlementTest, testing::WithParamInterface<const char*> {
    /// A settlement with some of everything that a slot can hold.
    void Furnish()
    {
        Buildings().buildings[0]->SetLevel(Buildings().buildings[0]->GetMaxLevel());
        for (const char* kind : {"Farm", "House", "Tower", "Forge", "Mine"})
            Build(kind);
        Buildings().DestroyBuilding(&Build("House"), true);
        RunFrames(1);
        Buildings().gate->SetLevel(5);
        Inventory().GainResources(Inventory().GetResourceCapacity());
        // Training draws on the store and on workplaces, so the tools and the buildings must be
        // there before the roles are added; a farmer, for one, needs a hoe and a farm.
        for (const Tool tool : ALL_TOOLS)
            Inventory().GainTools(ToolStruct::Of(tool, 1));
        Controller().CreateTacticalPackage({.noOfPeople = 5, .resources = {.wood = 7}});
        for (const Role role : {Role::Farmer, Role::Sniper, Role::Miner, Role::Blacksmith})
            People().Add(role);
        Buildings().ConstructBuilding(*LoadBuildingPrefab("House"), *Buildings().GetFreePlots().back(), false, false);
        OutsiderGatherArea::Instance()->SpawnOutsider(true);
        WeatherController::Instance()->StartRainEvent(1);
        RunFor(8);
    }

    /// The slot either is refused, and then true, or plays on and can be saved and read again.
    bool Try(const json& body)
    {
        try {
            // Reads the body without entering a game. Refusal has to happen here: once this
            // passes, EnterGame must no longer throw.
            engine::FromJson<SaveFileModel>(body.dump(), "save1", engine::Archive::Kind::StrictRecord);
        } catch (const engine::FileError&) {
            return true;
        }
        StoreBody(body.dump());
        EXPECT_NO_THROW(EnterGame());
        // Does not play on in a game that failed to load. HasFailure covers the whole test so far,
        // so after a first failure the accepted bodies are entered but not run.
        if (HasFailure())
            return false;
        // Multiplies the scale instead of setting it, so a game that was loaded as over or paused
        // stays at 0 while a running one covers much time in 40 frames.
        Time::SetScale(Time::Scale() * 30);
        RunFrames(40);
        EXPECT_NO_THROW(Saved());
        // Odd values may be complained of, but nothing may have been thrown.
        EXPECT_EQ(TakeLogged("FAILED") + TakeLogged("std::") + TakeLogged("vector::") + TakeLogged("array::"), 0);
        TakeLogged("");
        return false;
    }
};

TEST_P(DamagedSaves, LoadOrAreRefusedWhicheverValueIsWrong)
{
    Furnish();
    const json day = json::parse(SavedBody());
    // The second body is taken after nightfall on a later day, for the values that the first does
    // not hold.
    Clock().SetDateTime(5, 20, 14, true);
    RunFor(12);
    const json night = json::parse(SavedBody());

    // Paths already tried. A place found in both bodies is damaged only in the day one, so the
    // night one adds just the paths that are new.
    std::set<std::string> tried;
    for (const json& body : {day, night}) {
        std::vector<json::json_pointer> places;
        const json::json_pointer record = json::json_pointer() / GetParam();
        Collect(body.at(record), record, places);
        for (const json::json_pointer& place : places) {
            if (!tried.insert(place.to_string()).second)
                continue;
            const json& value = body[place];
            // The game writes every property of a record, and only those, each always of its own type.
            if (body[place.parent_pointer()].is_object()) {
                EXPECT_TRUE(Try(body.patch({{{"op", "remove"}, {"path", place.to_string()}}}))) << place << " removed";
                // The move leaves one property missing and another unknown, while the removal
                // above leaves only the first fault.
                json renamed =
                    body.patch({{{"op", "move"}, {"path", place.to_string() + "_"}, {"from", place.to_string()}}});
                EXPECT_TRUE(Try(renamed)) << place << " renamed";
            } else {
                SCOPED_TRACE(place.to_string() + " removed");
                // Taking an entry out of a list can leave a valid, shorter list, so the result may
                // load; Try still checks that it plays.
                Try(body.patch({{{"op", "remove"}, {"path", place.to_string()}}}));
            }
            for (const json& wrong :
                 {json(), json("word"), json(-1), json(99), json(999'999'999), json(-999'999'999)}) {
                SCOPED_TRACE(place.to_string() + " = " + wrong.dump());
                json damaged = body;
                damaged[place] = wrong;
                // A word in place of anything but a string, or a number in place of anything but a
                // number, is mistyped: 99 over true counts, 99 over 5 is merely odd. Null on
                // either side is left out, since it does not show which type belongs there.
                const bool isMistyped = !wrong.is_null() && !value.is_null() &&
                                        (wrong.is_string() ? !value.is_string() : !value.is_number());
                const bool isRefused = Try(damaged);
                // A mistyped value must be refused. Any other wrong value may go either way, as
                // long as a slot that loads can also be played.
                EXPECT_TRUE(isRefused || !isMistyped) << place << " mistyped";
            }
        }
    }
}

// Each name must be a key of the saved body, or looking up the record throws. It also serves as
// the name of the test, for which googletest allows only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Records, DamagedSaves,
                         testing::Values("buildingsManagerModel", "inventoryManagerModel", "citizenManagerModel",
                                         "timeModel", "environmentModel", "zombieManagerModel", "gameControllerModel",
                                         "currentStatsModel", "outsiderGatherAreaModel", "skillSystemManagerModel"),
                         [](const auto& record) { return record.param; });

} // namespace
} // namespace corvane::test
