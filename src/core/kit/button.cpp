/*
 * Builds a button from a face image with a widget of contents on it, and restyles it on demand.
 * The constructor makes the widgets first and then calls SetStyle, which takes sprites and colours
 * from the FACES table and sets the current state again. OnLook then keeps the contents in step
 * with the state by moving them and colouring the text and icon.
 */
#include "core/kit/button.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/stack.h"

namespace corvane {

using engine::Placement;
using engine::Stack;

namespace {

// The look of one style: a sprite name for each state, null where there is no face, and the
// colours of the text.
struct Face {
    const char* resting;
    const char* pressed;
    const char* disabled;
    Colour text;
    Colour disabledText;
};

/// By ButtonStyle.
constexpr std::array<Face, 6> FACES = {{
    {"ui/button_confirm#resting", "ui/button_confirm#pressed", "ui/button_disabled", Theme::CREAM, Theme::SOFT_INK},
    {"ui/button_neutral#resting", "ui/button_neutral#pressed", "ui/button_disabled", Theme::CREAM, Theme::SOFT_INK},
    {"ui/button_danger#resting", "ui/button_danger#pressed", "ui/button_disabled", Theme::CREAM, Theme::SOFT_INK},
    {"ui/button_selected#resting", "ui/button_selected#pressed", "ui/button_disabled", Theme::INK, Theme::SOFT_INK},
    {"ui/button_bar#resting", "ui/button_bar#pressed", "ui/button_bar_disabled", Theme::CREAM, Theme::MUTED},
    {nullptr, nullptr, nullptr, Theme::SOFT_INK, Theme::SOFT_INK},
}};

// The style is used as an unchecked index, so FACES needs a row for each style in the order of the
// enumeration. Danger is 2 and takes the third row.
const Face& FaceOf(ButtonStyle style)
{
    return FACES[static_cast<std::size_t>(style)];
}

// Bare has null names, which become an empty sprite instead of a lookup.
Sprite SpriteOrNone(const char* name)
{
    return name ? Sprite::Named(name) : Sprite();
}

} // namespace

Button::Button(const Options& options)
    : TouchButton(options.behaviour), style(options.style), tintsIcon(options.tintsIcon)
{
    targetGraphic = &Put<engine::Image>("", Placement::Fill(options.faceInset));
    // The contents have a widget of their own so that they can be moved without moving the face.
    contents = &targetGraphic->Add<engine::Widget>();

    const auto direction = options.iconAboveText ? Stack::Direction::Column : Stack::Direction::Row;
    const auto room = Placement::Fill(style == ButtonStyle::Bare ? engine::Insets{} : Theme::Buttons::PADDING);
    auto& line =
        contents->Put<Stack>("", room, direction, options.iconAboveText ? 0 : Theme::GAP_S, engine::Align::Centre);
    if (options.icon)
        icon = &line.Append<engine::Image>("", {.size = Vec2(options.iconSize)}, options.icon);
    // An icon with an empty text gets no label. Without an icon the label is made even when empty,
    // and it grows along the line; beside an icon it does not, so the two can be centred together.
    if (!options.icon || !options.text.empty())
        targetText = &line.Append<engine::Label>("text", {.grow = options.icon ? 0.0f : 1.0f}, options.text,
                                                 options.textStyle, engine::Align::Centre);
    // Comes after the widgets are made, since setting the state may reach OnLook, which uses
    // contents without a null check.
    SetStyle(style);
}

void Button::SetStyle(ButtonStyle newStyle)
{
    style = newStyle;
    const Face& face = FaceOf(style);
    normalSprite = SpriteOrNone(face.resting);
    pressedSprite = SpriteOrNone(face.pressed);
    disabledSprite = SpriteOrNone(face.disabled);
    // A toggle that is on looks like Selected whatever the button's own style is.
    altToggleSprite = Sprite::Named(FaceOf(ButtonStyle::Selected).resting);
    altTogglePressedSprite = Sprite::Named(FaceOf(ButtonStyle::Selected).pressed);
    disabledColour = face.disabledText;
    // Setting the state it already has applies the new sprites and colours to it.
    SetState(GetState());
}

void Button::SetIcon(Sprite sprite)
{
    if (icon)
        icon->sprite = sprite;
}

void Button::OnLook(ButtonState look)
{
    const bool isDisabled = look == ButtonState::Disabled;
    // A switched-on toggle shows the Selected face, so its text takes that face's dark ink instead
    // of, say, the cream of Confirm.
    textColour = FaceOf(IsInAltToggleState() ? ButtonStyle::Selected : style).text;
    const Colour ink = isDisabled ? disabledColour : textColour;
    contents->position.y = look == ButtonState::Pressed ? Theme::Buttons::PRESS_DEPTH : 0;
    if (targetText)
        targetText->style.colour = ink;
    // An icon that is not tinted gets the default colour, so being disabled changes only its
    // opacity.
    if (icon)
        icon->colour = (tintsIcon ? ink : Colour{}).WithAlpha(isDisabled ? Theme::Buttons::DISABLED_ICON_OPACITY : 1);
}

} // namespace corvane
