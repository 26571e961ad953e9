/*
 * Makes up one random gesture at a time. Buttons come from the survey, the kind of gesture from a
 * weighted table, and the driver or the engine's input carries it out. The choices all come from
 * the caller's generator, so they can be repeated from its seed as long as the game shows the same
 * things.
 */
#include "monkey.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "survey.h"

#include <algorithm>

namespace corvane::playtest {

namespace Input = engine::Input;

namespace {

Vec2 Anywhere(engine::Random& whim)
{
    return whim.PointIn({{}, engine::Screen::Size()});
}

/// Blind taps would seldom get beyond the first menu.
Vec2 SomeButton(engine::Random& whim)
{
    std::vector<Sight> buttons = LookAround();
    std::erase_if(buttons, [](const Sight& sight) { return !sight.interactable; });
    return buttons.empty() ? Anywhere(whim) : whim.Pick(buttons).rect.Centre();
}

// The second finger goes down and up before the first one's frame runs, so one frame receives both
// touches.
void TapTwo(Driver& driver, Vec2 first, Vec2 second)
{
    Input::FeedPress(1, second);
    Input::FeedRelease(1);
    driver.Hold(first, 0);
    driver.Step();
}

void Interrupt(Driver& driver, Vec2 point)
{
    Input::FeedPress(0, point);
    driver.Step();
    driver.application.SetFocus(false);
    driver.application.SetFocus(true);
    driver.Step();
}

} // namespace

void MonkeyAround(Driver& driver, engine::Random& whim)
{
    // Drawn even when the deed needs neither; a draw added or moved here changes what follows from
    // a seed.
    const Vec2 button = SomeButton(whim);
    const Vec2 point = Anywhere(whim);
    // Each deed with how often it is done.
    const std::array<std::pair<int, Action>, 10> deeds = {{
        {50, [&] { driver.Hold(button, 0); }},
        {15, [&] { driver.Hold(point, 0); }},
        {8, [&] { driver.Hold(button, 0), driver.Hold(button, 0); }},
        {8, [&] { TapTwo(driver, button, SomeButton(whim)); }},
        {4, [&] { driver.Hold(button, whim.Range(0.2f, 2.0f)); }},
        {8, [&] { driver.Drag(point, Anywhere(whim)); }},
        {2, [&] { driver.Pinch(whim.Range(0.4f, 2.5f)); }},
        {2, [&] { Input::FeedWheel(whim.Range(-4.0f, 4.0f), point); }},
        {2,
         [&] {
             driver.Type(whim.Pick(std::array{"Rook", "{0}%s'\"", "Вран", " ", "\\b\\b", "\\n"}));
         }},
        {1, [&] { Interrupt(driver, button); }},
    }};
    // The weights add up to 100, so a roll from 0 to 99 lands on one deed. 67 becomes 17, then 2,
    // then -6, which picks the third, a double tap.
    int roll = whim.Range(0, 100);
    std::ranges::find_if(deeds, [&](const auto& deed) { return (roll -= deed.first) < 0; })->second();
    driver.Wait(whim.Range(0.02f, 0.5f));
}

} // namespace corvane::playtest
