/*
 * Sends a miner in and out of the shaft and pays stone when the outside step ends. The first loop
 * has an extra entry step in front, which GetRefreshSteps leaves out, so the step lists and
 * OnFinishStep must agree on the numbering.
 */
#include "settlement/workplaces/mine.h"

#include "core/text/localisation_manager.h"
#include "feedback/effects/effects_and_popups_manager.h"
#include "population/roles/miner.h"
#include "settlement/buildings/building_details.h"
#include "settlement/inventory/inventory_manager.h"

namespace corvane {

namespace {

constexpr int INSIDE_MILLISECONDS = 15000;
constexpr int OUTSIDE_MILLISECONDS = 3000;
constexpr int LEVEL_OF_SECOND_SHAFT = 2;

} // namespace

std::string Mine::DescribeBuild(const BuildingTemplate& kind)
{
    return DescribeGain(kind.levels[1].jobCapacity, "0305");
}

std::string Mine::DescribeLevel(const BuildingTemplate& kind, int level)
{
    return Text("0243", kind.levels.at(level).jobCapacity);
}

void Mine::OnFinishStep(Citizen& citizen, int stepNum, int loopNum)
{
    // The first loop runs entry 0, inside 1, outside 2; later ones run inside 0, outside 1. A step
    // added to either list shifts these numbers.
    const int outsideStep = loopNum == 0 ? 2 : 1;
    if (stepNum != outsideStep)
        return;
    const int stone = BuildingDetails::Get().mine.stoneYield;
    InventoryManager::Instance()->GainResources({.stone = stone});
    EffectsAndPopupsManager::Instance()->DrawResourcePopup(citizen.WorldPosition(), stone, Resource::STONE, true);
}

JobSteps Mine::CreateJobSteps() const
{
    JobSteps steps = GetLoopedJobSteps();
    // The entry lasts 0 ms: it is a point to pass through, not a place of work.
    steps.insert(steps.begin(), {WorldPosition() + BuildingDetails::Get().mine.entryPosition, 0});
    return steps;
}

JobSteps Mine::GetLoopedJobSteps() const
{
    const MineDetails& mine = BuildingDetails::Get().mine;
    const Vec2 inside = level == LEVEL_OF_SECOND_SHAFT ? mine.insidePosition2 : mine.insidePosition;
    // A repeated loop holds 15000 + 3000 = 18000 ms of work for one yield.
    return {{WorldPosition() + inside, INSIDE_MILLISECONDS},
            {WorldPosition() + mine.outsidePosition, OUTSIDE_MILLISECONDS}};
}

Job::RefreshSteps Mine::GetRefreshSteps() const
{
    return [this] { return GetLoopedJobSteps(); };
}

void Mine::SetEmployed(Citizen& citizen, bool isEmployed)
{
    if (auto* miner = dynamic_cast<Miner*>(&citizen))
        miner->SetMine(isEmployed ? this : nullptr);
}

} // namespace corvane
