/*
 * Adds what is eaten to the base section, as a negative amount an hour in the row that the base
 * leaves for remarks.
 */
#include "game_ui/resources/food_resource_section_controller.h"

#include "game_ui/parts/number_text.h"
#include "game_ui/theme/settlement_menus_theme.h"

namespace corvane {

// The base constructor has set remarks before consumptionText is bound, so the amount can be
// appended in the initialiser list, ahead of its caption.
FoodResourceSectionController::FoodResourceSectionController(Resource food)
    : ResourceSectionController(food, Theme::Stores::FOOD),
      consumptionText(remarks->Append<Label>("consumptionText", {}, "", Theme::Stores::AMOUNT))
{
    remarks->Append<Label>("", {}, Text("resources.anHour"), Theme::CAPTION);
}

void FoodResourceSectionController::SetConsumption(float consumptionPerHour)
{
    // What nobody eats is no loss, and "-0" would read as one.
    const std::string eaten = RoundedText(consumptionPerHour, 2);
    consumptionText.SetText(eaten == "0" ? eaten : "-" + eaten);
    consumptionText.style.colour = consumptionPerHour > 0 ? Theme::WARNING : Theme::SOFT_INK;
}

} // namespace corvane
