/*
 * Follows single zombies from spawning to death: choosing a wall, walking, striking, being wounded
 * and being alerted by noise. Most tests place a zombie at a wall with Attacker, which returns it
 * with its first blow already struck, and then let game time run and look at the wall, the sounds,
 * the popups or the counters. A Ref to the zombie shows when it has really gone, as it then tests
 * false.
 */
#include "defence/night_test.h"
#include "defence/zombies/zombie_figure.h"
#include "feedback/audio/audio_manager.h"
#include "feedback/effects/effects_and_popups_manager.h"
#include "feedback/effects/popups/value_popup.h"
#include "population/skills/skill_system_manager.h"

namespace corvane::test {

using ZombieTest = NightTest;

TEST_F(ZombieTest, GoesForTheWallBetweenItAndTheCentreIfThatIsBuilt)
{
    ZombieGroup& group = Director().CreateZombieGroup(Rect{});
    // Right of the centre, where no section is built. The search for a wall fails, is logged once
    // and leaves the zombie unalerted.
    Zombie& beforeRubble = group.SpawnHordeZombie({2.2f, 0}, false, {1, 0});
    EXPECT_FALSE(beforeRubble.GetAlerted());
    EXPECT_EQ(TakeLogged("Zombie could not find wall"), 1);
    EXPECT_TRUE(Director().NoAlertedZombies());

    // The mirror image on the left, where the gate stands.
    Zombie& beforeGate = group.SpawnHordeZombie({-2.2f, 0}, false, {1, 0});
    EXPECT_EQ(beforeGate.GetTargetedWall(), &Gate());
    EXPECT_FALSE(Director().NoAlertedZombies());
    ASSERT_TRUE(RunUntil([&] { return beforeGate.GetZombieTask() == ZombieTask::DAMAGING_WALL; }, 7));
    EXPECT_LT(beforeGate.position.x, Gate().GetBounds().min.x);

    beforeGate.KillZombie(false);
    // The zombie before the rubble still lives, but it was never alerted and so does not count.
    EXPECT_TRUE(Director().NoAlertedZombies());
}

TEST_F(ZombieTest, AHordeZombieStepsOnWithoutAHalt)
{
    // Off the right, where no section stands to be alerted by, so that it only walks.
    const Vec2 start{4, -1};
    const Zombie& zombie = Director().CreateZombieGroup(Rect{}).SpawnHordeZombie(start, false, {0, 1});
    RunFor(25);
    EXPECT_FALSE(zombie.GetAlerted());
    // 25 seconds at 0.1 are 2.5 units. The tolerance of 0.02 is a fifth of a second's walk, so
    // short halts between steps would add up to a failure.
    EXPECT_NEAR(zombie.position.y - start.y, 2.5f, 0.02f) << "a tenth of a unit every second, one step after another";
    EXPECT_EQ(zombie.position.x, start.x);
    // The message is expected, but how often it comes does not matter here.
    TakeLogged("Zombie could not find wall");
}

TEST_F(ZombieTest, StrikesOnArrivalAndThenEverySecond)
{
    Attacker(Gate());
    Attacker(Gate(), 100, 0.3f, true);
    // The small and the big one take 3 together in each round. The arrival makes 3, and the blows
    // after one and two seconds bring it to 9; the odd half second keeps the check away from the
    // moment of a blow.
    EXPECT_EQ(Gate().GetCurrentHealth(), Gate().GetMaxHealth() - 3);
    RunFor(2.5f);
    EXPECT_EQ(Gate().GetCurrentHealth(), Gate().GetMaxHealth() - 9);
}

TEST_F(ZombieTest, EveryBlowOfACrowdIsHeard)
{
    const auto blows = [] {
        return std::ranges::count_if(AudioManager::Instance()->CurrentSounds(), [](const auto& sound) {
            return sound.sound.name.find("_hit") != std::string::npos;
        });
    };
    // Eight places along the wall, from 0.1 to 0.8. No time is run before counting, so the eight
    // sounds must be playing at once, though they are much alike.
    for (int i = 0; i < 8; ++i)
        Attacker(Gate(), 10, 0.1f * static_cast<float>(i + 1));
    EXPECT_EQ(blows(), 8);
}

TEST_F(ZombieTest, AWoundIsShownOverItsFigureWhereverItStandsInTheCrowd)
{
    std::vector<Ref<Zombie>> crowd;
    for (int i = 0; i < 40; ++i)
        crowd.push_back(Attacker(Gate(), 100));
    // The figure is a child drawn at an offset from the zombie's own position, so its place has to
    // be asked of the figure itself.
    const auto figureOf = [](Zombie& zombie) {
        Vec2 drawn{};
        zombie.ForEach<ZombieFigure>([&drawn](const ZombieFigure& figure) { drawn = figure.WorldPosition(); });
        return drawn;
    };
    // The one drawn farthest from its place, out in the crowd.
    Zombie& hindmost = **std::ranges::max_element(
        crowd, {}, [&](const Ref<Zombie>& zombie) { return glm::distance(figureOf(*zombie), zombie->position); });
    // Without a clear offset, a popup at the zombie's position could not be told from one at its
    // figure.
    ASSERT_GT(glm::distance(figureOf(hindmost), hindmost.position), 0.02f);

    for (const bool critical : {false, true}) {
        // Two wounds of 5 out of 100 leave it alive for both rounds.
        hindmost.DamageZombie(5, critical);
        std::vector<Vec2> shown;
        EffectsAndPopupsManager::Instance()->ForEach<ValuePopup>(
            [&shown](const ValuePopup& popup) { shown.push_back(popup.position); });
        // Asserted, because back() of an empty vector is undefined. The last popup visited is
        // taken for the newest.
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), figureOf(hindmost)) << critical;
    }
}

TEST_F(ZombieTest, IsHeardAtEveryBlowAndFacesTheWallItBeatsOn)
{
    Section(WallLocation::RIGHT).SetLevel(1);
    std::vector<Ref<Zombie>> zombies;
    // The walls alternate, so zombies[0] is at the gate and zombies[1] at the right section.
    for (const float share : {0.2f, 0.5f, 0.8f})
        for (Wall* wall : {&Gate(), &Section(WallLocation::RIGHT)})
            zombies.push_back(Attacker(*wall, 10, share));
    for (Zombie* zombie : zombies) {
        const bool atGate = zombie->IsTargeting(&Gate());
        zombie->ForEach<ZombieFigure>([&](const ZombieFigure& figure) {
            // At the gate, on the left, the figure stays as drawn; at the right section it is
            // mirrored.
            EXPECT_EQ(figure.flipX, !atGate) << "it turns to the wall it beats on";
        });
    }
    // The rest are removed so that the sounds counted below come from zombies[0] alone.
    for (std::size_t keep = 1; keep < zombies.size(); ++keep)
        zombies[keep]->KillZombie(false);

    // One zombie's blows, a second apart and each shorter than that, the first on its arrival.
    const auto isBlow = [](const AudioManager::CurrentSound& sound) {
        return sound.sound == AudioManager::SOUNDS.SFX.WOOD_HIT1 || sound.sound == AudioManager::SOUNDS.SFX.WOOD_HIT2;
    };
    int blowsHeard = 0;
    bool wasHeard = false;
    for (int frame = 0; frame < 210; ++frame) {
        const bool isHeard = std::ranges::any_of(AudioManager::Instance()->CurrentSounds(), isBlow);
        // Counts the changes from silence to sound, so a blow heard over many frames counts once.
        // At sixty frames a second, 210 frames are 3.5 seconds, with blows at 0, 1, 2 and 3.
        blowsHeard += isHeard && !wasHeard;
        wasHeard = isHeard;
        RunFrames(1);
    }
    EXPECT_EQ(blowsHeard, 4);
}

TEST_F(ZombieTest, DiesOnBarbsWithTheTenthWound)
{
    Gate().SetLevel(BARBED_WALL_LEVEL);
    const Ref<Zombie> zombie = Attacker(Gate());
    RunFor(26.5f);
    // Nine of its ten points are gone. A wound on arrival and one every three seconds after would
    // fit: the ninth at 24, the tenth at 27, between the two checks.
    EXPECT_EQ(zombie->GetHealth(), 1);
    RunFor(1.2f);
    EXPECT_FALSE(zombie);
    EXPECT_EQ(StatsManager::Instance()->ZombiesKilled.currentValue, 1);
}

TEST_F(ZombieTest, IsRewardedOnceAndOnlyIfTheDefendersKilledIt)
{
    const Ref<Zombie> killed = Attacker(Gate(), 100, 0.5f, true);
    const Ref<Zombie> vanished = Attacker(Gate());
    // Removed without a reward, so the damage it takes below must not earn one either.
    vanished->KillZombie(false);
    // No frame runs in between, so the dead can still be reached. A blow at one already dead also
    // returns true, but just the first blow at the big one is rewarded.
    for (Zombie* zombie : {killed, killed, vanished})
        EXPECT_TRUE(zombie->DamageZombie(100, false));
    EXPECT_EQ(StatsManager::Instance()->ZombiesKilled.currentValue, 1);
    EXPECT_EQ(SkillSystemManager::Instance()->skillPoints, 3);
}

TEST_F(ZombieTest, FinishesDyingWhenTheRunEnds)
{
    const Ref<Zombie> dying = Attacker(Gate());
    dying->DamageZombie(10, false);
    // The run ends before a frame has passed, so the dying has to finish after it.
    Controller().GameOver();
    RunFrames(2);
    EXPECT_FALSE(dying);
}

TEST_F(ZombieTest, IsAlertedByANoiseThatReachesIt)
{
    using NoiseType = EffectsAndPopupsManager::NoiseType;
    ZombieGroup& group = Director().CreateZombieGroup(WallLocation::LEFT);
    // On their way into the pool they cannot be alerted by chance.
    Zombie& near = group.SpawnPoolZombie(false);
    Zombie& far = group.SpawnPoolZombie(false);
    // Stopped, so that they stay at the positions set below.
    near.InterruptMoving();
    far.InterruptMoving();
    near.position = {-2.5f, 0};
    far.position = {-2.5f, 1};

    // The noise is 0.1 from the near one and about 1.005 from the far one, against a radius of
    // 0.5. The two calls differ in the last argument alone, which decides whether a noise alerts.
    EffectsAndPopupsManager::Instance()->DrawNoiseEffect({-2.4f, 0}, 0.5f, NoiseType::SNIPER, false);
    RunFor(3);
    EXPECT_FALSE(near.GetAlerted());
    EffectsAndPopupsManager::Instance()->DrawNoiseEffect({-2.4f, 0}, 0.5f, NoiseType::SNIPER, true);
    RunFor(3);
    EXPECT_TRUE(near.GetAlerted());
    EXPECT_FALSE(far.GetAlerted());
}

} // namespace corvane::test
