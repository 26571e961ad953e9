/*
 * Declares the function that builds the tutorial's scene under a root node.
 */
#pragma once

#include "core/engine_names.h"

namespace corvane {

void BuildTutorialScene(Node& root);

} // namespace corvane
