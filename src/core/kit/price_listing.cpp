/*
 * Builds a tile with an icon and an amount in a row, and switches it between its normal and its
 * lacking look.
 */
#include "core/kit/price_listing.h"

namespace corvane {

// Members are initialised in the order of their declaration, so row must stay declared before the
// image and label appended to it.
PriceListing::PriceListing(int cost, Sprite icon, const Theme::CostLook& look)
    : tileColour(look.tileColour),
      row(Add<engine::Stack>(engine::Stack::Direction::Row, Theme::Costs::ICON_GAP, engine::Align::Centre)),
      resourceImage(row.Append<engine::Image>("", {.size = Vec2(look.iconSize)}, icon)),
      costLabel(row.Append<engine::Label>("cost", {}, std::to_string(cost), look.text))
{
    row.padding = Theme::Costs::TILE_PADDING;
    SetLacking(false);
}

void PriceListing::SetLacking(bool isLacking)
{
    sprite = Sprite::Named(isLacking ? "ui/cost_lacking" : "ui/rounded");
    // The lacking box replaces the tile's colour, which is why tileColour keeps a copy to return
    // to.
    colour = isLacking ? Colour{} : tileColour;
    costLabel.style.colour = isLacking ? Theme::WARNING : Theme::INK;
}

} // namespace corvane
