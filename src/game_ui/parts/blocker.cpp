/*
 * Covers its whole area with a shade and puts a notice with the lock and the reason on it.
 */
#include "game_ui/parts/blocker.h"

#include "game_ui/parts/panel.h"

namespace corvane {

Blocker::Blocker(const engine::Placement& noticePlace, const engine::TextStyle& reasonStyle)
    : Image(Sprite::Named("ui/card"))
{
    using namespace Theme::Blockers;
    colour = SHADE;
    // The shade itself takes the touches, so what lies under it gets none even beside the notice.
    takesTouches = true;
    Stack& notice = Put<Panel>("", noticePlace, NOTICE).Contents();
    AppendIcon(notice, Sprite::Named("icons/lock"), LOCK_SIZE);
    reasonLabel = &AppendParagraph(notice, "reasonLabel", Theme::GROW, "", reasonStyle);
}

} // namespace corvane
