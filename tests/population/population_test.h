#pragma once

#include "core/stats/stats_manager.h"
#include "population/citizens/citizen.h"
#include "support/settlement_test.h"

namespace corvane {

class Rubble;
class Zombie;

namespace test {

/// A new game, and short ways to the people and places that a test needs.
class PopulationTest : public SettlementTest {
protected:
    static StatsManager& Stats() { return *StatsManager::Instance(); }

    /// Whoever took the role first.
    template <class RoleClass = Citizen>
    static RoleClass& First(Role role)
    {
        return static_cast<RoleClass&>(*People().GetCitizens(role).at(0));
    }

    /// The main base at its top level, with full stores.
    static void Prosper();
    /// Recruits someone and hands them the tool.
    static Citizen& Train(Role role);
    /// Opens the first heap and sends a digger.
    static Rubble& StartDigging();
    /// A prosperous settlement with someone at work in each of the eight work roles.
    static void EmployEveryRole();
    /// Releases everyone with a role and sends away all but so many.
    static void ShrinkTo(int population);

    static void StrikeHour(int hour, int day = 1) { Clock().SetDateTime(day, hour, 0, true); }
    static void SetFood(float meat, float wheat);
    /// One that attacks the gate, so that the day is not safe.
    static Zombie& AlertedZombie();
};

} // namespace test

} // namespace corvane
