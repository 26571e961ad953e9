/*
 * Shows what each tier of crate would bring and drops the one chosen. Enabling the menu fetches a
 * fresh listing per tier, stores it and draws it. ChooseTier hands over that stored listing
 * instead of asking for a new one, so the crate matches what was on show. Tiers count from 1,
 * while the arrays count from 0.
 */
#include "game_ui/crates/tactical_menu_controller.h"

#include "core/assets/resource_access.h"
#include "core/kit/resource_cost_box.h"
#include "game_ui/theme/building_menus_theme.h"
#include "run/game_controller.h"

namespace corvane {

using namespace Theme::Crates;

namespace {

constexpr std::array<const char*, TACTICAL_TIER_COUNT> TIER_NAME_IDS = {"0106", "0107", "0108", "0109"};

// Sets both the order and the choice of entries: a resource that is not named here is not shown,
// even if the listing holds some.
constexpr std::array ENTRY_ORDER = {Resource::MEAT,    Resource::WHEAT,   Resource::WOOD,
                                    Resource::STONE,   Resource::SCRAP,   Resource::METALSHEETS,
                                    Resource::BULLET1, Resource::BULLET2, Resource::BULLET3};

} // namespace

TacticalMenuController::TacticalMenuController() : Singleton(Text("crates.title"), Shape::Sheet)
{
    Stack& intro = AppendRow(Body(), INTRO);
    intro.padding = INTRO_PADDING;
    intro.Append<Label>("", Theme::GROW, Text("crates.intro"), Theme::PROSE);
    infoButton = &intro.Append<Button>("crateInfoButton", {.size = Vec2(Theme::TOUCH_TARGET)}, InfoButtonOptions());

    Stack& list = AppendColumn(Body(), {}, TIER_GAP);
    for (int tier = 1; tier <= TACTICAL_TIER_COUNT; ++tier)
        BuildTier(list, tier);
}

// Stores the entries box that Show later writes to, so each tier must be built before the first
// RefreshListings. The button's closure copies the tier number, which changes as the constructor's
// loop goes on.
void TacticalMenuController::BuildTier(Stack& list, int tier)
{
    Stack& row = list.Append<Panel>(fmt::format("tier{}", tier), {}, Theme::Panels::TEXT_CARD).Contents();
    AppendIcon(row, Sprite::Named(fmt::format("icons/crate#tier_{}", tier)), TIER_ICON);
    Stack& column = AppendColumn(row, Theme::GROW, Theme::GAP_S, Align::Centre);
    column.Append<Label>("nameLabel", {}, Text(TIER_NAME_IDS[tier - 1]), Theme::NAME);
    tiers[tier - 1].entries = &column.Append<ResourceCostBox>("entries", {}, TIER_ENTRIES);
    AppendButton(row, "chooseButton", CHOOSE, ButtonStyle::Confirm, Text("crates.choose"))
        .onPress.Add(this, [this, tier] { ChooseTier(tier); });
}

void TacticalMenuController::OnEnable()
{
    MenuFrame::OnEnable();
    RefreshListings();
}

void TacticalMenuController::RefreshListings()
{
    for (int tier = 1; tier <= TACTICAL_TIER_COUNT; ++tier) {
        // A tier without a listing gets an empty one, which replaces the old figures instead of
        // leaving them standing.
        tiers[tier - 1].listing = GetResourceListing(tier).value_or(TacticalListing{});
        tiers[tier - 1].Show();
    }
}

// Clears the box first, since AddListing only adds. People come before the goods, and amounts of
// zero are left out. Fractions are cut off, so 12.7 is shown as 12.
void TacticalMenuController::Tier::Show() const
{
    entries->Clear();
    if (listing.noOfPeople > 0)
        entries->AddListing(listing.noOfPeople, Sprite::Named("icons/people"));
    for (const Resource resource : ENTRY_ORDER)
        if (const float amount = listing.resources[resource]; amount > 0)
            entries->AddListing(static_cast<int>(amount), ResourceAccess::RESOURCE_ICONS[resource]);
}

// The bounds-checked at() throws for a tier outside the range, such as 0.
void TacticalMenuController::ChooseTier(int tier)
{
    GameController::Instance()->CreateTacticalPackage(tiers.at(tier - 1).listing);
    // The newcomers took beds that the next crate would otherwise promise again.
    RefreshListings();
}

} // namespace corvane
