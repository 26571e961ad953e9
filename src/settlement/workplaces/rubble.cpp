/*
 * Runs one heap from the player's first tap to its cleared state. BeginClearing takes the wood and
 * sets the flag that HasJobVacancy needs; each digger then gets a job of single steps, and
 * OnFinishStep counts those steps up to clearingRequired. FinishClearing, reached from there or
 * from LoadRubble, opens the neighbouring heaps, pays the reward unless loading, shows the plots
 * and switches the heap off. The list of workers is shared: LoadJob adds to it, while OnKillJob
 * and RemoveDigger take from it.
 */
#include "settlement/workplaces/rubble.h"

#include "core/constants/layers.h"
#include "core/touch/world_button.h"
#include "core/util/list_tools.h"
#include "defence/walls/wall.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/navigation/obstacle.h"
#include "feedback/effects/effects_and_popups_manager.h"
#include "population/roles/digger.h"
#include "population/roster/citizen_manager.h"
#include "settlement/buildings/buildings_manager.h"
#include "settlement/inventory/inventory_manager.h"
#include "world/map/map_data.h"

namespace corvane {

namespace {

constexpr int STEP_MILLISECONDS = 15000;

/// The reward, both ends included.
constexpr int SCRAP_MIN = 20;
constexpr int SCRAP_MAX = 60;
constexpr int STONE_MIN = 10;
constexpr int STONE_MAX = 40;

/// The box around a heap reaches over its neighbours, and a tap there is meant for them.
constexpr int TAP_PRIORITY = -1;

/// Snow fainter than this is not worth drawing.
constexpr float FAINTEST_SNOW = 0.02f;

} // namespace

Rubble::Rubble(const RubbleData& data, Node& plots, Wall& associatedWall)
    : id(data.id),
      woodCost(data.woodCost),
      clearingRequired(data.clearingRequired),
      accessableRubbleAfterClearing(data.accessableRubbleAfterClearing),
      plots(plots),
      associatedWall(associatedWall),
      summerSprite(Add<engine::SpriteRenderer>(data.summerSprite, Layer::GROUND_CHARACTERS)),
      winterSprite(Add<engine::SpriteRenderer>(data.winterSprite, Layer::GROUND_CHARACTERS)),
      digArea(*this, {data.digArea})
{
    position = data.position;
    plots.SetActive(false);
    SetWinterTransitionValue(0);
    Add<engine::Obstacle>(engine::Obstacle::Diamond(data.footprint));
    AddNamed<WorldButton>("button", data.summerSprite.WorldBounds(), TAP_PRIORITY)
        .onPress.Add(this, &Rubble::ToggleRubbleMenu);
}

void Rubble::ToggleRubbleMenu()
{
    // Menus are not opened here: whoever listens to rubbleTapped gets the heap and decides.
    if (canClear)
        BuildingsManager::Instance()->rubbleTapped.Raise(*this);
}

bool Rubble::CanAffordClearing() const
{
    return InventoryManager::Instance()->EnoughStock({.wood = woodCost});
}

void Rubble::BeginClearing()
{
    // The menu redraws itself when the stock changes, and has to find the heap started by then.
    clearingStarted = true;
    InventoryManager::Instance()->UseResources({.wood = woodCost});
}

void Rubble::LoadRubble(int storedClearingDone, bool storedClearingStarted, bool storedCanClear)
{
    amountOfClearingDone = storedClearingDone;
    clearingStarted = storedClearingStarted;
    canClear = storedCanClear;
    // Testing with >= means that a stored count above the requirement still clears the heap.
    // FinishClearing looks up the neighbours by id, so the heaps must be registered before a
    // cleared one is loaded.
    if (amountOfClearingDone >= clearingRequired)
        FinishClearing(true);
    BuildingsManager::Instance()->rubbleChanged.Raise();
}

void Rubble::SetWinterTransitionValue(float value)
{
    // The two pictures cross-fade: at 0.25 the summer one has an opacity of 0.75 and the winter
    // one 0.25. At exactly 0.02 the winter one is still switched off.
    summerSprite.colour.a = 1 - value;
    winterSprite.colour.a = value;
    winterSprite.SetActive(value > FAINTEST_SNOW);
}

Citizen* Rubble::RemoveDigger()
{
    return currentWorkers.empty() ? nullptr : ListTools::PopFromList(currentWorkers).Get();
}

bool Rubble::HasJobVacancy(const Citizen* citizen) const
{
    // The capacity starts at 0, so even a heap that has been paid for takes nobody until
    // IncreaseJobCapacity is called.
    return clearingStarted && !FinishedClearing && GetDiggerCount() < jobCapacity;
}

std::shared_ptr<Job> Rubble::CreateJob(Citizen& citizen)
{
    // The vacancy is tested here because LoadJob does not do it: LoadJob turns a digger away only
    // when the heap is cleared, so a stored digger is taken back whatever the capacity is.
    return HasJobVacancy(&citizen) ? LoadJob(citizen, CreateJobStep(), 0, 0) : nullptr;
}

std::shared_ptr<Job> Rubble::LoadJob(Citizen& citizen, JobSteps steps, int stepsCompleted, int loopNum)
{
    if (FinishedClearing)
        return nullptr;
    AddDigger(citizen);
    // Gives a fresh random spot for a further pass. It holds a bare pointer to the heap, which
    // must therefore outlive the job.
    const auto refresh = [this] { return CreateJobStep(); };
    return std::make_shared<Job>(this, std::move(steps), refresh, false, 0, stepsCompleted, loopNum);
}

// Someone already taken off by RemoveDigger is no longer in the list, so std::erase returns 0 and
// the capacity is left for the caller to lower, not lowered twice.
void Rubble::OnKillJob(Citizen& citizen)
{
    // A digger who dies or emigrates takes its place along, or it would draw the next one away from another heap.
    if (std::erase(currentWorkers, &citizen) > 0 && citizen.IsDestroyed())
        DecreaseJobCapacity();
    BuildingsManager::Instance()->rubbleProgressed.Raise();
}

void Rubble::OnFinishStep(Citizen& citizen, int stepNum, int loopNum)
{
    // Counted before the test, so with a requirement of 12 it is the twelfth finished step that
    // clears the heap.
    ++amountOfClearingDone;
    EffectsAndPopupsManager::Instance()->DrawValuePopup(citizen.WorldPosition(), 1);
    if (amountOfClearingDone >= clearingRequired)
        FinishClearing(false);
    BuildingsManager::Instance()->rubbleProgressed.Raise();
}

Rect Rubble::GetArea() const
{
    return summerSprite.WorldBounds();
}

float Rubble::GetPercentageCleared() const
{
    // The division is between integers and drops the fraction: 5 steps of 12 give 500 / 12 = 41.
    // The first branch caps the result at 100 and also keeps a requirement of 0 from being divided
    // by.
    const int percent = amountOfClearingDone >= clearingRequired ? 100 : amountOfClearingDone * 100 / clearingRequired;
    return static_cast<float>(percent);
}

void Rubble::AddDigger(Citizen& citizen)
{
    // The same citizen is listed once at most, which keeps GetDiggerCount true to the number of
    // people.
    ListTools::AddOnce(currentWorkers, &citizen);
    if (auto* digger = dynamic_cast<Digger*>(&citizen))
        digger->rubbleID = id;
    BuildingsManager::Instance()->rubbleProgressed.Raise();
}

JobSteps Rubble::CreateJobStep() const
{
    return {{digArea.GetRandPoint(0), STEP_MILLISECONDS}};
}

void Rubble::FinishClearing(bool loading)
{
    // The flag is set before anything else happens, so a second call returns here and the reward
    // cannot be paid twice. From now on LoadJob also refuses new diggers.
    if (std::exchange(FinishedClearing, true))
        return;
    const BuildingsManager& registry = *BuildingsManager::Instance();
    // The result is used without a null test, relying on MapData's check that these ids name
    // heaps.
    for (const int neighbour : accessableRubbleAfterClearing)
        registry.GetRubbleFromID(neighbour)->EnableClearing();
    if (!loading)
        RewardClearing();
    plots.SetActive(true);
    SetActive(false);
    // Raised last, when the flag is set and the plots are shown, because listeners such as Scenery
    // read FinishedClearing on the spot.
    registry.rubbleChanged.Raise();
}

void Rubble::RewardClearing()
{
    CitizenManager& roster = *CitizenManager::Instance();
    // Loops over a copy, since OnKillJob erases from currentWorkers and would upset a loop over
    // the list itself.
    for (Citizen* digger : std::vector(currentWorkers))
        roster.RemoveCitizen(digger, false, false);
    associatedWall.LevelUp(true);
    roster.RedistributeKnifeFightersOntoNewWall(associatedWall);
    GainResources();
    BuildingsManager::Instance()->CheckAllRubbleCleared();
    BuildingsManager::Instance()->rubbleCleared.Raise(*this);
}

void Rubble::GainResources() const
{
    // Range leaves out its upper end, so the + 1 is what lets 60 scrap and 40 stone come up.
    const int scrap = RulesRandom().Range(SCRAP_MIN, SCRAP_MAX + 1);
    const int stone = RulesRandom().Range(STONE_MIN, STONE_MAX + 1);
    InventoryManager::Instance()->GainResources({.stone = stone, .scrap = scrap});
    EffectsAndPopupsManager& effects = *EffectsAndPopupsManager::Instance();
    effects.DrawResourcePopup(digArea.GetRandPoint(0), scrap, Resource::SCRAP, true);
    effects.DrawResourcePopup(digArea.GetRandPoint(0), stone, Resource::STONE, true);
}

} // namespace corvane
