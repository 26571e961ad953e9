#pragma once

#include "game_ui/parts/panel.h"

namespace corvane {

namespace engine {
class ScrollView;
}

/// What every menu is drawn on: parchment under a ribbon, with a close button, over the dimmed world. It fills the
/// screen. Whoever makes it binds the close button, or hides it.
class MenuFrame : public Widget {
public:
    enum class Shape {
        /// Stands on the bottom bar, as high as its contents. Add the bars after it, so that they stay bright.
        Sheet,
        /// A sheet that takes all the height there is, for a list that scrolls.
        TallSheet,
        /// In the middle of the screen. It takes every touch, so that nothing beneath it can be pressed.
        Dialog,
    };

    MenuFrame(std::string title, Shape shape);

    void SetTitle(std::string title) { titleLabel.SetText(std::move(title)); }
    /// The parchment, without its ribbon.
    Widget& GetPanel() { return panel; }
    Button& GetCloseButton() { return closeButton; }

protected:
    /// For a menu that slides, or has no world behind it.
    void SetDimmed(bool isDimmed) { dim.SetActive(isDimmed); }
    /// The column that a menu fills.
    Stack& Body() { return panel.Contents(); }
    /// Gives the room that is left in a tall sheet to a list that scrolls, with its bar in the margin.
    engine::ScrollView& AppendList(float gap);
    void OnEnable() override;

private:
    Routine Rise();

    Image& dim;
    Panel& panel;
    Label& titleLabel;
    Button& closeButton;
};

} // namespace corvane
