#pragma once

#include "core/kit/theme.h"
#include "core/touch/touch_button.h"

#include <string>

namespace corvane {

/// Green confirms, teal is neutral, red closes or destroys, gold is selected; Bar is for the dark bars, and Bare
/// has no face at all.
enum class ButtonStyle { Confirm, Neutral, Danger, Selected, Bar, Bare };

/// A button of the screen: a face that sinks when pressed, with a text, an icon or both. A toggle turns gold while
/// it is switched on.
class Button : public TouchButton {
public:
    struct Options {
        ButtonStyle style = ButtonStyle::Confirm;
        std::string text;
        /// Its colour is the style's.
        engine::TextStyle textStyle = Theme::FIGURE;
        Sprite icon;
        float iconSize = Theme::Buttons::ICON_SIZE;
        /// The icon is drawn in white and takes the colour of the text.
        bool tintsIcon = false;
        bool iconAboveText = false;
        /// The face may be smaller than what can be touched.
        engine::Insets faceInset;
        BehaviourType behaviour = BehaviourType::OnRelease;
    };

    explicit Button(const Options& options);

    void SetStyle(ButtonStyle newStyle);
    ButtonStyle GetStyle() const { return style; }
    void SetIcon(Sprite sprite);
    /// Where further widgets go that should sink with the face.
    engine::Widget& Contents() { return *contents; }

private:
    void OnLook(ButtonState look) override;

    Ref<engine::Widget> contents;
    Ref<engine::Image> icon;
    ButtonStyle style;
    bool tintsIcon;
};

} // namespace corvane
