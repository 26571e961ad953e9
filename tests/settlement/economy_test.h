#pragma once

#include "core/stats/stats_manager.h"
#include "population/citizens/citizen.h"
#include "settlement/buildings/plot.h"
#include "settlement/housing/base.h"
#include "settlement/workplaces/rubble.h"
#include "support/settlement_test.h"

namespace corvane::test {

/// A new game with a workshop, in which a test puts up what it needs without waiting or paying.
class EconomyTest : public SettlementTest {
protected:
    EconomyTest() { Build("Workshop"); }

    static StatsManager& Stats() { return *StatsManager::Instance(); }
    static ResourceStruct Stock() { return Inventory().GetResourceStock(); }
    static Plot& FreePlot() { return *Buildings().GetFreePlots().at(0); }

    static void SetStock(const ResourceStruct& stock)
    {
        Inventory().UseResources(Stock());
        Inventory().GainResources(stock);
    }

    template <class Kind>
    static Kind& Raise(std::string_view className, int level = 1)
    {
        return dynamic_cast<Kind&>(Build(className, level));
    }

    /// One more citizen, who brings the role's tool along.
    static Citizen& Employ(Role role)
    {
        if (const auto tool = InfoOf(role).tool)
            Inventory().GainTools(ToolStruct::Of(*tool, 1));
        People().RecruitNewCitizen(1);
        People().Add(role);
        return *People().GetCitizens(role).back();
    }

    /// With beds and food enough for whomever a test employs.
    static void Prosper()
    {
        Buildings().mainBase->SetLevel(5);
        SetStock({.meat = 200});
    }
};

} // namespace corvane::test
