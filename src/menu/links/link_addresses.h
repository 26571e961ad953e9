#pragma once

#include "core/engine_names.h"

#include <array>
#include <string>

namespace corvane {

/// Where the main menu's links lead.
struct LinkAddresses {
    static const LinkAddresses& Get();
    void Properties(Archive& archive);

    /// In the order of WebOpener::SocialButton, from Youtube on.
    std::array<std::string, 7> socialURLs;
    std::string supportURL;
    std::string supportAndroidURL;
};

} // namespace corvane
