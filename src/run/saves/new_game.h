#pragma once

namespace corvane {

/// Turns the empty game scene into the morning of day 1: the base, the gate, a few goods and five people.
void SetUpNewGame();

} // namespace corvane
