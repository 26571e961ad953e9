/*
 * Runs the main base's campfire, its night sound, its level text and its sleeping place. Day and
 * night events and every new level all lead to UpdateFireAmbienceSound, which decides from the
 * current time and level whether the fire is heard.
 */
#include "settlement/housing/base.h"

#include "core/achievements/games_service_manager.h"
#include "core/constants/layers.h"
#include "core/text/localisation_manager.h"
#include "core/time/time_controller.h"
#include "engine/graphics/sprite_renderer.h"
#include "settlement/buildings/building_details.h"

namespace corvane {

namespace {

// Inclusive: level 5 still has its fire, level 6 does not.
constexpr int LAST_LEVEL_WITH_CAMPFIRE = 5;
constexpr SoundOptions CRACKLE = {
    .minDistance = 0.1f, .maxDistance = 0.2f, .pitch = 0.6f, .unscaled = true, .loop = true};

} // namespace

Base::Base()
    : Dwelling("Base"), campfire(Add<engine::SpriteRenderer>(Sprite::Named("props/campfire"), Layer::GROUND_CHARACTERS))
{
    campfire.position = BuildingDetails::Get().base.campfirePosition;
}

std::string Base::DescribeLevel(const BuildingTemplate& kind, int level)
{
    // The level must be a row of the kind's table, as at() refuses any other.
    const LevelProperties& properties = kind.levels.at(level);
    const ResourceStruct& capacity = properties.resourceCapacity;
    return fmt::format("{}\n{}\n{}\n{}\n{}", Text("0246", properties.citizenCapacity), Text("0250", capacity.meat),
                       Text("0241", capacity.wood), Text("0247", capacity.wheat), Text("0252", capacity.scrap));
}

Vec2 Base::GetSleepingPosition() const
{
    return WorldPosition() + BuildingDetails::Get().base.sleepPosition;
}

// Stops the old sound before it may start a new one. The crackle loops, so without that order each
// further call at night would leave another loop running.
void Base::UpdateFireAmbienceSound()
{
    AudioManager& audio = *AudioManager::Instance();
    audio.KillSound(fireAmbience);
    if (TimeController::Instance()->IsNight() && level <= LAST_LEVEL_WITH_CAMPFIRE)
        fireAmbience = audio.PlayLocalSound(AudioManager::SOUNDS.AMBIENT.FIRE, AudioManager::MixerGroup::AMBIENT,
                                            WorldPosition(), CRACKLE);
}

void Base::OnStart()
{
    // One handler serves both events, since it asks for the time itself: by day it only stops the
    // sound.
    TimeController::Instance()->AddOnDayListener(this, &Base::UpdateFireAmbienceSound);
    TimeController::Instance()->AddOnNightListener(this, &Base::UpdateFireAmbienceSound);
}

// Sprite and sound use the same limit, so both go out together when level 6 is reached.
void Base::OnNewLevel()
{
    campfire.SetActive(level <= LAST_LEVEL_WITH_CAMPFIRE);
    UpdateFireAmbienceSound();
    if (IsMaxLevel())
        GamesServiceManager::Instance()->UnlockAchievement(Achievements::s_topTier);
}

void Base::OnBuildingCompromised(bool isLethalEvent)
{
    Log::Warning("This building cannot handle being compromised");
}

} // namespace corvane
