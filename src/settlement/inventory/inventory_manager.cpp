/*
 * Keeps the stock of resources and tools, answers whether it covers a need, and picks the next
 * bullet to fire. Every change made here ends in OnInventoryChange, so listeners run after the new
 * stock is in place.
 */
#include "settlement/inventory/inventory_manager.h"

#include "core/constants/global_variables.h"
#include "defence/zombies/big_zombie.h"
#include "settlement/buildings/buildings_manager.h"

namespace corvane {

namespace {

constexpr std::array LIGHTEST_FIRST = {BulletType::Bullet1, BulletType::Bullet2, BulletType::Bullet3};
constexpr std::array HEAVIEST_FIRST = {BulletType::Bullet3, BulletType::Bullet2, BulletType::Bullet1};

ResourceStruct OneBullet(BulletType type)
{
    return ResourceStruct::Of(BulletResource(type), 1);
}

} // namespace

bool InventoryManager::EnoughStock(const ResourceStruct& resourcesNeeded) const
{
    return GlobalVariables::GOD_MODE || resourceStock.EnoughResources(resourcesNeeded);
}

bool InventoryManager::EnoughToolStock(const ToolStruct& toolsNeeded) const
{
    return GlobalVariables::GOD_MODE || toolStock.EnoughTools(toolsNeeded);
}

void InventoryManager::UseResources(const ResourceStruct& resourcesToRemove)
{
    // Returns before the listeners are told, because nothing has changed.
    if (GlobalVariables::GOD_MODE)
        return;
    resourceStock.SubtractResources(resourcesToRemove);
    OnInventoryChange();
}

void InventoryManager::UseTools(const ToolStruct& toolsToRemove)
{
    if (GlobalVariables::GOD_MODE)
        return;
    toolStock.SubtractTools(toolsToRemove);
    OnInventoryChange();
}

void InventoryManager::UseBullet(BulletType bulletType)
{
    // A type that is no bullet costs nothing and never reaches OneBullet.
    if (IsBullet(bulletType))
        UseResources(OneBullet(bulletType));
}

void InventoryManager::GainResources(const ResourceStruct& resourcesToGain)
{
    // With 95 wood and room for 100, a gain of 10 leaves 100.
    resourceStock.AddResources(resourcesToGain, resourceCapacity);
    OnInventoryChange();
}

void InventoryManager::GainTools(const ToolStruct& toolsToGain)
{
    toolStock.AddTools(toolsToGain);
    OnInventoryChange();
}

void InventoryManager::RefreshCapacities()
{
    // The new capacity must be in place before the cut, and the cut before the event. If room
    // falls from 200 to 150, a stock of 180 becomes 150 before any listener sees it.
    resourceCapacity = BuildingsManager::Instance()->GetResourceCapacities();
    CapResources();
    OnInventoryChange();
}

BulletType InventoryManager::GetNextBullet(const Zombie* zombie) const
{
    // The cast of a null zombie gives null, so having no target counts as not big. With only
    // Bullet1 and Bullet3 in stock, a big zombie gets Bullet3 and any other Bullet1.
    const bool isBig = dynamic_cast<const BigZombie*>(zombie) != nullptr;
    for (const BulletType type : isBig ? HEAVIEST_FIRST : LIGHTEST_FIRST)
        if (EnoughStock(OneBullet(type)))
            return type;
    return BulletType::None;
}

} // namespace corvane
