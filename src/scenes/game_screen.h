#pragma once

#include "core/engine_names.h"

namespace corvane {

/// Adds the game scene's canvas with its bars, menus and loading screen, and wires it to the rules, which must be in
/// the scene already. Let it start after the slot has been loaded.
void BuildGameScreen(Node& root);

} // namespace corvane
