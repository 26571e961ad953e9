#pragma once

namespace corvane::playtest {

/// Plays sensibly, with only the operations that the menus call, and about as fast as a pair of thumbs. It orders no
/// supply crates and never continues after a breach.
///
/// It remembers nothing: every decision is made from the settlement as it stands, so it can take over any game.
class Autoplayer {
public:
    /// Once before every frame of a running game.
    void Act();

private:
    /// Game time.
    double nextThoughtAt = 0;
};

} // namespace corvane::playtest
