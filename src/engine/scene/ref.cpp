/*
 * Expiring raises a slot's generation, so identities taken earlier stop matching even after the
 * slot is reused.
 */
#include "engine/scene/ref.h"

namespace corvane::engine {

Referent::Referent()
{
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
        // Starts at 1, because 0 marks an empty identity.
        generations.push_back(1);
    }
    identity = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

void Referent::Expire()
{
    if (!identity.IsAlive())
        return;
    ++generations[identity.slot];
    freeSlots.push_back(identity.slot);
    identity = {};
}

} // namespace corvane::engine
