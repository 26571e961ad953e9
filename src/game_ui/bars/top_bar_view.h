#pragma once

#include "core/goods/resource_struct.h"
#include "game_ui/parts/widgets.h"

namespace corvane {

/// The bar at the top of the screen: the hour's dial, the date, the population and the stocks. The dial's ring follows
/// the clock; everything else shows what it is given.
class TopBarView : public Image {
public:
    TopBarView();

    void SetDate(int day, int hour);
    void SetDateLabelColour(Colour newColour) { dateLabel->style.colour = newColour; }
    /// Reddens the date and puts a zombie's head in the dial, so that the warning does not rest on colour alone.
    void SetHordeWarning(bool isOn);
    void UpdateHourProgressCircle();
    void SetPeople(int noOfPeople) { peopleLabel.Show(std::to_string(noOfPeople)); }
    void SetStock(const ResourceStruct& stock);

protected:
    /// A tag beside the date, unseen until its opacity is raised.
    Widget* speedTag = nullptr;
    Label* speedLabel = nullptr;

private:
    /// An icon and its figure.
    struct Amount {
        static Amount Append(Stack& row, std::string name, Sprite icon, std::size_t fewestDigits, float iconWidth);
        void Show(std::string figure) const;

        Label* label = nullptr;
        std::size_t fewestDigits = 0;
    };

    void OnUpdate() override { UpdateHourProgressCircle(); }
    void BuildDial();
    void BuildUpperRow();
    void BuildLowerRow();

    Image* sky = nullptr;
    Image* skyIcon = nullptr;
    Image* hordeIcon = nullptr;
    Image* hourProgressCircle = nullptr;
    Label* dateLabel = nullptr;
    Amount peopleLabel;
    Amount bulletsLabel;
    Amount meatLabel;
    Amount wheatLabel;
    Amount woodLabel;
    Amount stoneLabel;
    Amount scrapLabel;
    Amount sheetsLabel;
};

} // namespace corvane
