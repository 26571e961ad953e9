#pragma once

#include "core/kit/theme.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/stack.h"

namespace corvane {

/// One icon and its amount, on a tile. An amount that is lacking is red, in an outlined box.
class PriceListing : public engine::Image {
public:
    PriceListing(int cost, Sprite icon, const Theme::CostLook& look = Theme::Costs::ROW);

    void SetCostLabel(int cost) { costLabel.SetText(std::to_string(cost)); }
    void SetResourceImage(Sprite icon) { resourceImage.sprite = icon; }
    void SetLacking(bool isLacking);

private:
    Colour tileColour;
    engine::Stack& row;
    engine::Image& resourceImage;
    engine::Label& costLabel;
};

} // namespace corvane
