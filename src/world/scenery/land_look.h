#pragma once

#include "engine/math/fingerprint.h"
#include "world/seasons/seasons_controller.h"

namespace corvane {

/// All that the year and the weather do to the land at one moment.
struct LandLook {
    SeasonLook season;
    /// How parched the grass is, from 0 to 1.
    float drought = 0;

    bool operator==(const LandLook&) const = default;
};

inline engine::Fingerprint Fingerprint(const LandLook& look)
{
    const SeasonLook& season = look.season;
    return engine::Fingerprint()
        .Add(std::uint64_t{static_cast<std::uint8_t>(season.from)} << 8 | static_cast<std::uint8_t>(season.to))
        .Add(season.fromOpacity)
        .Add(season.toOpacity)
        .Add(season.winter)
        .Add(look.drought);
}

} // namespace corvane
