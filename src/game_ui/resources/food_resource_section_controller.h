#pragma once

#include "game_ui/resources/resource_section_controller.h"

namespace corvane {

/// The section of a food, which also tells what the next meal will take.
class FoodResourceSectionController : public ResourceSectionController {
public:
    explicit FoodResourceSectionController(Resource food);

    void SetConsumption(float consumptionPerHour);

private:
    Label& consumptionText;
};

} // namespace corvane
