/*
 * Keeps one copy of the stock, changes single figures in it and hands the whole of it to the view
 * after each change.
 */
#pragma once

#include "core/singleton.h"
#include "game_ui/bars/top_bar_view.h"

namespace corvane {

/// The top bar with the tutorial's clock and the script's figures.
class TutorialTopBarController : public Singleton<TutorialTopBarController, TopBarView> {
public:
    void SetTopBarInfo(int people, const ResourceStruct& stock);

    void SetPeopleLabel(int people) { SetPeople(people); }
    void SetMeatLabel(float amount) { Change(&ResourceStruct::meat, amount); }
    void SetWheatLabel(float amount) { Change(&ResourceStruct::wheat, amount); }
    void SetWoodLabel(int amount) { Change(&ResourceStruct::wood, amount); }
    void SetStoneLabel(int amount) { Change(&ResourceStruct::stone, amount); }
    void SetScrapLabel(int amount) { Change(&ResourceStruct::scrap, amount); }
    void SetSheetMetalLabel(int amount) { Change(&ResourceStruct::metalSheets, amount); }
    void SetBulletsLabel(int amount1, int amount2, int amount3);

private:
    void OnStart() override;

    // The member pointer picks the field, and its type must match the amount's: an int field takes
    // an int. SetWoodLabel(50) writes 50 to shown.wood, and the other resources are sent along as
    // last set.
    template <class Amount>
    void Change(Amount ResourceStruct::*resource, Amount amount)
    {
        shown.*resource = amount;
        SetStock(shown);
    }

    ResourceStruct shown;
};

} // namespace corvane
