#pragma once

#include "core/singleton.h"
#include "game_ui/parts/menu_frame.h"
#include "menu/links/web_opener.h"

namespace corvane {

/// The main menu's panel of links. Having opened all seven services earns an achievement.
class SocialButtonController : public Singleton<SocialButtonController, MenuFrame> {
public:
    SocialButtonController();

    void OpenSocialsURL(WebOpener::SocialButton socialButton);
    void CheckAllSocialsVisited();

    /// One of the two is shown.
    WebOpener* supportButton = nullptr;
    WebOpener* supportButtonAndroid = nullptr;

private:
    void BuildServiceButtons();
    WebOpener& AppendSupportButton(std::string buttonName, std::string address);
};

} // namespace corvane
