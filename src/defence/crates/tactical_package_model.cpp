#include "defence/crates/tactical_package_model.h"

#include "defence/crates/tactical_package.h"
#include "engine/data/archive.h"

namespace corvane {

namespace {

constexpr float FULL_TURN = 360;

float WithinOneTurn(float degrees)
{
    const float angle = std::fmod(degrees, FULL_TURN);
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
    archive("xPos", xPos);
    archive("yPos", yPos);
    archive("zRot", zRot);
    archive("resources", resources);
}

} // namespace corvane
