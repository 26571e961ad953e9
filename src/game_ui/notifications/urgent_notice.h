#pragma once

#include "game_ui/parts/widgets.h"

namespace corvane {

/// News that cannot wait while the game stands still and every notification is held where it is, such as a save
/// that failed as the run ended. It shows at once above the bottom bar and goes as soon as time runs again, when the
/// notification that was held says the same.
class UrgentNotice : public Widget {
public:
    UrgentNotice();

    /// Only in a pause: while time runs, the notification is enough.
    void Show(const std::string& text);

private:
    void OnUpdate() override;

    Label* textLabel = nullptr;
};

} // namespace corvane
