#pragma once

#include "core/goods/resource_struct.h"
#include "core/goods/tool_struct.h"
#include "core/singleton.h"

namespace corvane {

class Zombie;

/// The settlement's one store of resources and tools. Its capacity is the sum of the buildings', and what does not
/// fit is lost without notice. Metal sheets and tools always fit.
///
/// Under GOD_MODE there is enough of everything and spending takes nothing.
class InventoryManager : public Singleton<InventoryManager> {
public:
    bool EnoughStock(const ResourceStruct& resourcesNeeded) const;
    bool EnoughToolStock(const ToolStruct& toolsNeeded) const;

    /// Takes what there is: callers to whom a shortfall matters test first.
    void UseResources(const ResourceStruct& resourcesToRemove);
    void UseTools(const ToolStruct& toolsToRemove);
    void UseBullet(BulletType bulletType);
    void GainResources(const ResourceStruct& resourcesToGain);
    void GainTools(const ToolStruct& toolsToGain);

    /// Sums the buildings' capacities anew and cuts the stock down to them.
    void RefreshCapacities();
    /// Cuts the stock down to the capacity without telling the listeners.
    void CapResources() { resourceStock.AddResources({}, resourceCapacity); }

    ResourceStruct GetResourceStock() const { return resourceStock; }
    float GetResourceStock(Resource resource) const { return resourceStock[resource]; }
    ToolStruct GetToolStock() const { return toolStock; }
    int GetToolStock(Tool tool) const { return toolStock[tool]; }
    ResourceStruct GetResourceCapacity() const { return resourceCapacity; }
    /// The heaviest bullet in stock for a big zombie, and the lightest for any other target or none.
    BulletType GetNextBullet(const Zombie* zombie) const;

    /// A listener is a method of `owner` or any callable, and goes with its owner.
    template <class Owner, class Listener>
    void AddOnInventoryChangeListener(Owner* owner, Listener listener, bool executeImmediately = true)
    {
        onInventoryChange.Add(owner, listener, executeImmediately);
    }
    void OnInventoryChange() const { onInventoryChange.Raise(); }

    /// Raised after every change of the stock or the capacity.
    Event<> onInventoryChange;

private:
    ResourceStruct resourceStock;
    ToolStruct toolStock;
    ResourceStruct resourceCapacity;
};

} // namespace corvane
