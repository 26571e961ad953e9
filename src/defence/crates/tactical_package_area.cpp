/*
 * Adds supply crates as its children, either at a random point of the drop zone or as they were
 * saved.
 */
#include "defence/crates/tactical_package_area.h"

#include "defence/crates/crate_data.h"
#include "defence/crates/tactical_package.h"

namespace corvane {

// The zone has this one rectangle, hence index 0 below.
TacticalPackageArea::TacticalPackageArea() : dropZone(*this, {CrateData::Get().dropArea}) {}

TacticalPackage* TacticalPackageArea::CreateTacticalPackage(const ResourceStruct& resources)
{
    auto& package = Add<TacticalPackage>();
    package.SetWorldPosition(dropZone.GetRandPoint(0));
    package.Initialise(resources, true);
    return &package;
}

TacticalPackage* TacticalPackageArea::LoadTacticalPackage(const ResourceStruct& resources, Vec2 pos, float zRot)
{
    // Initialise gets false, since the pop-in also tilts the crate and would change the saved
    // rotation.
    auto& package = Add<TacticalPackage>();
    package.SetWorldPosition(pos);
    package.rotation = zRot;
    package.Initialise(resources, false);
    return &package;
}

} // namespace corvane
