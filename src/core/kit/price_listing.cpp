#include "core/kit/price_listing.h"

#include "core/kit/theme.h"

namespace corvane {

PriceListing::PriceListing(int cost, Sprite sprite)
    : lackingBox(Add<engine::Image>(Sprite::Named("ui/cost_lacking"))),
      row(Add<engine::Stack>(engine::Stack::Direction::Row, Theme::GAP_S, engine::Align::Centre)),
      resourceImage(row.Append<engine::Image>("", {.size = Vec2(Theme::Costs::ICON_SIZE)}, sprite)),
      costLabel(row.Append<engine::Label>("cost", {}, std::to_string(cost), Theme::FIGURE))
{
    row.padding = Theme::Costs::PADDING;
    SetLacking(false);
}

void PriceListing::SetLacking(bool isLacking)
{
    lackingBox.SetActive(isLacking);
    costLabel.style.colour = isLacking ? Theme::WARNING : Theme::INK;
}

} // namespace corvane
