/*
 * Does arithmetic and comparison on counts of tools through FIELDS, a table of member pointers. Of
 * and operator[] find a tool by its position there, so the table must keep the order of Tool,
 * while the other functions simply walk through it.
 */
#include "core/goods/tool_struct.h"

#include <algorithm>

namespace corvane {

namespace {

/// In the order of Tool.
constexpr std::array FIELDS = {&ToolStruct::axes, &ToolStruct::bows,     &ToolStruct::knives,
                               &ToolStruct::hoes, &ToolStruct::pickaxes, &ToolStruct::shovels,
                               &ToolStruct::saws, &ToolStruct::hammers,  &ToolStruct::rifles};

} // namespace

ToolStruct ToolStruct::Of(Tool toolType, int amount)
{
    ToolStruct bundle;
    // A negative value turns into a huge index and fails this test as well, leaving the bundle at
    // zero.
    if (const auto index = static_cast<std::size_t>(toolType); index < FIELDS.size())
        bundle.*FIELDS[index] = amount;
    return bundle;
}

int ToolStruct::operator[](Tool tool) const
{
    const auto index = static_cast<std::size_t>(tool);
    return index < FIELDS.size() ? this->*FIELDS[index] : 0;
}

void ToolStruct::AddTools(const ToolStruct& tools)
{
    for (const auto field : FIELDS)
        this->*field += tools.*field;
}

void ToolStruct::SubtractTools(const ToolStruct& tools)
{
    // Taking 3 axes from 2 leaves 0.
    for (const auto field : FIELDS)
        this->*field = std::max(this->*field - tools.*field, 0);
}

bool ToolStruct::EnoughTools(const ToolStruct& toolsNeeded) const
{
    // Each tool is compared on its own, so a surplus of one does not make up for a lack of
    // another.
    return std::ranges::all_of(FIELDS, [&](auto field) { return this->*field >= toolsNeeded.*field; });
}

} // namespace corvane
