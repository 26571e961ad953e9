#include "game_ui/bars/top_bar_view.h"

#include "core/assets/resource_access.h"
#include "core/constants/global_variables.h"
#include "core/time/time_controller.h"
#include "game_ui/parts/number_text.h"
#include "game_ui/theme/bars_theme.h"

namespace corvane {

using namespace Theme::TopBar;

namespace {

Label* AppendAmount(Stack& row, std::string name, Sprite icon, float share, float iconWidth = ICON_SIZE)
{
    Stack& cell = AppendRow(row, {.grow = share}, ICON_GAP);
    cell.Append<Image>("", {.size = {iconWidth, ICON_SIZE}}, icon);
    return &cell.Append<Label>(std::move(name), Theme::GROW, "0", AMOUNT);
}

} // namespace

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
    skyIcon = &dial.Put<Image>("", DIAL_ICON);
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

    peopleLabel = AppendAmount(row, "peopleLabel", Sprite::Named("icons/people"), PEOPLE_SHARE);
    bulletsLabel = AppendAmount(row, "bulletsLabel", Sprite::Named("ui/bullets"), BULLETS_SHARE, BULLETS_ICON_WIDTH);
}

void TopBarView::BuildLowerRow()
{
    using enum Resource;
    using ResourceAccess::RESOURCE_ICONS;
    Stack& row = Put<Stack>("", LOWER_ROW, Stack::Direction::Row, ICON_GAP);
    meatLabel = AppendAmount(row, "meatLabel", RESOURCE_ICONS[MEAT], MEAT_SHARE);
    wheatLabel = AppendAmount(row, "wheatLabel", RESOURCE_ICONS[WHEAT], WHEAT_SHARE);
    woodLabel = AppendAmount(row, "woodLabel", RESOURCE_ICONS[WOOD], 1);
    stoneLabel = AppendAmount(row, "stoneLabel", RESOURCE_ICONS[STONE], 1);
    scrapLabel = AppendAmount(row, "scrapLabel", RESOURCE_ICONS[SCRAP], 1);
    sheetsLabel = AppendAmount(row, "sheetsLabel", RESOURCE_ICONS[METALSHEETS], 1);
}

void TopBarView::SetDate(int day, int hour)
{
    dateLabel->SetText(Text("0055", fmt::format("{:02}:00", hour), day));

    const bool isDay = hour >= GlobalVariables::DAY_HOUR && hour < GlobalVariables::NIGHT_HOUR;
    sky->colour = isDay ? DAY_SKY : NIGHT_SKY;
    skyIcon->sprite = Sprite::Named(isDay ? "icons/sun" : "icons/moon");
    hourProgressCircle->colour = isDay ? Theme::GOLD : MOONLIGHT;
}

void TopBarView::UpdateHourProgressCircle()
{
    hourProgressCircle->fillAmount = TimeController::Instance()->TimePassedThisHour / GlobalVariables::SECONDS_PER_HOUR;
}

void TopBarView::SetStock(const ResourceStruct& stock)
{
    meatLabel->SetText(RoundedText(stock.meat, 1));
    wheatLabel->SetText(TextValue(stock.wheat).text);
    woodLabel->SetText(std::to_string(stock.wood));
    stoneLabel->SetText(std::to_string(stock.stone));
    scrapLabel->SetText(std::to_string(stock.scrap));
    bulletsLabel->SetText(fmt::format("{}/{}/{}", stock.bullet1, stock.bullet2, stock.bullet3));
    sheetsLabel->SetText(std::to_string(stock.metalSheets));
}

} // namespace corvane
