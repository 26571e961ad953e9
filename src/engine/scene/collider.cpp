/*
 * Colliders enter one shared list when built and leave it when destroyed, and both queries walk
 * that list, so creation order settles ties.
 */
#include "engine/scene/collider.h"

#include <algorithm>

namespace corvane::engine {

Collider::Collider(int layer, Rect box) : box(box), layer(layer)
{
    all.push_back(this);
}

Collider::~Collider()
{
    std::erase(all, this);
}

Collider* Collider::At(Vec2 point, int layer)
{
    // Pairs compare priority first; the distance is negated so that the nearer centre ranks
    // higher.
    const auto rank = [point](const Collider* collider) {
        return std::pair(collider->priority, -glm::distance(point, collider->WorldBounds().Centre()));
    };
    Collider* best = nullptr;
    for (Collider* collider : all)
        if (collider->layer == layer && collider->IsActive() && collider->WorldBounds().Contains(point))
            if (!best || rank(collider) > rank(best))
                best = collider;
    return best;
}

std::vector<Collider::Hit> Collider::Along(Vec2 from, Vec2 to, int layer)
{
    std::vector<Hit> hits;
    for (Collider* collider : all) {
        if (collider->layer != layer || !collider->IsActive())
            continue;
        // The ray's direction is the whole way, so a share of 1 is `to` itself and more lies
        // beyond it.
        if (const auto share = collider->WorldBounds().RayDistance(from, to - from); share && *share <= 1)
            hits.push_back({collider, Lerp(from, to, *share)});
    }
    std::ranges::stable_sort(hits, {}, [from](const Hit& hit) { return glm::distance(from, hit.point); });
    return hits;
}

Rect Collider::WorldBounds() const
{
    // With a scale of -2, a centre at 10 lands 20 to the other side, while the size stays
    // positive.
    return Rect::Around(WorldPosition() + box.Centre() * WorldScale(), box.Size() * glm::abs(WorldScale()));
}

} // namespace corvane::engine
