/*
 * Rounds by scaling up and down again: with one decimal, 12.24 becomes 122.4, then 122, then 12.2.
 */
#include "game_ui/parts/number_text.h"

#include <fmt/format.h>

#include <cmath>

namespace corvane {

std::string RoundedText(float value, int decimals)
{
    const double scale = std::pow(10, decimals);
    return fmt::format("{}", std::nearbyint(value * scale) / scale);
}

} // namespace corvane
