#pragma once

#include "core/goods/resource_struct.h"
#include "core/goods/tool_struct.h"

namespace corvane {

/// The stock in a save slot. Capacities are not stored: they follow from the buildings.
struct InventoryManagerModel {
    void Properties(Archive& archive);
    void Save();
    /// Adds to the stock, within the capacity, so it needs an empty inventory and the buildings already loaded.
    void Load() const;

    ResourceStruct resources;
    ToolStruct tools;
};

} // namespace corvane
