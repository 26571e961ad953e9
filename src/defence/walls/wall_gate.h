#pragma once

#include "defence/walls/wall.h"

namespace corvane {

/// The left section, which holds the gate. The gate opens once the day is safe, and shuts at night when everyone
/// is in. It only shows this: nobody is ever kept out by it.
class WallGate : public Wall {
public:
    WallGate();

    void UpdateWallSprite() override;
    void OpenWallSprite() { DoChangeStateAnimation({.isOpen = true, .isBroken = IsWeak()}); }
    /// Without the second that every other change takes.
    void ForceOpenWallSprite();

private:
    struct State {
        bool isOpen = false;
        bool isBroken = false;

        bool operator==(const State&) const = default;
    };

    void OnStart() override;
    void DoChangeStateAnimation(State state);
    void ShowAtOnce(State state);
    void Show(State state);

    State shown;
    /// What it will show once the changes under way are through.
    State decided;
};

} // namespace corvane
