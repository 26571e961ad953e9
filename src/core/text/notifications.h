#pragma once

#include "core/engine_names.h"

#include <string>

/// How the rules tell the player something without knowing the screen: the game scene connects `posted` to the
/// notification stack.
namespace corvane::Notifications {

inline Event<const std::string&> posted;

inline void Post(const std::string& text)
{
    posted.Raise(text);
}

} // namespace corvane::Notifications
