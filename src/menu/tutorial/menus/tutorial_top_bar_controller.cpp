/*
 * Hooks the date display to the hourly clock, and replaces the shown stock as a whole or in part.
 */
#include "menu/tutorial/menus/tutorial_top_bar_controller.h"

#include "core/time/time_controller.h"

namespace corvane {

void TutorialTopBarController::OnStart()
{
    TimeController::Instance()->AddHourlyListener(this, &TopBarView::SetDate, true);
}

void TutorialTopBarController::SetTopBarInfo(int people, const ResourceStruct& stock)
{
    SetPeople(people);
    // Kept as a copy, so that a later change of one resource starts from these figures.
    shown = stock;
    SetStock(shown);
}

void TutorialTopBarController::SetBulletsLabel(int amount1, int amount2, int amount3)
{
    Change(&ResourceStruct::bullet1, amount1);
    Change(&ResourceStruct::bullet2, amount2);
    Change(&ResourceStruct::bullet3, amount3);
}

} // namespace corvane
