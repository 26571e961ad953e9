#pragma once

#include "engine/math/vec2.h"

#include <span>
#include <string>

namespace corvane::engine {

/// A finger, or the mouse with its button down, in screen pixels.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Cancelled };

    int id = 0;
    Phase phase = Phase::Began;
    /// It stays where the touch began until the finger has left a small slop around that point.
    Vec2 position{};
    /// The movement in this frame.
    Vec2 delta{};
    /// Whether it has left the slop, and so is no tap.
    bool isDrag = false;
};

enum class Key { Backspace, Enter, Escape, Space, Left, Right, Up, Down };

/// What the player is doing in this frame. The window feeds it; so can a script or a test.
namespace Input {

/// In the order they began, with those that ended in this frame.
std::span<const Touch> Touches();
/// The wheel's notches in this frame, positive away from the player.
float Wheel();
/// Where the mouse is.
Vec2 Pointer();
/// As UTF-8.
const std::string& TypedText();
bool WasPressed(Key key);
/// A letter or digit key, by its lower-case character.
bool WasPressed(char key);
/// A held key may repeat more than once in a slow frame.
int PressCount(Key key);

/// Text is only typed while it is wanted, which on a touch screen brings up the keyboard.
void SetKeyboardWanted(bool wanted);
bool IsKeyboardWanted();

// What is fed shows from the next BeginFrame. A press and a release fed together arrive over two frames.
void FeedPress(int id, Vec2 position);
void FeedMove(int id, Vec2 position);
void FeedRelease(int id);
void FeedWheel(float notches, Vec2 pointer);
void FeedText(const std::string& text);
void FeedKey(Key key);
void FeedKey(char key);
void CancelTouches();

void BeginFrame();
/// Forgets everything, fed or under way.
void Reset();

} // namespace Input

} // namespace corvane::engine
