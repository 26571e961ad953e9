#pragma once

namespace corvane {

/// One health record. Records belong to no citizen in particular: when one runs out, someone at random dies.
class StarvationInfoStruct {
public:
    static constexpr int FULL_HEALTH = 100;

    StarvationInfoStruct(int health, int hours) : health(health), starvationHours(hours) {}

    /// A random part from the minimum to below the maximum, and more for every hour starved. True if it is fatal.
    bool DoStarvationDamage(int minInflictedStarvationDamage, int maxInflictedStarvationDamage);
    void HealBy(int amount);
    void IncrementStarvationHours() { ++starvationHours; }
    void ResetStarvationHours() { starvationHours = 0; }
    void SetFed(bool isFed) { fed = isFed; }

    int GetHealth() const { return health; }
    int GetStarvationHours() const { return starvationHours; }
    bool IsFed() const { return fed; }

private:
    int health;
    int starvationHours;
    /// Only ever set in the course of a meal.
    bool fed = false;
};

} // namespace corvane
