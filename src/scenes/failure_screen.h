#pragma once

#include <string>

namespace corvane {

/// Tells the player, in a window of its own, that the saved games cannot be opened and why. It returns when that has
/// been dismissed or has stood long enough to be read. No other application may exist meanwhile.
void ShowSavesFailure(const std::string& reason);

} // namespace corvane
