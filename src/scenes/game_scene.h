#pragma once

#include "core/engine_names.h"

namespace corvane {

/// The settlement of the slot GameStartInfo::SAVE_NUM, with its land and its screen.
void BuildGameScene(Node& root);

// The two halves of the game scene that need no interface.
void AddRules(Node& root);
/// Loads the slot or sets up a new game in it.
void StartRules();

} // namespace corvane
