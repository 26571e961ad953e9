#pragma once

#include "core/kit/button.h"

namespace corvane {

/// A button that opens a page in the browser.
class WebOpener : public Button {
public:
    enum class SocialButton { CustomURL, Youtube, Reddit, Instagram, Facebook, Twitter, Discord, Website };

    /// The address counts only for a CustomURL, whose visits are not noted.
    WebOpener(const Options& options, SocialButton socialButton, std::string address = {});

    void OpenURL() const;

private:
    SocialButton socialButton;
    std::string URL;
};

} // namespace corvane
