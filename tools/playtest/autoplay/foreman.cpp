#include "autoplay/foreman.h"

#include "autoplay/captain.h"
#include "autoplay/larder.h"
#include "autoplay/menus.h"
#include "autoplay/town.h"
#include "core/constants/global_variables.h"
#include "core/time/time_controller.h"
#include "settlement/inventory/inventory_manager.h"

#include <algorithm>
#include <optional>

namespace corvane::playtest {

using namespace Town;

namespace {

constexpr int PEOPLE_PER_DIGGER = 12;
/// By then everyone is home and has unloaded, and the night's damage is known.
constexpr int FIRST_HOUR_OF_RETRAINING = 4;
/// For tools, and for the knives of an emergency.
constexpr int SPARE_SCRAP_PER_PERSON = 2;
constexpr int MINERS_FOR_SCRAP_PERCENTAGE = 60;
/// How much empty room in the stores counts for, against what is lacking.
constexpr float WEIGHT_OF_ROOM = 0.1f;

struct Trade {
    Role role;
    Resource goods;
};

constexpr std::array<Trade, 3> GATHERERS = {
    {{Role::Lumberjack, Resource::WOOD}, {Role::Miner, Resource::STONE}, {Role::Scavenger, Resource::SCRAP}}};

int MostThatCanBe(Role role)
{
    const std::optional<Tool> tool = InfoOf(role).tool;
    const int places = People().Capacity(role).value_or(Population());
    if (!tool || CanEverCraft(RecipeOf(*tool)))
        return places;
    return std::min(places, People().Count(role) + InventoryManager::Instance()->GetToolStock(*tool));
}

bool CanBeSpared(Role role)
{
    if (role == Role::Blacksmith)
        return true;
    if (role == Role::KnifeFighter || role == Role::Sniper)
        return People().IsSafeAndDay();
    const TimeController& clock = *TimeController::Instance();
    return clock.currentHour >= FIRST_HOUR_OF_RETRAINING && clock.currentHour < GlobalVariables::DAY_HOUR;
}

float DaysBehind(const Trade& trade, const ResourceStruct& bill)
{
    const float stock = Stock()[trade.goods];
    const float capacity = Capacity()[trade.goods];
    const float lack = std::max(std::min(bill[trade.goods], capacity) - stock, 0.0f);
    return (lack + WEIGHT_OF_ROOM * (capacity - stock + 1)) / DailyYield(trade.role);
}

} // namespace

Foreman::Foreman(const ResourceStruct& bill) : handsLeft(Population())
{
    const Larder larder;
    Reserve(Role::Farmer, larder.farmers);
    Reserve(Role::Hunter, larder.hunters);
    Reserve(Role::KnifeFighter, Captain::KnifeFightersWanted());
    Reserve(Role::Lumberjack, 1);
    Reserve(Role::Scavenger, 1);
    Reserve(Role::Worker, Captain::WorkersWanted());
    Reserve(Role::Digger, HeapBeingCleared() ? 1 + Population() / PEOPLE_PER_DIGGER : 0);
    Reserve(Role::Sniper, Captain::SnipersWanted());
    Reserve(Role::Blacksmith, Captain::BlacksmithsWanted(Stock().scrap - bill.scrap - RepairBill().scrap));

    ResourceStruct everything = RepairBill();
    everything.AddResources(bill);
    everything.scrap += Population() * SPARE_SCRAP_PER_PERSON;
    // Once stone can be turned into scrap, a miner brings in more of it than a scavenger.
    if (everything.scrap > Stock().scrap && CanEverCraft(RecipeOf(Resource::SCRAP)))
        Reserve(Role::Miner, handsLeft * MINERS_FOR_SCRAP_PERCENTAGE / 100);
    ShareOutGatherers(everything);
}

void Foreman::AssignPeople() const
{
    if (Captain::IsEmergency() && CallToArms())
        return;
    if (People().unassignedCitizens == 0 && !DismissOneTooMany())
        return;
    for (const auto [role, size] : crews)
        if (People().Count(role) < size && Menus::Train(role))
            return;
    // The one trade that takes no tool, and it brings in what most tools are made of.
    Menus::Train(Role::Scavenger);
}

void Foreman::Reserve(Role role, int wanted)
{
    auto crew = std::ranges::find(crews, role, &Crew::role);
    if (crew == crews.end())
        crew = crews.insert(crew, {role, 0});
    const int hands = std::min({wanted, handsLeft, MostThatCanBe(role) - crew->size});
    crew->size += hands;
    handsLeft -= hands;
}

void Foreman::ShareOutGatherers(const ResourceStruct& bill)
{
    std::array<float, GATHERERS.size()> behind{};
    std::array<float, GATHERERS.size()> hands{};
    std::array<bool, GATHERERS.size()> isFull{};
    std::ranges::transform(GATHERERS, behind.begin(), [&](const Trade& trade) { return DaysBehind(trade, bill); });
    const auto daysEach = [&](std::size_t trade) { return behind[trade] / (hands[trade] + 1); };
    // A trade that takes nobody more is out of the sharing, so that hands nobody can use stay unassigned.
    while (handsLeft > 0) {
        std::optional<std::size_t> trade;
        for (std::size_t other = 0; other < GATHERERS.size(); ++other)
            if (!isFull[other] && (!trade || daysEach(other) > daysEach(*trade)))
                trade = other;
        if (!trade)
            return;
        const int handsBefore = handsLeft;
        Reserve(GATHERERS[*trade].role, 1);
        ++hands[*trade];
        isFull[*trade] = handsLeft == handsBefore;
    }
}

bool Foreman::DismissOneTooMany() const
{
    // Scavengers come last, because they are also those who wait for a tool.
    std::vector<Crew> candidates = crews;
    std::stable_partition(candidates.begin(), candidates.end(),
                          [](const Crew& crew) { return crew.role != Role::Scavenger; });
    for (const auto [role, size] : candidates) {
        if (People().Count(role) > size && CanBeSpared(role)) {
            Menus::Dismiss(role);
            return true;
        }
    }
    return false;
}

bool Foreman::CallToArms()
{
    const bool hasKnife = InventoryManager::Instance()->GetToolStock(Tool::KNIFE) > 0;
    if (!hasKnife && !Stock().EnoughResources(RecipeOf(Tool::KNIFE).Cost()))
        return false;
    for (const Role role : {Role::Scavenger, Role::Lumberjack, Role::Miner, Role::Worker})
        if (People().unassignedCitizens == 0)
            Menus::Dismiss(role);
    return Menus::Train(Role::KnifeFighter);
}

} // namespace corvane::playtest
