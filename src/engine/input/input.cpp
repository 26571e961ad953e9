/*
 * Turns fed input into one steady state per frame. Touch events wait in a queue, and BeginFrame
 * applies as many as fit without hiding a phase; wheel, text and keys gather in a second set that
 * BeginFrame swaps in whole. The readers see only the present state, so they give the same touches
 * and keys until the next BeginFrame or Reset.
 */
#include "engine/input/input.h"

#include "engine/platform/screen.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

namespace corvane::engine::Input {

namespace {

using enum Touch::Phase;

/// As a share of the screen's height.
constexpr float SLOP = 0.01f;

struct Keys {
    float wheel = 0;
    std::string text;
    std::vector<Key> named;
    std::string characters;
};

struct State {
    std::vector<Touch> touches;
    /// Each says what its finger did next.
    std::deque<Touch> fed;
    Keys keys;
    Keys keysFed;
    Vec2 pointer{};
    bool isKeyboardWanted = false;
} state;

// Until the touch is a drag its position is still the starting point, so the slop is measured from
// there: 10.8 pixels on a screen 1080 high. The step that leaves the slop carries the whole
// distance from the start in its delta.
void Move(Touch& touch, Vec2 position)
{
    touch.isDrag |= glm::distance(position, touch.position) > SLOP * Screen::Size().y;
    if (!touch.isDrag || position == touch.position)
        return;
    touch.phase = Moved;
    touch.delta += position - std::exchange(touch.position, position);
}

/// False if it has to wait for the next frame, because it would hide what the finger did in this one.
bool Apply(const Touch& next)
{
    const auto touch = std::ranges::find(state.touches, next.id, &Touch::id);
    if (touch == state.touches.end()) {
        if (next.phase == Began)
            state.touches.push_back(next);
        // Moves and releases of a finger that is not down are dropped.
        return true;
    }
    // Moves may join in one frame; anything else needs a touch that has been idle in it. A press
    // and a release fed together thus show as Began, then as Ended a frame later.
    if (touch->phase != Stationary && (touch->phase != Moved || next.phase != Moved))
        return false;
    if (next.phase == Moved)
        Move(*touch, next.position);
    else if (next.phase != Began)
        touch->phase = next.phase;
    return true;
}

} // namespace

// The span looks into the state itself, so it must not be kept past the next BeginFrame or Reset.
std::span<const Touch> Touches()
{
    return state.touches;
}

float Wheel()
{
    return state.keys.wheel;
}

Vec2 Pointer()
{
    return state.pointer;
}

const std::string& TypedText()
{
    return state.keys.text;
}

int PressCount(Key key)
{
    return static_cast<int>(std::ranges::count(state.keys.named, key));
}

bool WasPressed(Key key)
{
    return PressCount(key) > 0;
}

bool WasPressed(char key)
{
    return state.keys.characters.find(key) != std::string::npos;
}

void SetKeyboardWanted(bool wanted)
{
    state.isKeyboardWanted = wanted;
}

bool IsKeyboardWanted()
{
    return state.isKeyboardWanted;
}

void FeedPress(int id, Vec2 position)
{
    state.fed.push_back({id, Began, position});
}

void FeedMove(int id, Vec2 position)
{
    state.fed.push_back({id, Moved, position});
}

void FeedRelease(int id)
{
    state.fed.push_back({id, Ended});
}

void FeedWheel(float notches, Vec2 pointer)
{
    state.keysFed.wheel += notches;
    state.pointer = pointer;
}

void FeedText(const std::string& text)
{
    state.keysFed.text += text;
}

void FeedKey(Key key)
{
    state.keysFed.named.push_back(key);
}

void FeedKey(char key)
{
    state.keysFed.characters += key;
}

void CancelTouches()
{
    // A press still waiting is never shown. A touch that has already ended is gone before its
    // Cancelled is applied, which is then dropped.
    state.fed.clear();
    for (const Touch& touch : state.touches)
        state.fed.push_back({touch.id, Cancelled});
}

void BeginFrame()
{
    // This must come before the phases are reset, or ended touches would come back as Stationary.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == Ended || touch.phase == Cancelled; });
    for (Touch& touch : state.touches) {
        touch.phase = Stationary;
        touch.delta = {};
    }
    // The first event that has to wait holds back those behind it, of other fingers too, which
    // keeps their order.
    while (!state.fed.empty() && Apply(state.fed.front()))
        state.fed.pop_front();
    state.keys = std::exchange(state.keysFed, {});
}

void Reset()
{
    state = {};
}

} // namespace corvane::engine::Input
