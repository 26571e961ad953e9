#pragma once

#include "core/goods/resource.h"

namespace corvane {

/// A count of each tool. Write one as `{.axes = 1, .bows = 1}`.
struct ToolStruct {
    /// So many of one tool and none of the others.
    static ToolStruct Of(Tool toolType, int amount);

    /// For loops over ALL_TOOLS. A value outside the enumeration reads as 0.
    int operator[](Tool tool) const;

    void AddTools(const ToolStruct& tools);
    /// No count falls below 0.
    void SubtractTools(const ToolStruct& tools);
    bool EnoughTools(const ToolStruct& toolsNeeded) const;

    bool operator==(const ToolStruct&) const = default;

    int axes = 0;
    int bows = 0;
    int knives = 0;
    int hoes = 0;
    int pickaxes = 0;
    int shovels = 0;
    int saws = 0;
    int hammers = 0;
    int rifles = 0;
};

} // namespace corvane
