#pragma once

#include "engine/graphics/drawable.h"

namespace corvane::engine {

class Camera;

/// Draws what a camera sees: the lit things in order, the light map over them, their glow, then the unlit things.
class WorldRenderer {
public:
    void Draw(Painter& painter, const Camera& camera);

private:
    /// A glow must be hidden by what stands in front of it, and must not be darkened by the night.
    enum class Glow {
        None,
        /// Drawn in its turn, and again on the light map to keep the night off it.
        InTurn,
        /// Too fine for the light map, and too small to be noticed through a tree: drawn over everything.
        OnTop,
    };

    struct Item {
        const Drawable* drawable;
        Transform toScreen;
        Glow glow;
    };

    struct Turn {
        /// Unlit, layer and y, packed so that one comparison orders them.
        std::uint64_t rank;
        std::uint64_t serial;
        std::size_t item;

        bool operator<(const Turn& other) const
        {
            return rank != other.rank ? rank < other.rank : serial < other.serial;
        }
    };

    void Gather(const Camera& camera);
    void DrawItems(Painter& painter, bool lit, float glow) const;
    void DrawGlows(Painter& painter, Glow kind, float strength) const;
    void DrawLightMap(Painter& painter, const Camera& camera) const;

    std::vector<Item> items;
    std::vector<Turn> turns;
};

} // namespace corvane::engine
