#pragma once

namespace corvane::playtest {

/// The autoplayer's plan for food: it keeps a small reserve, fills the granaries in autumn and lives off them through
/// the winter. Food is counted in meals: what one person eats in an hour.
class Larder {
public:
    Larder();

    /// Whether more fields would be worked if there were any.
    bool WantsFields() const;
    /// Whether the reserve that it is after would not fit.
    bool WantsGranaries() const;

    int farmers = 0;
    int hunters = 0;

private:
    float reserveWanted = 0;
};

} // namespace corvane::playtest
