/*
 * Plans trips for the carrying roles and adds to their loads step by step. CreateJob plans a trip
 * by role and hands it to LoadJob, which also takes stored trips and turns away citizens who are
 * no Carrier. The number of steps follows from carrying capacity and gain per step, so the
 * planners and OnFinishStep have to share the same gains.
 */
#include "settlement/workplaces/forest.h"

#include "population/roles/hunter.h"
#include "population/roles/lumberjack.h"
#include "population/roles/scavenger.h"
#include "world/map/map_data.h"
#include "world/seasons/seasons_controller.h"

namespace corvane {

namespace {

constexpr int WOOD_GAIN_PER_STEP = 4;
constexpr int MEAT_GAIN_PER_STEP = 1;
constexpr float SCRAP_CHANCE_PER_STEP = 0.25f;
constexpr int SCAVENGER_STEPS_PER_SCRAP = 2;

/// Milliseconds.
constexpr int LUMBERJACK_JOB_STEP_DURATION = 3000;
constexpr int SCAVENGER_JOB_STEP_DURATION = 3000;
constexpr int HUNTER_JOB_STEP_DURATION_SUMMER = 2400;
constexpr int HUNTER_JOB_STEP_DURATION_WINTER = 6405;

constexpr std::array WOODLAND_AREAS = {0, 1};
constexpr int SCAVENGING_AREA = 2;

// Rounds up, so a part load costs a whole step: capacity 10 at 4 per step gives ceil(2.5) = 3.
int StepsToFill(const FloatVariable& capacity, int gainPerStep)
{
    return static_cast<int>(std::ceil(capacity.Value / static_cast<float>(gainPerStep)));
}

} // namespace

Forest::Forest() : areas(*this, MapData::Get().forestAreas) {}

std::shared_ptr<Job> Forest::CreateJob(Citizen& citizen)
{
    return LoadJob(citizen, 0, CreateTrip(citizen), 0);
}

// Callers must be ready for null, which a citizen who is no Carrier gets.
std::shared_ptr<Job> Forest::LoadJob(Citizen& citizen, int currentStep, JobSteps steps, int loopNum)
{
    if (!dynamic_cast<Carrier*>(&citizen)) {
        Log::Warning("Citizen type not applicable for forest job");
        return nullptr;
    }
    return std::make_shared<Job>(this, std::move(steps), nullptr, true, currentStep, 0, loopNum);
}

void Forest::OnFinishStep(Citizen& citizen, int stepNum, int loopNum)
{
    // The chance is drawn after the cast to Scavenger succeeds, so lumberjacks and hunters use up
    // no number from RulesRandom.
    if (auto* lumberjack = dynamic_cast<Lumberjack*>(&citizen))
        lumberjack->GainWood(WOOD_GAIN_PER_STEP);
    else if (auto* hunter = dynamic_cast<Hunter*>(&citizen))
        hunter->GainMeat(MEAT_GAIN_PER_STEP);
    else if (auto* scavenger = dynamic_cast<Scavenger*>(&citizen);
             scavenger && RulesRandom().Value() < SCRAP_CHANCE_PER_STEP)
        scavenger->GainScrap(1);
}

JobSteps Forest::CreateTrip(const Citizen& citizen) const
{
    switch (citizen.role) {
    case Role::Lumberjack:
        return CreateLumberjackTrip();
    case Role::Hunter:
        return CreateHunterTrip();
    case Role::Scavenger:
        return CreateScavengerTrip();
    default:
        return {};
    }
}

JobSteps Forest::CreateLumberjackTrip() const
{
    const int steps = StepsToFill(SkillVariables::Get().LumberjackInventorySize, WOOD_GAIN_PER_STEP);
    Log::Info("LUMBER: {}steps, each {}ms", steps, LUMBERJACK_JOB_STEP_DURATION);
    // One random point is picked and copied into all steps, so the trip stays in one place.
    return JobSteps(steps, {areas.GetRandPointFromRandomRect(WOODLAND_AREAS), LUMBERJACK_JOB_STEP_DURATION});
}

JobSteps Forest::CreateHunterTrip() const
{
    const int steps = StepsToFill(SkillVariables::Get().HunterInventorySize, MEAT_GAIN_PER_STEP);
    // The season is read once, while planning, and all steps of the trip get the same duration.
    const int duration =
        SeasonsController::Instance()->IsWinter() ? HUNTER_JOB_STEP_DURATION_WINTER : HUNTER_JOB_STEP_DURATION_SUMMER;
    return JobSteps(steps, {areas.GetRandPointFromRandomRect(WOODLAND_AREAS), duration});
}

JobSteps Forest::CreateScavengerTrip() const
{
    // A capacity of 10 gives 2 * 10 = 20 steps; at a chance of 0.25 each they bring 5 scrap on
    // average.
    const int steps = SCAVENGER_STEPS_PER_SCRAP * StepsToFill(SkillVariables::Get().ScavangerInventorySize, 1);
    Log::Info("SCAV: {}steps, each {}ms", steps, SCAVENGER_JOB_STEP_DURATION);
    return JobSteps(steps, {areas.GetRandPoint(SCAVENGING_AREA), SCAVENGER_JOB_STEP_DURATION});
}

} // namespace corvane
