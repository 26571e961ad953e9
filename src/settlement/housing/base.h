#pragma once

#include "feedback/audio/audio_manager.h"
#include "settlement/housing/dwelling.h"

namespace corvane {

/// The main base. It stands from the start and for good, and its level gates every other building's.
/// It stays at level 0 until a new game or a load sets it.
class Base : public Dwelling {
public:
    Base();

    static std::string DescribeBuild(const BuildingTemplate& kind) { return {}; }
    static std::string DescribeLevel(const BuildingTemplate& kind, int level);

    Vec2 GetSleepingPosition() const override;
    /// The campfire crackles at night, until the base has outgrown it.
    void UpdateFireAmbienceSound();

private:
    void OnStart() override;
    void OnNewLevel() override;
    void OnBuildingCompromised(bool isLethalEvent) override;

    engine::SpriteRenderer& campfire;
    AudioManager::CurrentSound fireAmbience;
};

} // namespace corvane
