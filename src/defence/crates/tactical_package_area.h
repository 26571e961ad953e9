#pragma once

#include "core/singleton.h"
#include "core/util/random_point_rect.h"

namespace corvane {

class TacticalPackage;
struct ResourceStruct;

/// The ground on which supply crates are dropped, and their parent.
class TacticalPackageArea : public Singleton<TacticalPackageArea> {
public:
    TacticalPackageArea();

    TacticalPackage* CreateTacticalPackage(const ResourceStruct& resources);
    /// `zRot` is in degrees.
    TacticalPackage* LoadTacticalPackage(const ResourceStruct& resources, Vec2 pos, float zRot);

    /// Asks the screen for a menu on this crate, which stays until the crate raises `menuClosed`.
    Event<TacticalPackage&> menuOpened;

private:
    RandomPointRect dropZone;
};

} // namespace corvane
