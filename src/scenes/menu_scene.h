#pragma once

#include "core/engine_names.h"

namespace corvane {

void BuildMenuScene(Node& root);

} // namespace corvane
