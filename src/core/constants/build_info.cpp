/*
 * Loads the build's stamp from a data file and checks that its build number can be read as a
 * number.
 */
#include "core/constants/build_info.h"

#include "engine/data/archive.h"

namespace corvane {

const BuildInfo& BuildInfo::Get()
{
    // Loaded at the first call and kept for the rest of the process, so the returned reference
    // stays valid.
    static const auto info = engine::LoadData<BuildInfo>("build_info.json");
    return info;
}

void BuildInfo::Properties(Archive& archive)
{
    archive("version", version);
    archive("build", build);
    archive("platform", platform);
    // The test for emptiness is needed because find_first_not_of returns npos for an empty text
    // too. Digits alone also suit GamesServiceManager::IsBuildTooOld, which rejects other
    // characters.
    archive.Require(!build.empty() && build.find_first_not_of("0123456789") == std::string::npos, "build",
                    "must be a decimal number");
}

} // namespace corvane
