#pragma once

#include "core/engine_names.h"

namespace corvane {

void BuildGameScreen(Node& root);

} // namespace corvane
