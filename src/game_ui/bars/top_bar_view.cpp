/*
 * Lays out the top bar and writes the figures it is handed into its labels. The constructor builds
 * the dial and two rows, and the setters then change only text, colours, sprites and visibility.
 * The ring of the dial is the exception: each update reads it from the TimeController, so a scene
 * with this bar needs one.
 */
#include "game_ui/bars/top_bar_view.h"

#include "core/assets/resource_access.h"
#include "core/constants/global_variables.h"
#include "core/time/time_controller.h"
#include "game_ui/parts/number_text.h"
#include "game_ui/theme/bars_theme.h"

namespace corvane {

using namespace Theme::TopBar;

// Shows a 0 straight away, so that the label has its share of the row before the first real figure
// comes. The Amount returned only points at the label, which belongs to the row, and can be copied
// freely.
TopBarView::Amount TopBarView::Amount::Append(Stack& row, std::string name, Sprite icon, std::size_t fewestDigits,
                                              float iconWidth)
{
    row.Append<Image>("", {.size = {iconWidth, ICON_SIZE}}, icon);
    const Amount amount{&row.Append<Label>(std::move(name), Theme::GROW, "", AMOUNT), fewestDigits};
    amount.Show("0");
    return amount;
}

// Shares out the row by the length of the figures. With fewestDigits at 3, "1250" asks for 4 parts
// and "7" for 3, so short figures keep their room and the row shifts only when one outgrows its
// minimum.
void TopBarView::Amount::Show(std::string figure) const
{
    // The length has to be read before the next line moves the string away.
    label->slot.grow = static_cast<float>(std::max(figure.size(), fewestDigits));
    label->SetText(std::move(figure));
}

TopBarView::TopBarView() : Image(Sprite::Named("ui/panel_bar"))
{
    placement = PLACE;
    takesTouches = true;
    BuildDial();
    BuildUpperRow();
    Put<Image>("", RULE, RULE_COLOUR);
    BuildLowerRow();
}

void TopBarView::BuildDial()
{
    Image& dial = Put<Image>("", DIAL, Sprite::Named("ui/dial#case"));
    sky = &dial.Add<Image>(Sprite::Named("ui/dial#sky"));
    hourProgressCircle = &dial.Add<Image>(Sprite::Named("ui/dial#ring"));
    hourProgressCircle->fill = Fill::Radial;
    // Has no sprite until SetDate picks the sun or the moon.
    skyIcon = &dial.Put<Image>("", DIAL_ICON);
    // Lies in the same place as skyIcon, so SetHordeWarning shows one of the two and hides the
    // other.
    hordeIcon = &dial.Put<Image>("hordeIcon", DIAL_ICON, Sprite::Named("icons/zombie"));
    hordeIcon->SetActive(false);
}

void TopBarView::BuildUpperRow()
{
    Stack& row = Put<Stack>("", UPPER_ROW, Stack::Direction::Row, Theme::GAP_S);
    dateLabel =
        &row.Append<Image>("", PLAQUE, Sprite::Named("ui/panel_plaque"))
             .Put<Label>("dateLabel", engine::Placement::Fill(PLAQUE_PADDING), "", Theme::FIGURE, Align::Centre);

    Image& tag = row.Append<Image>("", SPEED, Sprite::Named("ui/pill"));
    tag.colour = Theme::GOLD;
    tag.opacity = 0;
    speedTag = &tag;
    speedLabel = &tag.AddNamed<Label>("speedLabel", "", SPEED_TEXT, Align::Centre);

    peopleLabel = Amount::Append(row, "peopleLabel", Sprite::Named("icons/people"), FEWEST_DIGITS, ICON_SIZE);
    bulletsLabel =
        Amount::Append(row, "bulletsLabel", Sprite::Named("ui/bullets"), FEWEST_BULLET_DIGITS, BULLETS_ICON_WIDTH);
}

void TopBarView::BuildLowerRow()
{
    Stack& row = Put<Stack>("", LOWER_ROW, Stack::Direction::Row, ICON_GAP);
    // Meat asks for a minimum width of its own, and the rest take the default.
    const auto append = [&row](std::string labelName, Resource resource, std::size_t digits = FEWEST_DIGITS) {
        return Amount::Append(row, std::move(labelName), ResourceAccess::RESOURCE_ICONS[resource], digits, ICON_SIZE);
    };
    meatLabel = append("meatLabel", Resource::MEAT, FEWEST_FOOD_DIGITS);
    wheatLabel = append("wheatLabel", Resource::WHEAT);
    woodLabel = append("woodLabel", Resource::WOOD);
    stoneLabel = append("stoneLabel", Resource::STONE);
    scrapLabel = append("scrapLabel", Resource::SCRAP);
    sheetsLabel = append("sheetsLabel", Resource::METALSHEETS);
}

void TopBarView::SetDate(int day, int hour)
{
    // The hour is padded to two digits, so 7 reads 07:00. The text takes the time first and the
    // day second.
    dateLabel->SetText(Text("0055", fmt::format("{:02}:00", hour), day));

    // DAY_HOUR itself is day and NIGHT_HOUR itself is night, so the dial turns on the same strokes
    // that move the side panel.
    const bool isDay = hour >= GlobalVariables::DAY_HOUR && hour < GlobalVariables::NIGHT_HOUR;
    sky->colour = isDay ? DAY_SKY : NIGHT_SKY;
    skyIcon->sprite = Sprite::Named(isDay ? "icons/sun" : "icons/moon");
    hourProgressCircle->colour = isDay ? Theme::GOLD : MOONLIGHT;
}

// Lasts until it is switched off, since SetDate touches neither the label's colour nor which icon
// is visible. SetDate does go on changing the hidden sky icon's sprite, so the right one is there
// when the warning ends.
void TopBarView::SetHordeWarning(bool isOn)
{
    SetDateLabelColour(isOn ? Theme::WARNING : Theme::INK);
    hordeIcon->SetActive(isOn);
    skyIcon->SetActive(!isOn);
}

void TopBarView::UpdateHourProgressCircle()
{
    // The share of the hour that has gone by: half of SECONDS_PER_HOUR fills half the ring.
    hourProgressCircle->fillAmount = TimeController::Instance()->TimePassedThisHour / GlobalVariables::SECONDS_PER_HOUR;
}

// Sets every figure but the population, which comes through SetPeople. The three kinds of bullet
// share one label: 30, 12 and 0 read 30/12/0, and the slashes count towards its width.
void TopBarView::SetStock(const ResourceStruct& stock)
{
    meatLabel.Show(RoundedText(stock.meat, 1));
    wheatLabel.Show(TextValue(stock.wheat).text);
    woodLabel.Show(std::to_string(stock.wood));
    stoneLabel.Show(std::to_string(stock.stone));
    scrapLabel.Show(std::to_string(stock.scrap));
    bulletsLabel.Show(fmt::format("{}/{}/{}", stock.bullet1, stock.bullet2, stock.bullet3));
    sheetsLabel.Show(std::to_string(stock.metalSheets));
}

} // namespace corvane
