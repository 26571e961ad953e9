#pragma once

#include "core/engine_names.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/stack.h"

namespace corvane {

/// One icon and its amount. An amount that is lacking is red, in an outlined box.
class PriceListing : public engine::Widget {
public:
    PriceListing(int cost, Sprite sprite);

    void SetCostLabel(int cost) { costLabel.SetText(std::to_string(cost)); }
    void SetResourceImage(Sprite sprite) { resourceImage.sprite = sprite; }
    void SetLacking(bool isLacking);
    Vec2 PreferredSize(float width) const override { return row.PreferredSize(width); }

private:
    engine::Image& lackingBox;
    engine::Stack& row;
    engine::Image& resourceImage;
    engine::Label& costLabel;
};

} // namespace corvane
