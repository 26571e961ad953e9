/*
 * Shows a text only while the time scale is zero, and looks at the scale on each update to hide
 * itself again.
 */
#include "game_ui/notifications/urgent_notice.h"

#include "game_ui/parts/panel.h"
#include "game_ui/theme/bars_theme.h"

namespace corvane {

using namespace Theme::Notices;

UrgentNotice::UrgentNotice()
{
    placement = URGENT_PLACE;
    Stack& row = Add<Stack>(Stack::Direction::Row, 0.0f, Align::Centre);
    textLabel = &row.Append<Panel>("", PILL, URGENT_LOOK).Contents().Append<Label>("urgentText", {}, "", TEXT);
    SetActive(false);
}

void UrgentNotice::Show(const std::string& text)
{
    if (Time::Scale() > 0)
        return;
    // A second text in the same pause replaces the first, as there is only one label.
    textLabel->SetText(text);
    SetActive(true);
}

void UrgentNotice::OnUpdate()
{
    if (Time::Scale() > 0)
        SetActive(false);
}

} // namespace corvane
