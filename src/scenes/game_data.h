#pragma once

namespace corvane {

/// Reads every data file and typeface, so that a bad one stops the start instead of a game. Throws FileError.
void ReadGameData();

} // namespace corvane
