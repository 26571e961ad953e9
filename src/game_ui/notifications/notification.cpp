/*
 * Runs a notification through its life. Initialise starts the timer and the fade in, and the fade
 * out begins when the timer ends or when the manager pushes the notification out of the stack. The
 * end of that fade takes it off the manager's list and destroys it.
 */
#include "game_ui/notifications/notification.h"

#include "core/util/animation.h"
#include "game_ui/notifications/notification_manager.h"
#include "game_ui/parts/panel.h"
#include "game_ui/theme/bars_theme.h"

namespace corvane {

namespace {

const Curve FADE_IN = Curve::EaseOut(0, 0, 0.3f, 1);
const Curve MOVE = Curve::EaseOut(0, 0, 0.25f, 1);
const Curve FADE_OUT = Curve::EaseInOut(0, 1, 0.6f, 0);

} // namespace

Notification::Notification(std::string text, Colour colour) : Height(Theme::Notices::HEIGHT)
{
    using namespace Theme::Notices;
    placement = PLACE;
    Stack& row = Add<Stack>(Stack::Direction::Row, 0.0f, Align::Centre);
    row.Append<Panel>("", PILL, LOOK).Contents().Append<Label>("text", {}, std::move(text), TEXT.WithColour(colour));
}

void Notification::Initialise(float duration)
{
    After(duration, [this] { FadeOut(); });
    FadeIn();
}

void Notification::FadeIn()
{
    fading = StartRoutine(Animation::OpacityFade(this, FADE_IN));
}

void Notification::FadeOut()
{
    // A notification pushed out early still has its timer pending, and that second call must not
    // start the fade again.
    if (std::exchange(fadingOut, true))
        return;
    // Both fades drive the same opacity, so one still coming in would work against this one.
    fading.Stop();
    fading = StartRoutine(Animation::OpacityFade(this, FADE_OUT, {.executeOnFinish = [this] { KillNotification(); }}));
}

void Notification::LerpToYPos(float targetYPos)
{
    // A slide that is under way runs on beneath this one, which starts later and so has the last word every frame.
    StartRoutine(Animation::Animate(this, position, {position.x, targetYPos}, {.animationCurve = MOVE}));
}

void Notification::KillNotification()
{
    // It leaves the list before it is destroyed, so that no later arrival slides a dead widget. If
    // it was pushed out, it is off the list already and nothing is erased.
    NotificationManager::Instance()->RemoveNotification(*this);
    Destroy();
}

} // namespace corvane
