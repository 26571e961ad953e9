/*
 * Builds a row of a minus button, a count and a plus button, and a larger row that sets one beside
 * a figure and its words. Nothing here changes the count or binds the buttons; that is left to
 * whoever holds them.
 */
#include "game_ui/parts/stepper.h"

namespace corvane {

namespace {

// Both buttons are made alike but for name, style and icon. They use the hold behaviour instead of
// the default one.
Button& AppendStepButton(Widget& row, std::string name, ButtonStyle style, const char* icon)
{
    return row.Append<Button>(std::move(name), {.size = Vec2(Theme::TOUCH_TARGET)},
                              Button::Options{.style = style,
                                              .icon = Sprite::Named(icon),
                                              .iconSize = Theme::Steppers::ICON_SIZE,
                                              .tintsIcon = true,
                                              .faceInset = Theme::Steppers::FACE,
                                              .behaviour = TouchButton::BehaviourType::Hold});
}

} // namespace

// Each initialiser also appends its widget to the row. Members are initialised in the order of
// their declaration, whatever the order here, so changing the declarations would move the buttons.
Stepper::Stepper(const Names& names)
    : Stack(Direction::Row),
      minusButton(AppendStepButton(*this, names.minusButton, ButtonStyle::Neutral, "icons/minus")),
      countLabel(Append<Label>(names.countLabel, Theme::GROW, "0", Theme::COUNT, Align::Centre)),
      plusButton(AppendStepButton(*this, names.plusButton, ButtonStyle::Confirm, "icons/plus"))
{
}

// Fills a row that the caller has made. The words grow to take the room between the figure and the
// stepper, which has a fixed width.
Crew AppendCrew(Stack& row, Sprite figure, std::string heading, std::string noteName, const Stepper::Names& names)
{
    AppendIcon(row, figure, Theme::Steppers::FIGURE_SIZE).fit = Image::Fit::ContainPainted;
    Stack& words = AppendColumn(row, Theme::GROW, 0, Align::Centre);
    words.Append<Label>("", {}, std::move(heading), Theme::HEADING);
    // A braced list is evaluated from left to right, so the note goes under the heading before the
    // stepper joins the row. The note starts empty and is returned for the caller to fill.
    return {words.Append<Label>(std::move(noteName), {}, "", Theme::NOTE),
            row.Append<Stepper>("", Theme::Wide(Theme::Steppers::WIDTH), names)};
}

} // namespace corvane
