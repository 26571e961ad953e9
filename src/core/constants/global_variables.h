/*
 * Collects the compile-time numbers of the game's rules: the clock, seasons, newcomers, food,
 * zombies, bullets and buildings, followed by a few technical settings. Units differ between
 * neighbours, with milliseconds, seconds and game hours side by side, so check them before
 * combining two values. The season and newcomer tables are ordered by day, and new entries must
 * keep that order.
 */
#pragma once

#include "core/constants/season_state.h"

#include <array>
#include <cstdint>

/// The fixed numbers of the rules. What can be tuned lives in assets/data.
namespace corvane::GlobalVariables {

/// Everything is free and the walls cannot be hurt.
#ifdef CORVANE_DEVELOPMENT
inline constexpr bool GOD_MODE = true;
#else
inline constexpr bool GOD_MODE = false;
#endif

/// Milliseconds of game time.
inline constexpr float HOUR_LENGTH = 15000;
// 15 seconds for an hour, so a day of 24 hours takes 360 seconds. Changing HOUR_LENGTH stretches
// everything that is counted in game hours.
inline constexpr float SECONDS_PER_HOUR = HOUR_LENGTH / 1000;
inline constexpr int HOURS_PER_DAY = 24;
// From 7 to 20 is 13 hours or 195 seconds, which leaves 11 hours or 165 seconds for the night.
inline constexpr int DAY_HOUR = 7;
inline constexpr int NIGHT_HOUR = 20;
inline constexpr int ZOMBIE_RETREAT_HOUR = 6;
inline constexpr int OUTSIDER_HOUR = 8;
inline constexpr float FAST_FORWARD_MULT = 5;
inline constexpr int DAYS_IN_A_YEAR = 50;

struct SeasonStart {
    int dayOfYear;
    int hour;
    SeasonState state;
};
// After the last entry, on day 49, the next start is day 15 of the following year, so SUMMER_TWO
// spans the turn of the year. WINTER_MEDIUM and WINTER_HARD have no start here.
inline constexpr std::array<SeasonStart, 7> SEASON_START_TRANSITION_TIMES = {{
    {15, 12, SeasonState::SUMMER_THREE},
    {29, 18, SeasonState::AUTUMN_ONE},
    {31, 18, SeasonState::AUTUMN_TWO},
    {33, 18, SeasonState::AUTUMN_THREE},
    {35, 19, SeasonState::WINTER_EASY},
    {48, 12, SeasonState::SUMMER_ONE},
    {49, 12, SeasonState::SUMMER_TWO},
}};

struct SeasonFade {
    SeasonState state;
    int hours;
};
// Lists the same states as the table above, and each fade fits before the next start. The tightest
// case is SUMMER_ONE: it starts on day 48 at 12, fades for 12 hours, and SUMMER_TWO follows 12
// hours later. A longer fade or an earlier start must keep that room.
inline constexpr std::array<SeasonFade, 7> SEASON_TRANSITION_HOUR_DURATION = {{
    {SeasonState::SUMMER_THREE, 12},
    {SeasonState::AUTUMN_ONE, 6},
    {SeasonState::AUTUMN_TWO, 6},
    {SeasonState::AUTUMN_THREE, 6},
    {SeasonState::WINTER_EASY, 24},
    {SeasonState::SUMMER_ONE, 12},
    {SeasonState::SUMMER_TWO, 12},
}};

inline constexpr int STARTING_DIFFICULTY = 5;
/// Days from one horde to the next.
inline constexpr int HOARD_FREQ = 5;

inline constexpr int OUTSIDER_SPAWN_COUNT_MIN = 2;
inline constexpr int OUTSIDER_SPAWN_COUNT_MAX = 4;
/// Seconds.
inline constexpr float OUTSIDER_WAIT_TIME = 45;

/// The chance of newcomers from `day` until the next entry.
struct OutsiderChance {
    int day;
    float chance;
};
// Day 8 falls under the entry of day 7, with a chance of 0.5. Day 1 lies before the first entry
// and has none.
inline constexpr std::array<OutsiderChance, 9> OUTSIDER_DAY_PROBABILITIES = {{{2, 1.0f},
                                                                              {4, 0.62f},
                                                                              {7, 0.5f},
                                                                              {11, 0.45f},
                                                                              {21, 0.3f},
                                                                              {31, 0.16f},
                                                                              {51, 0.07f},
                                                                              {101, 0.015f},
                                                                              {501, 0.008f}}};

/// For one citizen in one hour.
inline constexpr float CITIZEN_MEAT_CONSUMPTION = 0.5f;
// Over 24 hours one citizen comes to 24 wheat and 12 meat.
inline constexpr float CITIZEN_WHEAT_CONSUMPTION = 1.0f;

/// For each step of wandering.
inline constexpr float ZOMBIE_NATURAL_ALERT_CHANCE = 0.05f;
/// World units a second.
inline constexpr float ZOMBIE_MOVE_SPEED = 0.1f;
inline constexpr float BIG_ZOMBIE_MOVE_SPEED = 0.07f;
// The big zombie is the slower one in both states, yet an aggravated big one, at 0.15, outruns a
// calm small one at 0.1.
inline constexpr float ZOMBIE_AGGREVATED_MOVE_SPEED = 0.18f;
inline constexpr float BIG_ZOMBIE_AGGREVATED_MOVE_SPEED = 0.15f;
inline constexpr int SMALLZOMBIE_SKILLPOINT_REWARD = 1;
inline constexpr int BIGZOMBIE_SKILLPOINT_REWARD = 3;

/// Seconds.
inline constexpr float SNIPER_AIM_TIME = 1.5f;
inline constexpr float SNIPER_RELOAD_TIME = 2.0f;

// Measured against the costs below, damage for one scrap rises with the bullet: 10 / 3 is about
// 3.3, 40 / 8 is 5 and 80 / 15 about 5.3.
inline constexpr int BULLET_1_DAMAGE = 10;
inline constexpr int BULLET_1_CRIT_DAMAGE = 15;
inline constexpr int BULLET_2_DAMAGE = 40;
inline constexpr int BULLET_2_CRIT_DAMAGE = 50;
inline constexpr int BULLET_3_DAMAGE = 80;
inline constexpr int BULLET_3_CRIT_DAMAGE = 100;
/// Scrap for one bullet.
inline constexpr int BULLET_1_COST = 3;
inline constexpr int BULLET_2_COST = 8;
inline constexpr int BULLET_3_COST = 15;
/// The most bullets from one step at the forge.
inline constexpr int BULLET_1_CAP = 10;
// Together with the costs, a full step takes 30, 40 or 30 scrap for the three bullets.
inline constexpr int BULLET_2_CAP = 5;
inline constexpr int BULLET_3_CAP = 2;

inline constexpr int WALL_LOW_HEALTH_THRESHOLD = 500;
inline constexpr int WALL_SAFE_HEALTH_THRESHOLD = 700;
/// Seconds.
inline constexpr int BUILDING_BURN_TIME = 75;
/// Milliseconds.
inline constexpr int DROP_RESOURCES_DELAY = 3000;

} // namespace corvane::GlobalVariables

namespace corvane::Config {

// PerformanceTracker judges a machine against this rate. The camera's glide is counted in frames,
// so its speed on screen depends on the rate as well.
inline constexpr int TARGET_FRAMERATE = 60;
inline constexpr std::uint64_t DATABASE_SCHEMA_VERSION = 61;

} // namespace corvane::Config
