/*
 * Drives the zombie director through its nights by setting the clock, letting game time run and
 * counting what has come onto the map. The fixture supplies what the tests share: a spawner for a
 * horde, a group marked as a horde's, and a round trip through the saved JSON. The tests follow
 * pools and hordes from dusk to daybreak, hordes saved halfway and the paths that hordes walk. The
 * last two need no running night: they feed JSON to the night's record and to the tuning data.
 */
#include "defence/night_test.h"
#include "defence/records/zombie_manager_model.h"
#include "engine/data/archive.h"

namespace corvane::test {

namespace {

class ZombieManagerTest : public NightTest {
protected:
    // The total is exactly what is still to come, so this is a horde that has not begun: Horde(12,
    // 3) has 15 zombies, 3 of them big.
    static HordeSpawner Horde(int small, int big = 0)
    {
        return {.totalZombieNumber = small + big, .smallZombiesLeftToSpawn = small, .bigZombiesLeftToSpawn = big};
    }

    static ZombieGroup& HordeGroup()
    {
        ZombieGroup& group = Director().CreateZombieGroup(Rect{});
        group.horde = true;
        return group;
    }

    /// Saves the night, clears it away and loads it again.
    void Reload()
    {
        ZombieManagerModel saved;
        saved.Save();
        const std::string json = engine::ToJson(saved);
        Director().DeleteZombieGroups();
        RunFor(0.5f);
        engine::FromJson<ZombieManagerModel>(json, "night").Load();
    }
};

TEST_F(ZombieManagerTest, FillsAPoolAtEveryBuiltSectionAndSendsItHomeAtDawn)
{
    Section(WallLocation::TOP_LEFT).SetLevel(1);
    Controller().Difficulty = 30;
    const auto [small, big] = Director().CalculateHourlyZombieSpawnNum(30);
    // Eleven hours are struck but ten portions expected, so one of the hours sends none. The total
    // is for both pools together: the hourly number is shared between them, not sent to each.
    for (const int hour : {19, 20, 21, 22, 23, 0, 1, 2, 3, 4, 5})
        Strike(4, hour);
    EXPECT_EQ(Director().GetZombieGroups().size(), 2);
    EXPECT_EQ(ZombieCount(), 10 * (small + big));

    Strike(4, 6);
    RunFor(1);
    EXPECT_TRUE(Director().GetZombieGroups().empty());
    // Being sent home must not count as a kill.
    EXPECT_EQ(StatsManager::Instance()->ZombiesKilled.currentValue, 0);
}

TEST_F(ZombieManagerTest, SendsOnlyAHordeOnEveryFifthNight)
{
    Strike(5, 20);
    EXPECT_TRUE(Director().GetZombieGroups().empty());
    EXPECT_FALSE(Director().IsHordeWarningOn());

    Strike(5, 21);
    EXPECT_TRUE(Director().IsHordeWarningOn());
    Strike(5, 22);
    RunFor(30);
    // The count is that of the horde alone, so a single pool zombie sent in the same hours would
    // break it.
    const auto [small, big] = Director().CalculateHordeZombieAmount(Controller().Difficulty);
    EXPECT_EQ(ZombieCount(), small + big);

    Strike(6, 7);
    EXPECT_FALSE(Director().IsHordeWarningOn());
}

TEST_F(ZombieManagerTest, BringsTheBigOnesFirstAndAnyHordeWithinThirtySeconds)
{
    // The gate must outlast three thousand zombies, as a breach would disturb the count.
    Gate().SetCurrentHealth(1'000'000);
    ZombieGroup& group = HordeGroup();
    Director().LoadHorde(Horde(2997, 3), &group);
    RunFor(15);
    // 3000 zombies over 30 seconds are 100 a second, so 1500 after 15; the tolerance of 3 is worth
    // 0.03 seconds.
    EXPECT_NEAR(ZombieCount(), 1500, 3);
    // With three big ones in front, index 2 is the last of them and index 3 the first small one.
    EXPECT_TRUE(group.GetZombies()[2]->IsBig());
    EXPECT_FALSE(group.GetZombies()[3]->IsBig());
}

TEST_F(ZombieManagerTest, KeepsPoolZombiesOutOfALeftoverHordeAndDropsAnEmptyOneAtDaybreak)
{
    // A Ref tests false once its object is gone, which is how the dropping of the empty group is
    // seen below.
    const Ref<ZombieGroup> leftover = &HordeGroup();
    leftover->SpawnHordeZombie({-2, 0}, false, {1, 0});
    const Ref<ZombieGroup> emptied = &HordeGroup();
    Strike(6, 7);
    RunFrames(1);
    EXPECT_FALSE(emptied);

    // Raised so that one hour brings more than ten zombies, none of which may end up in the
    // leftover group.
    Controller().Difficulty = 100;
    Strike(6, 20);
    EXPECT_GT(ZombieCount(), 10);
    EXPECT_EQ(leftover->GetZombies().size(), 1);
}

TEST_F(ZombieManagerTest, AContinueClearsTheMapAndStopsTheHordeForGood)
{
    Strike(5, 21);
    RunFor(6);
    Gate().DamageWall(Gate().GetCurrentHealth());
    Controller().ContinueAfterBreach();
    RunFor(10);
    // Saved after the continue, the record must not hold the stopped horde either, or it would go
    // on within the next ten seconds.
    Reload();
    RunFor(10);
    EXPECT_TRUE(Director().Children().empty());
    EXPECT_EQ(Gate().GetCurrentHealth(), Gate().GetMaxHealth());
}

TEST_F(ZombieManagerTest, AHordeLoadedHalfwayEndsUpWithExactlyItsZombies)
{
    Clock().SetDateTime(10, 21, 0, false);
    // This older group stands first in the list, so a load that took the first horde group for the
    // running one would fill the wrong one.
    HordeGroup().SpawnHordeZombie({-2, 0}, false, {1, 0});
    Director().LoadHorde(Horde(12, 3), &HordeGroup());
    RunFor(9);
    // Five of 15 after nine seconds fits a horde spread over thirty: one every two seconds, at 0,
    // 2, 4, 6 and 8.
    ASSERT_EQ(ZombieCount(), 1 + 5);

    Reload();
    EXPECT_TRUE(Director().IsHordeWarningOn());
    RunFor(30);
    EXPECT_EQ(Director().GetZombieGroups().front()->GetZombies().size(), 1) << "left over from the horde before";
    EXPECT_EQ(ZombieCount(), 1 + 15);
    // Big ones that came before the save must not be sent again after it.
    EXPECT_EQ(std::ranges::count_if(Director().GetAllZombies(), &Zombie::IsBig), 3);
}

TEST_F(ZombieManagerTest, ByDayALoadBringsBackTheAttackersAndSendsTheRestAway)
{
    // Copied out, because the zombie itself is deleted by Reload.
    const Vec2 place = Attacker(Gate(), 70, 0.3f, true)->position;
    Zombie& straggler = HordeGroup().SpawnHordeZombie({5, 5}, false, {1, 0});
    // Being alerted is what decides who comes back by day, so the straggler must not be.
    ASSERT_FALSE(straggler.GetAlerted());
    Clock().SetDateTime(6, 12, 0, false);

    Reload();
    EXPECT_FALSE(Director().IsHordeWarningOn());
    ASSERT_EQ(ZombieCount(), 1);
    const Zombie& attacker = *Director().GetAllZombies().front();
    EXPECT_EQ(attacker.position, place);
    EXPECT_EQ(attacker.GetHealth(), 70);
    EXPECT_TRUE(attacker.IsBig());
    EXPECT_EQ(attacker.GetZombieTask(), ZombieTask::DAMAGING_WALL);
}

TEST_F(ZombieManagerTest, AHordeTakesAnyPathWhoseSectionsAreAllBuiltAndNoOther)
{
    struct Case {
        WallLocation raised;
        std::set<int> paths;
    };
    using enum WallLocation;
    // Sections stay built from one case to the next, so the sets of paths grow.
    for (const auto& [raised, paths] :
         {Case{LEFT, {0}}, Case{TOP_LEFT, {0, 1}}, Case{BOTTOM_LEFT, {0, 1, 2, 3}}, Case{RIGHT, {0, 1, 2, 3, 5}}}) {
        Section(raised).SetLevel(1);
        std::set<int> taken;
        // If five paths are drawn evenly, forty draws miss a given one with a chance of 0.8 to the
        // 40th, about 1 in 7500.
        for (int horde = 0; horde < 40; ++horde) {
            Director().SpawnNewHorde(Controller().Difficulty);
            taken.insert(Director().GetCurrentHordeSpawner()->hordePathId);
            Director().DeleteZombieGroups();
        }
        EXPECT_EQ(taken, paths) << "once " << static_cast<int>(raised) << " stands";
        RunFor(0.5f);
    }
}

TEST_F(ZombieManagerTest, EveryPathLeadsItsHordeToAWallItRequiresFromOutside)
{
    const Rect settlement = Gate().GetBounds().Including(Section(WallLocation::RIGHT).GetBounds());
    for (const HordePath& path : ZombieData::Get().definedHordePaths) {
        // With just the required walls standing, there is no other wall that could alert the
        // horde.
        for (Wall* wall : Buildings().GetWalls())
            wall->SetLevel(std::ranges::count(path.requiredWalls, wall->GetWallLocation()) ? 8 : 0);
        for (int corner = 0; corner < 8; ++corner) {
            // The total sets the pace: 1000 in 30 seconds is one every 0.03, so the ten left are
            // out within the 0.4 seconds run below.
            HordeSpawner spawner = Horde(1000);
            spawner.smallZombiesLeftToSpawn = 10;
            spawner.hordePathId = path.id;
            // The three bits of the corner choose direction, start and end. Corner 5, binary 101,
            // gives direction true, start 0 and end 1.
            spawner.direction = corner & 1;
            spawner.startPosInterpolValue = static_cast<float>(corner >> 1 & 1);
            spawner.endPosInterpolValue = static_cast<float>(corner >> 2);
            Director().LoadHorde(spawner, &HordeGroup());
            RunFor(0.4f);
        }
        for (int second = 0; second < 45; ++second) {
            RunFor(1);
            for (const Zombie* zombie : Director().GetAllZombies())
                ASSERT_FALSE(settlement.Contains(zombie->position)) << "path " << path.id;
        }
        EXPECT_TRUE(std::ranges::all_of(Director().GetAllZombies(), &Zombie::GetAlerted)) << "path " << path.id;
        Director().DeleteZombieGroups();
        RunFor(0.5f);
    }
}

TEST(ZombieRecords, RefuseWhatCannotBe)
{
    // Fields left out are accepted here, so it is the value given that each body is refused for.
    for (const char* body :
         {R"({"zombieGroups": [{"zombies": [{"health": 10, "zombieTask": 3}]}]})",
          R"({"zombieGroups": [{"zombies": [{"health": 10, "zombieTask": -1}]}]})",
          R"({"zombieGroups": [{"zombies": [{"health": -4}]}]})", R"({"currentHordeSpawner": {"hordePathId": -1}})",
          R"({"currentHordeSpawner": {"totalZombieNumber": 0, "smallZombiesLeftToSpawn": 5}})"})
        EXPECT_THROW(engine::FromJson<ZombieManagerModel>(body, "night"), engine::FileError) << body;
    // The paths are tuning data: the horde of a build with more of them walks today's last.
    const auto night = engine::FromJson<ZombieManagerModel>(R"({"currentHordeSpawner": {"hordePathId": 99}})", "night");
    // The id is lowered to the last index: with six paths, 99 would become 5.
    EXPECT_EQ(night.currentHordeSpawner->hordePathId, std::ssize(ZombieData::Get().definedHordePaths) - 1);
}

TEST(ZombieData, RefusesAMapWithNoPoolOrNoPathForTheFirstHorde)
{
    // The result is dropped, as it matters here only whether reading throws.
    const auto read = [](const std::string& pools, const std::string& wall) {
        const std::string path = R"({"id": 0, "requiredWalls": [")" + wall +
                                 R"("], "lineOfStartPoints": [[0, 4], [1, 4]], "lineOfEndPoints": [[0, 0], [1, 0]]})";
        engine::FromJson<ZombieData>(R"({"zombiePools": [)" + pools + R"(], "definedHordePaths": [)" + path + "]}",
                                     "zombies.json");
    };
    EXPECT_NO_THROW(read("{}", "LEFT"));
    EXPECT_THROW(read("", "LEFT"), engine::FileError);
    // The first horde finds just the left section built, so a path that needs the right one is no
    // use to it.
    EXPECT_THROW(read("{}", "RIGHT"), engine::FileError);
}

} // namespace

} // namespace corvane::test
