#pragma once

namespace corvane {

/// Saves hold these as numbers.
enum class SeasonState {
    SUMMER_ONE,
    SUMMER_TWO,
    SUMMER_THREE,
    AUTUMN_ONE,
    AUTUMN_TWO,
    AUTUMN_THREE,
    WINTER_EASY,
    WINTER_MEDIUM,
    WINTER_HARD,
};

inline constexpr int SEASON_STATE_COUNT = 9;

} // namespace corvane
