#pragma once

#include "defence/snipers/sniping_location.h"
#include "settlement/buildings/building.h"

namespace corvane {

struct TowerLevel;

/// A post from which snipers can shoot at any wall's attackers. A fire kills those who are on it; a demolition only
/// takes their rifles back.
class Tower : public Building, public SnipingLocation {
public:
    Tower();

    static std::string DescribeBuild(const BuildingTemplate& kind);
    static std::string DescribeLevel(const BuildingTemplate& kind, int atLevel);
    std::string GetCurrentLevelDescription() const override;

    bool HasSniperVacancy() const override { return GetCurrentSniperCount() < GetSniperCapacity(); }
    void UnassignSniper(Sniper* sniper) override;
    void AssignSniper(Sniper* sniper) override;
    int GetSniperCapacity() const override { return IsCompromised() ? 0 : sniperCapacity; }
    int GetCurrentSniperCount() const override { return static_cast<int>(currentSnipers.size()); }
    Vec2 GetLadderPos() const override;
    Vec2 GetSnipingPos() const override;

private:
    static const TowerLevel& LevelData(int atLevel);

    void OnNewLevel() override;
    void OnBuildingCompromised(bool isLethalEvent) override;
    void OnDestroy() override { RemoveSnipers(false); }
    void RemoveSnipers(bool died);

    engine::SpriteRenderer& rail;
    int sniperCapacity = 0;
    std::vector<Ref<Sniper>> currentSnipers;
};

} // namespace corvane
