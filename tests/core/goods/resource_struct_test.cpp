/*
 * Pins down the arithmetic of resources and tools: capped adding, subtracting that stops at zero,
 * and access by kind.
 */
#include "core/goods/resource_struct.h"
#include "core/goods/tool_struct.h"

#include <gtest/gtest.h>

namespace corvane {

TEST(ResourceStruct, ACappedAddCutsEverythingButMetalSheets)
{
    ResourceStruct stock{.meat = 9.8f, .wood = 12, .stone = 1, .metalSheets = 5};
    // Meat comes to 10.3 and is cut to 10. Wood is cut from 12 to 10 although none is added, while
    // metal sheets reach 8 with their cap left at 0.
    stock.AddResources({.meat = 0.5f, .stone = 2, .metalSheets = 3}, {.meat = 10, .wood = 10, .stone = 10});
    EXPECT_EQ(stock, (ResourceStruct{.meat = 10, .wood = 10, .stone = 3, .metalSheets = 8}));
}

TEST(ResourceStruct, NeverGoesIntoDebt)
{
    ResourceStruct stock{.wheat = 0.5f, .wood = 7, .stone = 2};
    EXPECT_TRUE(stock.EnoughResources({.wheat = 0.5f, .wood = 7}));
    EXPECT_FALSE(stock.EnoughResources({.wheat = 0.6f}));
    // Wheat and stone are both overdrawn and stop at 0, which leaves only the 4 wood.
    stock.SubtractResources({.wheat = 0.75f, .wood = 3, .stone = 3});
    EXPECT_EQ(stock, ResourceStruct{.wood = 4});
    EXPECT_FALSE(stock.IsEmpty());
    EXPECT_TRUE(ResourceStruct{.wood = -2}.IsEmpty());
}

TEST(Goods, EachKindHasAFieldOfItsOwn)
{
    // Nine different values, so two kinds that shared or swapped a field would show up.
    const ResourceStruct resources{1, 2, 3, 4, 5, 6, 7, 8, 9};
    const ToolStruct tools{1, 2, 3, 4, 5, 6, 7, 8, 9};
    ResourceStruct resourceSum;
    ToolStruct toolSum;
    for (int i = 0; i <= 9; ++i) {
        // The tenth value is outside both enumerations.
        EXPECT_EQ(resources[static_cast<Resource>(i)], i < 9 ? i + 1 : 0);
        EXPECT_EQ(tools[static_cast<Tool>(i)], i < 9 ? i + 1 : 0);
        resourceSum.AddResources(ResourceStruct::Of(static_cast<Resource>(i), i + 1));
        toolSum.AddTools(ToolStruct::Of(static_cast<Tool>(i), i + 1));
    }
    EXPECT_EQ(resourceSum, resources);
    EXPECT_EQ(toolSum, tools);
}

} // namespace corvane
