#pragma once

#include "core/singleton.h"
#include "defence/crates/tactical_listing.h"
#include "game_ui/parts/menu_frame.h"

#include <array>

namespace corvane {

class ResourceCostBox;

/// The supplies menu: what each tier of crate would bring as of its opening or the last drop, and a button that drops
/// one.
class TacticalMenuController : public Singleton<TacticalMenuController, MenuFrame> {
public:
    TacticalMenuController();

    void RefreshListings();
    /// Drops the crate that was last shown for a tier, from 1. The menu stays open and shows what the tiers would
    /// bring now.
    void ChooseTier(int tier);

    /// The scene binds it.
    Button* infoButton = nullptr;

private:
    struct Tier {
        void Show() const;

        TacticalListing listing;
        ResourceCostBox* entries = nullptr;
    };

    void OnEnable() override;
    void BuildTier(Stack& list, int tier);

    std::array<Tier, TACTICAL_TIER_COUNT> tiers;
};

} // namespace corvane
