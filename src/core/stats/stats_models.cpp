/*
 * Moves the statistics between the live StatsManager and the arrays that are archived. A column
 * pairs a name prefix with a pointer to a Stat field, so one set of loops serves both current and
 * best values. Save and Load reach the manager through its instance, which must exist by then.
 */
#include "core/stats/stats_models.h"

#include "engine/data/archive.h"

#include <algorithm>

namespace corvane {

namespace {

/// One of the two values that every statistic has.
struct Column {
    /// Calls `visit` with the place and the entry of each statistic that is stored in this column.
    template <class Visitor>
    void ForEach(Visitor visit) const
    {
        // The index counts skipped entries too, so values[i] belongs to STATISTICS[i] in both
        // columns. BulletsFired, at index 2, is left out of the current column only.
        for (std::size_t i = 0; i < STATISTICS.size(); ++i)
            if (STATISTICS[i].isKeptPerRun || value == &Stat::bestValue)
                visit(i, STATISTICS[i]);
    }

    void Properties(Archive& archive, StatValues& values) const
    {
        ForEach([&](std::size_t i, const StatEntry& entry) {
            const std::string property = std::string(prefix) + entry.name;
            // A statistic only ever counts up from nothing.
            archive.Within(property, values[i], 0, std::numeric_limits<int>::max(), "must not be negative");
        });
    }

    void Save(StatValues& values) const
    {
        ForEach(
            [&](std::size_t i, const StatEntry& entry) { values[i] = StatsManager::Instance()->*entry.stat.*value; });
    }

    void Load(const StatValues& values) const
    {
        // Writes the fields directly, so loading a best value does not call reportNewBest.
        ForEach(
            [&](std::size_t i, const StatEntry& entry) { StatsManager::Instance()->*entry.stat.*value = values[i]; });
    }

    const char* prefix;
    int Stat::*value;
};

constexpr Column CURRENT{"current", &Stat::currentValue};
constexpr Column BEST{"best", &Stat::bestValue};

} // namespace

void CurrentStatsModel::Properties(Archive& archive)
{
    CURRENT.Properties(archive, values);
}

void CurrentStatsModel::Save()
{
    CURRENT.Save(values);
}

void CurrentStatsModel::Load() const
{
    CURRENT.Load(values);
}

int CurrentStatsModel::ValueOf(Stat StatsManager::*stat) const
{
    // A pointer that is not in STATISTICS gives index 22, for which at() throws.
    return values.at(std::ranges::find(STATISTICS, stat, &StatEntry::stat) - STATISTICS.begin());
}

void BestValuesModel::Properties(Archive& archive)
{
    archive("bestValuesSaveName", bestValuesSaveName);
    BEST.Properties(archive, values);
}

void BestValuesModel::Save()
{
    BEST.Save(values);
}

void BestValuesModel::Load() const
{
    BEST.Load(values);
}

} // namespace corvane
