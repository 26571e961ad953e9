#pragma once

#include "core/engine_names.h"

#include <string>

namespace corvane {

/// The stamp of this build, shown in the main menu and written into every new save slot.
struct BuildInfo {
    static const BuildInfo& Get();
    void Properties(Archive& archive);

    std::string version;
    /// Decimal digits.
    std::string build;
    std::string platform;
};

} // namespace corvane
