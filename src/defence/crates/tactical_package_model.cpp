/*
 * Copies a crate's place, rotation and contents for a save slot, and checks them when they pass
 * through an archive.
 */
#include "defence/crates/tactical_package_model.h"

#include "defence/crates/tactical_package.h"
#include "engine/data/archive.h"
#include "population/records/record_limits.h"

namespace corvane {

namespace {

constexpr float FULL_TURN = 360;

float WithinOneTurn(float degrees)
{
    // The remainder keeps the sign of the angle: 725 gives 5, and -30 stays -30 until the next
    // line makes it 330.
    const float angle = std::fmod(degrees, FULL_TURN);
    // A tiny negative angle plus 360 rounds to 360 itself; the second remainder turns that into 0.
    return angle >= 0 ? angle : std::fmod(angle + FULL_TURN, FULL_TURN);
}

} // namespace

TacticalPackageModel::TacticalPackageModel(const TacticalPackage& package)
    : xPos(package.WorldPosition().x),
      yPos(package.WorldPosition().y),
      zRot(WithinOneTurn(package.rotation)),
      resources(package.GetResources())
{
}

void TacticalPackageModel::Properties(Archive& archive)
{
    RecordLimits::Coordinate(archive, "xPos", xPos);
    RecordLimits::Coordinate(archive, "yPos", yPos);
    // Written within one turn.
    archive.Within("zRot", zRot, 0, std::nextafter(FULL_TURN, 0.0f), "must be from 0 to below 360");
    archive("resources", resources);
}

} // namespace corvane
