/*
 * Keeps each light in the shared list for exactly its lifetime.
 */
#include "engine/graphics/light.h"

namespace corvane::engine {

Light::Light(Colour colour, float radius) : colour(colour), radius(radius)
{
    all.push_back(this);
}

Light::~Light()
{
    std::erase(all, this);
}

} // namespace corvane::engine
