/*
 * Fills the links panel with one button per service and two support buttons, and keeps note of
 * which services were opened. A press on a service button comes back through WebOpener to
 * OpenSocialsURL, which opens the address, stores the visit and then tests whether the whole set
 * is done. Support buttons carry their own address and bypass that record.
 */
#include "menu/links/social_button_controller.h"

#include "core/achievements/games_service_manager.h"
#include "engine/data/preferences.h"
#include "engine/platform/links.h"
#include "menu/links/link_addresses.h"
#include "menu/theme/main_menu_theme.h"

#include <algorithm>

namespace corvane {

using SocialButton = WebOpener::SocialButton;

namespace {

struct Service {
    SocialButton socialButton;
    const char* name;
    const char* icon;
};

// This order only decides where the buttons stand. The address is found through the enum value, so
// rows can be moved here without touching links.json.
constexpr std::array<Service, 7> SERVICES = {{
    {SocialButton::Youtube, "youtube", "icons/link_videos"},
    {SocialButton::Reddit, "reddit", "icons/link_forum"},
    {SocialButton::Instagram, "instagram", "icons/link_pictures"},
    {SocialButton::Facebook, "facebook", "icons/link_friends"},
    {SocialButton::Twitter, "twitter", "icons/link_news"},
    {SocialButton::Discord, "discord", "icons/link_chat"},
    {SocialButton::Website, "website", "icons/link_website"},
}};

constexpr int VISITED = 1;

} // namespace

SocialButtonController::SocialButtonController() : Singleton(Text("links.title"), Shape::Sheet)
{
    SetDimmed(false);
    AppendParagraph(Body(), "invitation", {}, Text("links.invitation"), Theme::PROSE, Align::Centre);
    BuildServiceButtons();
    supportButton = &AppendSupportButton("supportButton", LinkAddresses::Get().supportURL);
    supportButtonAndroid = &AppendSupportButton("supportButtonAndroid", LinkAddresses::Get().supportAndroidURL);
    // Both support buttons exist from the start, with this one hidden until
    // MenuController::ConfigureSettingsScreenUI chooses by platform.
    supportButtonAndroid->SetActive(false);
}

void SocialButtonController::BuildServiceButtons()
{
    using namespace Theme::Links;
    Stack& rows = AppendColumn(Body(), {}, Theme::GAP_M);
    Stack* row = nullptr;
    for (const Service& service : SERVICES) {
        // A row is begun for the first service and whenever the last one is full. If PER_ROW were
        // 4, the seven buttons would stand as 4 and 3.
        if (!row || row->Children().size() == PER_ROW)
            row = &AppendRow(rows, ROW, Theme::GAP_M, Align::Centre);
        const Button::Options look{.style = ButtonStyle::Neutral,
                                   .text = Text(fmt::format("links.{}", service.name)),
                                   .textStyle = Theme::NOTE,
                                   .icon = Sprite::Named(service.icon),
                                   .iconSize = ICON_SIZE,
                                   .iconAboveText = true};
        row->Append<WebOpener>(FieldName(service.name, "Button"), BUTTON, look, service.socialButton);
    }
}

WebOpener& SocialButtonController::AppendSupportButton(std::string buttonName, std::string address)
{
    const Button::Options look{.text = Text("links.support"), .icon = Sprite::Named("icons/support")};
    return Body().Append<WebOpener>(std::move(buttonName), Theme::Tall(Theme::BUTTON_HEIGHT), look,
                                    SocialButton::CustomURL, std::move(address));
}

void SocialButtonController::OpenSocialsURL(SocialButton socialButton)
{
    // CustomURL takes value 0 in the enum, so Youtube (1) reads index 0 and Website (7) index 6.
    // CustomURL itself must not come here: 0 - 1 wraps to a huge index and at() throws.
    const std::string& address = LinkAddresses::Get().socialURLs.at(static_cast<std::size_t>(socialButton) - 1);
    engine::OpenLink(address);
    // The address itself is the preference key, so a changed address in links.json counts as not
    // yet visited.
    engine::Preferences::SetInt(address, VISITED);
    engine::Preferences::Save();
    CheckAllSocialsVisited();
}

void SocialButtonController::CheckAllSocialsVisited()
{
    const auto isVisited = [](const std::string& address) {
        return engine::Preferences::GetInt(address, 0) == VISITED;
    };
    if (std::ranges::all_of(LinkAddresses::Get().socialURLs, isVisited))
        GamesServiceManager::Instance()->UnlockAchievement(Achievements::s_socialising);
}

} // namespace corvane
