/*
 * Routes a press by kind: a CustomURL opens its own address, while a service goes through
 * SocialButtonController, which must exist by then, so that the visit is recorded.
 */
#include "menu/links/web_opener.h"

#include "engine/platform/links.h"
#include "menu/links/social_button_controller.h"

namespace corvane {

WebOpener::WebOpener(const Options& options, SocialButton socialButton, std::string address)
    : Button(options), socialButton(socialButton), URL(std::move(address))
{
    onPress.Add(this, &WebOpener::OpenURL);
}

void WebOpener::OpenURL() const
{
    if (socialButton == SocialButton::CustomURL)
        engine::OpenLink(URL);
    else
        SocialButtonController::Instance()->OpenSocialsURL(socialButton);
}

} // namespace corvane
