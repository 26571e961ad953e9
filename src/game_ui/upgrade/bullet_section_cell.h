#pragma once

#include "core/goods/resource.h"
#include "game_ui/parts/widgets.h"

namespace corvane {

/// The button for one kind of bullet in a forge's menu: the scrap it takes, an arrow and the bullet.
class BulletSectionCell : public Button {
public:
    explicit BulletSectionCell(BulletType bullet);

    void SetHighlightActive(bool isActive);
    void SetCostLabel(int cost) { costLabel->SetText(std::to_string(cost)); }

private:
    Label* costLabel = nullptr;
    Image* arrowImage = nullptr;
};

} // namespace corvane
