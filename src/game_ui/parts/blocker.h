#pragma once

#include "game_ui/parts/widgets.h"

namespace corvane {

/// A shade that keeps touches from what it lies over, with a padlock and the reason.
class Blocker : public Image {
public:
    explicit Blocker(const engine::Placement& noticePlace,
                     const engine::TextStyle& reasonStyle = Theme::Blockers::TEXT);

    void SetReason(std::string reason) { reasonLabel->SetText(std::move(reason)); }

private:
    Label* reasonLabel = nullptr;
};

} // namespace corvane
