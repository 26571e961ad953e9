#pragma once

#include "core/engine_names.h"

namespace corvane {

/// Throws FileError if the database cannot be opened.
void BuildMenuScene(Node& root);

} // namespace corvane
