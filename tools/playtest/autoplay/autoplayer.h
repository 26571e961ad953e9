#pragma once

namespace corvane::playtest {

/// Plays sensibly, with only the operations that the menus call.
class Autoplayer {
public:
    /// Once before every frame of a running game.
    void Act() {}
};

} // namespace corvane::playtest
