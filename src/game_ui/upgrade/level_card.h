#pragma once

#include "game_ui/parts/panel.h"

namespace corvane {

class Portrait;

/// One level of a building in the upgrade menu: its picture under a tag, its number and what it gives.
class LevelCard : public Panel {
public:
    LevelCard(std::string tag, const Theme::PanelLook& tagLook, Colour sky);

    void SetImage(Sprite picture);
    void SetLevel(int level) { levelLabel->SetText(Text("0059", level)); }
    void SetDescription(std::string text) { description->SetText(std::move(text)); }

private:
    Portrait* image = nullptr;
    Label* levelLabel = nullptr;
    Label* description = nullptr;
};

} // namespace corvane
