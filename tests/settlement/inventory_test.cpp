/*
 * Checks how the stock is limited by capacity, which bullet is handed out, and what a craft takes
 * and yields. SetStock empties the stock before each case, so earlier goods do not count.
 */
#include "core/achievements/achievements.h"
#include "defence/zombies/big_zombie.h"
#include "economy_test.h"
#include "settlement/inventory/crafting_manager.h"

namespace corvane::test {

using InventoryTest = EconomyTest;

TEST_F(InventoryTest, GoodsInABurningStoreAreLostForGood)
{
    Building& granary = Build("Granary");
    const float inBase = Buildings().mainBase->GetResourceCapacity().wheat;
    // Far more wheat than fits, so the stock settles at the capacity of base and granary together.
    SetStock({.wheat = 9999, .metalSheets = 7});
    EXPECT_EQ(Stock().wheat, inBase + granary.GetResourceCapacity().wheat);

    granary.OnHitByLightning();
    // A new granary brings back the room but not the wheat that burnt.
    Build("Granary");
    EXPECT_EQ(Stock(), (ResourceStruct{.wheat = inBase, .metalSheets = 7}));
}

TEST_F(InventoryTest, HeavyBulletsAreKeptForBigZombies)
{
    Build("AmmoStore");
    const Zombie& big = Scene().Add<BigZombie>();
    struct Case {
        ResourceStruct stock;
        BulletType ordinary, forBig;
    };
    using enum BulletType;
    // The heavy bullets are more plentiful here, yet an ordinary target gets the lighter kind. A
    // big zombie takes the lighter kind when nothing else is left.
    for (const auto& [stock, ordinary, forBig] : {Case{{.bullet2 = 2, .bullet3 = 5}, Bullet2, Bullet3},
                                                  Case{{.bullet1 = 1}, Bullet1, Bullet1}, Case{{}, None, None}}) {
        SetStock(stock);
        EXPECT_EQ(Inventory().GetNextBullet(nullptr), ordinary);
        EXPECT_EQ(Inventory().GetNextBullet(&big), forBig);
    }
}

TEST_F(InventoryTest, ACraftPaysAndProducesWhatFits)
{
    CraftingManager& crafting = *CraftingManager::Instance();
    const int scrapCapacity = Inventory().GetResourceCapacity().scrap;
    SetStock({.wood = 25, .scrap = scrapCapacity - 3});

    // The price is for the whole craft, not for each piece: 25 wood less 10 and 5 leaves 10. Of
    // the 5 scrap made, 3 fit.
    crafting.CraftToolItem({{Resource::WOOD, 10, 0}, Tool::RIFLE, 2});
    crafting.CraftResourceItem({{Resource::WOOD, 5, 0}, Resource::SCRAP, 5});

    EXPECT_EQ(Stock(), (ResourceStruct{.wood = 10, .scrap = scrapCapacity}));
    EXPECT_EQ(Inventory().GetToolStock(Tool::RIFLE), 2);
    // Counts crafts, not pieces: two rifles and five scrap make 2.
    EXPECT_EQ(Stats().ItemsCrafted.currentValue, 2);
    EXPECT_TRUE(Achievements::s_lockNLoad.IsUnlocked());
}

} // namespace corvane::test
