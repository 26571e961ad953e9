#pragma once

#include "core/kit/theme.h"
#include "core/singleton.h"
#include "engine/ui/widget.h"
#include "game_ui/theme/bars_theme.h"

#include <string>
#include <vector>

namespace corvane {

class Notification;

/// Stacks the notifications under the top bar, the newest on top. They take no touches.
class NotificationManager : public Singleton<NotificationManager, engine::Widget> {
public:
    void CreateNotification(const std::string& text, Colour colour = Theme::CREAM);
    /// Pushes the others down a slot, and the oldest out if there are too many.
    void AddNotification(Notification& newNotification);
    /// The rest stay where they are until the next one arrives.
    void RemoveNotification(const Notification& notificationToRemove);
    /// How far below the top of the screen a slot lies.
    float CalculateYPos(int orderPosition, float spacing) const;

    int maxNotificationsShown = 5;
    /// From the top of the stack to its first slot.
    float topSpacing = Theme::Notices::TOP_SPACING;
    /// Seconds of game time.
    float notificationDuration = 5;
    /// The newest first.
    std::vector<Ref<Notification>> notifications;
};

} // namespace corvane
