#pragma once

#include "core/util/random_point_rect.h"

#include <vector>

namespace corvane {

class Zombie;
struct ZombieModel;

/// One crowd of zombies: a pool outside a wall section, or a horde. It goes when its last zombie dies by day.
/// The zombies are not its children, because the last one is still falling when the group has gone.
class ZombieGroup : public Node {
public:
    explicit ZombieGroup(const Rect& area);

    /// The zombie appears far out behind the pool and walks into it.
    Zombie& SpawnPoolZombie(bool bigZombie);
    Zombie& SpawnHordeZombie(Vec2 pos, bool bigZombie, Vec2 movementDirVector);
    Zombie& LoadZombie(const ZombieModel& stored);
    void RetreatZombies();
    void RemoveZombieFromGroup(Zombie* zombie);
    void CheckToRemoveGroup();

    /// The living, in order of arrival. Copy the list before doing anything that can kill.
    const std::vector<Ref<Zombie>>& GetZombies() const { return zombies; }
    const RandomPointRect& GetRectBounds() const { return zombieGroupBounds; }
    const RandomPointRect& GetRect() const { return zombieGroupBounds; }

    /// The count is kept because the whole settlement asks in every frame whether it is safe.
    void OnZombieAlerted() { ++alertedCount; }
    int GetAlertedCount() const { return alertedCount; }
    bool IsWhollyAlerted() const { return alertedCount == static_cast<int>(zombies.size()); }

    bool horde = false;

private:
    void OnDestroy() override;
    Zombie& MakeZombie(Vec2 pos, bool bigZombie);

    RandomPointRect zombieGroupBounds;
    std::vector<Ref<Zombie>> zombies;
    int alertedCount = 0;
};

} // namespace corvane
