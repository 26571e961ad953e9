#pragma once

#include "core/engine_names.h"
#include "core/goods/resource_struct.h"

namespace corvane {

namespace engine {
class SpriteRenderer;
}

/// A supply crate. It lies where it fell until the stores have had room for all that is in it.
class TacticalPackage : public Node {
public:
    TacticalPackage();

    void Initialise(const ResourceStruct& resources, bool doScaleAnimation);

    /// A tap: opens the menu, or closes it.
    void Input();
    /// Raises TacticalPackageArea::menuOpened.
    void ShowMenu();
    void CloseMenu();
    bool IsMenuOpen() const { return isMenuOpen; }
    /// The point of the world that the menu hangs from: the crate's left edge.
    Vec2 GetMenuPosition() const;

    /// Moves into the stock whatever fits. Once emptied it shrinks away, and ignores takes and taps meanwhile.
    void ReleaseResources();
    const ResourceStruct& GetResources() const { return packageResources; }
    /// Raises `killed`, then destroys it.
    void KillPackage();
    /// Tilts it, each time the other way.
    void DoRandomRotate();

    Event<> menuClosed;
    Event<TacticalPackage*> killed;

private:
    ResourceStruct TakeWhatFits();
    void ScaleCrate(Vec2 from, Vec2 to, Action executeOnFinish = {});
    void ScaleGlow(Vec2 from, Vec2 to, float seconds);

    engine::SpriteRenderer& glow;
    engine::SpriteRenderer& crate;
    ResourceStruct packageResources;
    RoutineHandle crateScaling;
    RoutineHandle glowScaling;
    bool rotateClockwise = false;
    bool isMenuOpen = false;
    bool isEmptied = false;
};

} // namespace corvane
