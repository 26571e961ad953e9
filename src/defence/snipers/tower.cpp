/*
 * Turns the tower's level into posts for snipers: a change of level stores the new capacity and
 * rail, while ladder and firing places are looked up in the level data whenever they are asked
 * for. The length of currentSnipers decides the firing place, so a sniper has to be assigned
 * before its place is read.
 */
#include "defence/snipers/tower.h"

#include "core/constants/layers.h"
#include "core/text/localisation_manager.h"
#include "core/util/list_tools.h"
#include "defence/snipers/sniper.h"
#include "defence/snipers/tower_data.h"
#include "engine/graphics/sprite_renderer.h"
#include "population/roster/citizen_manager.h"

namespace corvane {

Tower::Tower() : Building("Tower"), rail(Add<engine::SpriteRenderer>(Sprite{}, Layer::HIGH_ROOF_BUILDINGS)) {}

const TowerLevel& Tower::LevelData(int atLevel)
{
    return TowerData::Get().levels.at(atLevel);
}

void Tower::OnNewLevel()
{
    sniperCapacity = LevelData(level).sniperCapacity;
    rail.SetSprite(LevelData(level).rail);
}

std::string Tower::DescribeBuild(const BuildingTemplate&)
{
    return DescribeGain(LevelData(1).sniperCapacity, "0100");
}

std::string Tower::DescribeLevel(const BuildingTemplate&, int atLevel)
{
    return Text("0244", LevelData(atLevel).sniperCapacity);
}

std::string Tower::GetCurrentLevelDescription() const
{
    return fmt::format("{}: {}\n{}", Text("0053"), GetCurrentSniperCount(), GetLevelDescription(level));
}

void Tower::AssignSniper(Sniper* sniper)
{
    ListTools::AddOnce(currentSnipers, sniper);
}

void Tower::UnassignSniper(Sniper* sniper)
{
    std::erase(currentSnipers, sniper);
}

Vec2 Tower::GetLadderPos() const
{
    return WorldPosition() + LevelData(level).ladderPos;
}

Vec2 Tower::GetSnipingPos() const
{
    const std::vector<Vec2>& spots = LevelData(level).sniperPositions;
    const int count = GetCurrentSniperCount();
    // The newest sniper gets the place at its own index: with two assigned, spots[1]. A count of
    // 0, or one above the number of places, falls back to the last.
    return WorldPosition() + (count >= 1 && count <= ListTools::Count(spots) ? spots[count - 1] : spots.back());
}

void Tower::OnBuildingCompromised(bool isLethalEvent)
{
    // The tower's own picture has the rail too, and fades in the fire as a whole.
    rail.SetActive(false);
    RemoveSnipers(isLethalEvent);
}

void Tower::RemoveSnipers(bool died)
{
    // Walks over a copy, because UnassignSniper erases from currentSnipers and would upset the
    // loop if a removal led to it.
    for (Sniper* sniper : std::vector(currentSnipers))
        if (!sniper->IsDestroyed())
            CitizenManager::Instance()->RemoveCitizen(sniper, died, false);
}

} // namespace corvane
