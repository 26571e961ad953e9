/*
 * Runs a supply crate from its drop to its end. Taps reach Input, which opens or closes the menu
 * and grows or shrinks the glow with it. Each ReleaseResources moves what fits into the stock; the
 * one that empties the crate closes the menu and starts a shrink, whose end calls KillPackage.
 * `isEmptied` bars further takes and menus during that shrink.
 */
#include "defence/crates/tactical_package.h"

#include "core/constants/layers.h"
#include "core/touch/world_button.h"
#include "core/util/animation.h"
#include "defence/crates/crate_data.h"
#include "defence/crates/tactical_package_area.h"
#include "engine/graphics/sprite_renderer.h"
#include "feedback/audio/audio_manager.h"
#include "feedback/effects/effects_and_popups_manager.h"
#include "settlement/inventory/inventory_manager.h"

namespace corvane {

namespace {

constexpr Vec2 FULL_SIZE{1, 1};
constexpr Vec2 NO_SIZE{0, 0};
constexpr float GLOW_IN_SECONDS = 0.3f;
constexpr float GLOW_OUT_SECONDS = 0.8f;
constexpr Rect TAP_AREA{{-0.1f, -0.06f}, {0.1f, 0.16f}};
/// Above the buildings and plots that it may lie among.
constexpr int TAP_PRIORITY = 10;

} // namespace

TacticalPackage::TacticalPackage()
    : glow(Add<engine::SpriteRenderer>(Sprite::Named("props/supply_crate_glow"), Layer::GROUND_BUILDINGS)),
      crate(Add<engine::SpriteRenderer>(Sprite::Named("props/supply_crate"), Layer::GROUND_CHARACTERS))
{
    name = "supplyCrate";
    // The glow has no size, and so is unseen, until ShowMenu grows it.
    glow.scale = NO_SIZE;
    AddNamed<WorldButton>("crateButton", TAP_AREA, TAP_PRIORITY).onPress.Add(this, &TacticalPackage::Input);
}

void TacticalPackage::Initialise(const ResourceStruct& resources, bool doScaleAnimation)
{
    if (resources.IsEmpty())
        Log::Warning("Tactical package is empty on creation. Did you intend for that?");
    packageResources = resources;
    // A crate without the pop-in keeps the rotation and size it already has.
    if (!doScaleAnimation)
        return;
    // Picks the way of the first tilt; each later one turns the other way.
    rotateClockwise = CosmeticRandom().Value() > 0.5f;
    ScaleCrate(NO_SIZE, FULL_SIZE);
    DoRandomRotate();
}

void TacticalPackage::DoRandomRotate()
{
    const float degrees = CosmeticRandom().Range(CrateData::Get().rotateMin, CrateData::Get().rotateMax);
    // Tilts differ in size, so they do not cancel out: 10 degrees one way and 7 back leave 3.
    rotation += rotateClockwise ? degrees : -degrees;
    rotateClockwise = !rotateClockwise;
}

void TacticalPackage::Input()
{
    if (isMenuOpen)
        CloseMenu();
    else
        ShowMenu();
}

void TacticalPackage::ShowMenu()
{
    if (isMenuOpen || isEmptied)
        return;
    isMenuOpen = true;
    TacticalPackageArea::Instance()->menuOpened.Raise(*this);
    ScaleGlow(NO_SIZE, FULL_SIZE, GLOW_IN_SECONDS);
}

void TacticalPackage::CloseMenu()
{
    // The flag is cleared before the event, so a listener that closes the menu again ends here.
    if (!std::exchange(isMenuOpen, false))
        return;
    menuClosed.Raise();
    ScaleGlow(FULL_SIZE, NO_SIZE, GLOW_OUT_SECONDS);
}

Vec2 TacticalPackage::GetMenuPosition() const
{
    return WorldPosition() - Vec2(crate.GetSprite().WorldBounds().Width() / 2, 0);
}

void TacticalPackage::ReleaseResources()
{
    if (isEmptied)
        return;
    // The tilt and the sound answer every take, even when the stores have no room.
    DoRandomRotate();
    AudioManager::Instance()->PlayLocalSound(AudioManager::SOUNDS.SFX.WOOD_HIT1, AudioManager::MixerGroup::SFX,
                                             WorldPosition(), {.varyPitch = true, .maxPitchDelta = 0.3f});
    EffectsAndPopupsManager::Instance()->DrawResourcePopups(WorldPosition(), TakeWhatFits());
    // What did not fit stays in the crate for another take, and the menu stays open.
    if (!packageResources.IsEmpty())
        return;
    // Set before CloseMenu, so that a listener of `menuClosed` cannot open the menu again.
    isEmptied = true;
    ScaleCrate(FULL_SIZE, NO_SIZE, [this] { KillPackage(); });
    CloseMenu();
}

ResourceStruct TacticalPackage::TakeWhatFits()
{
    InventoryManager& inventory = *InventoryManager::Instance();
    ResourceStruct freeSpace = inventory.GetResourceCapacity();
    freeSpace.SubtractResources(inventory.GetResourceStock());

    ResourceStruct taken = packageResources;
    // Relies on the subtraction stopping at 0. With 50 in the crate and room for 30, 20 stay and
    // 30 are taken; with 10 in the crate, 0 stay and 10 are taken.
    packageResources.SubtractResources(freeSpace);
    taken.SubtractResources(packageResources);
    inventory.GainResources(taken);
    return taken;
}

void TacticalPackage::KillPackage()
{
    // Listeners get the pointer before the crate is destroyed, and must not keep it afterwards.
    killed.Raise(this);
    Destroy();
}

void TacticalPackage::ScaleCrate(Vec2 from, Vec2 to, Action executeOnFinish)
{
    // Two routines must not write the same scale. A pop-in cut short by the final shrink calls
    // nothing, and the shrink starts from full size.
    crateScaling.Stop();
    crateScaling = StartRoutine(Animation::ScaleAnimation(
        this, from, to,
        {.animationCurve = CrateData::Get().scaleAnimation, .executeOnFinish = std::move(executeOnFinish)}));
}

void TacticalPackage::ScaleGlow(Vec2 from, Vec2 to, float seconds)
{
    glowScaling.Stop();
    // The duration stays at its default of 1, so the curve is read in seconds. It reaches 1 at
    // `seconds`, which ends the move after 0.3 or 0.8 seconds.
    glowScaling = StartRoutine(
        Animation::ScaleAnimation(&glow, from, to, {.animationCurve = Curve::EaseInOut(0, 0, seconds, 1)}));
}

} // namespace corvane
