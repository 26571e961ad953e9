/*
 * Builds a card for the outlook of the population and a list of sections for the goods, then keeps
 * them in step with the inventory. An inventory change runs Refresh with gliding bars;
 * ForceSetSections takes the same path with jumping ones. Refresh gathers stock, capacity, meals
 * and births from the managers, and plain numbers go on to the setters below it. Meat and wheat
 * have their own pointers because they also show consumption, while the other goods share the map.
 */
#include "game_ui/resources/resource_menu_controller.h"

#include "core/constants/global_variables.h"
#include "core/kit/lerped_slider.h"
#include "game_ui/parts/number_text.h"
#include "game_ui/theme/settlement_menus_theme.h"
#include "population/roster/citizen_manager.h"
#include "settlement/inventory/inventory_manager.h"

namespace corvane {

using namespace Theme::Stores;

namespace {

constexpr float PERCENT = 100;

Label* AppendCensus(Stack& row, std::string name, const char* icon)
{
    Stack& tile = row.Append<Panel>("", Theme::GROW, Theme::Panels::HOLLOW).Contents();
    AppendIcon(tile, Sprite::Named(icon), CENSUS_ICON);
    return &tile.Append<Label>(std::move(name), Theme::GROW, "", Theme::BODY);
}

/// The share of the population that the next meal will leave hungry.
float HungryFraction(const CitizenManager& people, const ResourceStruct& stock)
{
    // Nobody goes hungry where nobody lives, and the division below needs a count above zero.
    if (people.GetCitizenCount() == 0)
        return 0;
    // With no food of either kind everybody goes hungry, whatever the meals have worked out.
    if (stock.meat == 0 && stock.wheat == 0)
        return 1;
    // With 5 of 20 people unfed this gives 0.25. The casts keep the fraction, which whole-number
    // division would drop to 0.
    return static_cast<float>(people.meals.GetCitizensNotGoingToBeFed()) / static_cast<float>(people.GetCitizenCount());
}

} // namespace

ResourceMenuController::ResourceMenuController() : Singleton(Text("resources.title"), Shape::Sheet)
{
    BuildPopulationCard();
    BuildSections();
}

void ResourceMenuController::BuildPopulationCard()
{
    Stack& card = Body().Append<Panel>("", {}, Theme::Panels::TEXT_CARD, Stack::Direction::Column).Contents();
    const auto appendOutlook = [&card](std::string textName, const char* icon, Colour barColour) {
        Stack& row = AppendRow(card, OUTLOOK, Theme::GAP_L);
        AppendIcon(row, Sprite::Named(icon), ICON_SIZE);
        Stack& column = AppendColumn(row, Theme::GROW);
        return Outlook{&column.Append<Label>(std::move(textName), Theme::GROW, "", Theme::BODY),
                       &column.Append<LerpedSlider>("", METER, barColour)};
    };
    deathProgress = appendOutlook("deathProgressText", "icons/hunger", HUNGER);
    birthProgress = appendOutlook("birthProgressText", "icons/birth", BIRTH);

    Stack& census = AppendRow(card, CENSUS);
    citizensAwakeText = AppendCensus(census, "citizensAwakeText", "icons/people");
    citizensAsleepText = AppendCensus(census, "citizensAsleepText", "icons/bed");
}

void ResourceMenuController::BuildSections()
{
    using enum Resource;
    Stack& list = AppendColumn(Body(), {}, SECTION_GAP);
    list.padding = LIST_PADDING;
    meatSection = &list.Append<FoodResourceSectionController>("meatSection", SECTION, MEAT);
    wheatSection = &list.Append<FoodResourceSectionController>("wheatSection", SECTION, WHEAT);
    // The comparison tells materials from ammunition by the order of the enum, so wood, stone and
    // scrap have to stay declared before BULLET1.
    for (const Resource resource : {WOOD, STONE, SCRAP, BULLET1, BULLET2, BULLET3})
        sections[resource] = &list.Append<ResourceSectionController>(
            FieldName(NameOf(resource), "Section"), SECTION, resource, resource < BULLET1 ? MATERIAL : AMMUNITION);
}

void ResourceMenuController::OnStart()
{
    if (InventoryManager* inventory = InventoryManager::Instance())
        inventory->AddOnInventoryChangeListener(this, &ResourceMenuController::RefreshSections, true);
}

void ResourceMenuController::Refresh(bool forceSet)
{
    using namespace GlobalVariables;
    const ResourceStruct stock = InventoryManager::Instance()->GetResourceStock();
    const ResourceStruct capacity = InventoryManager::Instance()->GetResourceCapacity();
    SetDeathProgress(forceSet);
    SetBirthProgress(forceSet);

    const Meals& meals = CitizenManager::Instance()->meals;
    const auto [fedWithMeat, fedWithWheat] = meals.CalculateCitizensToFeedWithFood();
    // Consumption is the number fed with a food times what one of them eats: if 6 are fed with
    // meat and each takes 0.5, the section is given 3.
    SetMeat(stock.meat, static_cast<int>(capacity.meat), fedWithMeat * CITIZEN_MEAT_CONSUMPTION, forceSet);
    SetWheat(stock.wheat, static_cast<int>(capacity.wheat), fedWithWheat * CITIZEN_WHEAT_CONSUMPTION, forceSet);
    for (const auto& [resource, section] : sections)
        section->SetResourceCount(stock[resource], static_cast<int>(capacity[resource]), forceSet);
    SetCitizensAsleep(meals.GetNumberSleepingCitizens());
    SetCitizensAwake(meals.GetNumberAwakeCitizens());
}

void ResourceMenuController::SetDeathProgress(bool forceSet)
{
    CitizenManager& people = *CitizenManager::Instance();
    // Has to come before HungryFraction, which reads the count that this works out anew.
    people.meals.RecalculateCitizensNotGoingToBeFed();
    const float fraction = HungryFraction(people, InventoryManager::Instance()->GetResourceStock());
    deathProgress.Show(Text("0069", RoundedText(fraction * PERCENT, 1)), fraction, forceSet);
}

// Takes a percentage, not a fraction: 25 puts 25 in the text and the bar at 0.25.
void ResourceMenuController::ForceSetDeathProgress(float percentage)
{
    deathProgress.Show(Text("0069", RoundedText(percentage, 1)), percentage / PERCENT, false);
}

void ResourceMenuController::SetBirthProgress(bool forceSet)
{
    const CitizenManager& people = *CitizenManager::Instance();
    // A population at or above its capacity has no room for a birth, so its progress gives way to
    // a notice.
    if (people.GetCitizenCount() >= people.citizenCapacity)
        ShowNoRoomForBirths();
    else
        ShowBirthProgress(people.births.GetBirthProgress(), people.births.GetNextBirthProgressDelta(), forceSet);
}

// A progress of 0.4 with 0.025 to come in the next hour reads 40.00% (+2.50%), and the bar stands
// at 0.4.
void ResourceMenuController::ShowBirthProgress(float progress, float nextHour, bool forceSet)
{
    birthProgress.Show(
        fmt::format("{} {:.2f}% (+{:.2f}%){}", Text("0070"), progress * PERCENT, nextHour * PERCENT, Text("0071")),
        progress, forceSet);
}

void ResourceMenuController::ShowNoRoomForBirths()
{
    birthProgress.Show(Text("0291"), 1, true);
}

void ResourceMenuController::SetMeat(float currentStock, int maxStock, float consumption, bool forceSet)
{
    meatSection->SetResourceCount(currentStock, maxStock, forceSet);
    meatSection->SetConsumption(consumption);
}

void ResourceMenuController::SetWheat(float currentStock, int maxStock, float consumption, bool forceSet)
{
    wheatSection->SetResourceCount(currentStock, maxStock, forceSet);
    wheatSection->SetConsumption(consumption);
}

void ResourceMenuController::Set(Resource resource, int stock, int maxStock, bool forceSet)
{
    // Meat and wheat are not in the map, and at() throws for them; they go through SetMeat and
    // SetWheat.
    sections.at(resource)->SetResourceCount(static_cast<float>(stock), maxStock, forceSet);
}

void ResourceMenuController::Outlook::Show(std::string words, float fraction, bool forceSet)
{
    text->SetText(std::move(words));
    // Only the bar is clamped. The words keep the number they were made with, so a birth progress
    // of 1.2 reads 120.00% over a full bar.
    if (forceSet)
        slider->ForceSetValue(Clamp01(fraction));
    else
        slider->SetValue(Clamp01(fraction));
}

} // namespace corvane
