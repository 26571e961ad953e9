/*
 * Ties the names used in the game's code to the id strings that the games service is given. Each
 * achievement is a compile-time constant that wraps its id, and a leaderboard is a bare id. Both
 * groups also have an IDS array that gathers their ids for code that must go through them all. A
 * new constant does not enter its array by itself: it has to be listed there and the array's size
 * raised with it.
 */
#pragma once

#include <array>
#include <string_view>

namespace corvane {

/// An achievement as the games service knows it.
struct Achievement {
    // Asks the games service at each call and keeps no copy of the answer here.
    bool IsUnlocked() const;

    // A view that owns no text. The constants below point at string literals, which live as long
    // as the program; an Achievement built from a temporary string would be left dangling.
    std::string_view id;
};

namespace Achievements {
// The id is what reaches the service, so a constant can be renamed freely, while a changed literal
// would address a different achievement. GamesServiceManager::CheckDayAchievement unlocks this one
// on day 6.
inline constexpr Achievement s_stayedQuiet{"stayed_quiet"};
inline constexpr Achievement s_letsGetStarted{"lets_get_started"};
inline constexpr Achievement s_gettingTheHangOfIt{"getting_the_hang_of_it"};
inline constexpr Achievement s_craftsman{"craftsman"};
inline constexpr Achievement s_masterCrafter{"master_crafter"};
inline constexpr Achievement s_lockNLoad{"lock_n_load"};
inline constexpr Achievement s_firstBlood{"first_blood"};
inline constexpr Achievement s_noWinterLastsForever{"no_winter_lasts_forever"};
// This constant and the next four are the day goals of CheckDayAchievement: 10, 50, 100, 200 and
// 365 days.
inline constexpr Achievement s_babySteps{"baby_steps"};
inline constexpr Achievement s_respectableLeader{"respectable_leader"};
inline constexpr Achievement s_surivalist{"survivalist"};
inline constexpr Achievement s_isAnybodyOutThere{"is_anybody_out_there"};
inline constexpr Achievement s_theVarnholt{"the_varnholt"};
inline constexpr Achievement s_protectorOfCitizens{"protector_of_citizens"};
inline constexpr Achievement s_dEADfense{"deadfense"};
inline constexpr Achievement s_educated{"educated"};
inline constexpr Achievement s_whatRemains{"what_remains"};
inline constexpr Achievement s_fortified{"fortified"};
inline constexpr Achievement s_topTier{"top_tier"};
inline constexpr Achievement s_iCanSeeClearlyNow{"i_can_see_clearly_now"};
inline constexpr Achievement s_noEndInSight{"no_end_in_sight"};
inline constexpr Achievement s_sharingIsCaring{"sharing_is_caring"};
inline constexpr Achievement s_riflesAreRifle{"rifles_are_rifle"};
inline constexpr Achievement s_buildMeUpScotty{"build_me_up_scotty"};
inline constexpr Achievement s_upgradesPeopleUpgrades{"upgrades_people_upgrades"};
inline constexpr Achievement s_skyHigh{"sky_high"};
inline constexpr Achievement s_socialising{"socialising"};
inline constexpr Achievement s_highVoltage{"high_voltage"};
inline constexpr Achievement s_whatWereTheChances{"what_were_the_chances"};
inline constexpr Achievement s_proficient{"proficient"};
inline constexpr Achievement s_experienced{"experienced"};
inline constexpr Achievement s_expert{"expert"};
inline constexpr Achievement s_quenched{"quenched"};
/// Every achievement that the game reports.
inline constexpr std::array<std::string_view, 33> IDS = {
    s_stayedQuiet.id,
    s_letsGetStarted.id,
    s_gettingTheHangOfIt.id,
    s_craftsman.id,
    s_masterCrafter.id,
    s_lockNLoad.id,
    s_firstBlood.id,
    s_noWinterLastsForever.id,
    s_babySteps.id,
    s_respectableLeader.id,
    s_surivalist.id,
    s_isAnybodyOutThere.id,
    s_theVarnholt.id,
    s_protectorOfCitizens.id,
    s_dEADfense.id,
    s_educated.id,
    s_whatRemains.id,
    s_fortified.id,
    s_topTier.id,
    s_iCanSeeClearlyNow.id,
    s_noEndInSight.id,
    s_sharingIsCaring.id,
    s_riflesAreRifle.id,
    s_buildMeUpScotty.id,
    s_upgradesPeopleUpgrades.id,
    s_skyHigh.id,
    s_socialising.id,
    s_highVoltage.id,
    s_whatWereTheChances.id,
    s_proficient.id,
    s_experienced.id,
    s_expert.id,
    s_quenched.id,
};
} // namespace Achievements

namespace Leaderboards {
inline constexpr std::string_view s_daysSurvived = "days_survived";
inline constexpr std::string_view s_zombiesKilled = "zombies_killed";
inline constexpr std::string_view s_population = "population";
// The size is written out: a fourth id without a larger size does not compile, while a size that
// is too large leaves empty ids at the end.
inline constexpr std::array<std::string_view, 3> IDS = {s_daysSurvived, s_zombiesKilled, s_population};
} // namespace Leaderboards

} // namespace corvane
