#pragma once

#include "core/engine_names.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace corvane::playtest {

/// A button or a label that is in view.
struct Sight {
    std::string name;
    std::string text;
    /// In screen pixels.
    Rect rect;
    bool isButton = false;
    /// Whether a tap on its centre would press it.
    bool interactable = false;
};

std::vector<Sight> LookAround();
/// The one button in view whose path is `name` or ends in it. Throws std::runtime_error for none or several.
Sight FindButton(const std::string& name);

/// What the line `state` prints. The slot's body is costly, and only there `withSave`.
nlohmann::json State(bool withSave);

} // namespace corvane::playtest
