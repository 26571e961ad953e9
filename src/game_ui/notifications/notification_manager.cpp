/*
 * Keeps the listed notifications in the order of their slots, so that an index in the list is also
 * a place on the screen. Each arrival enters at the front and sends the others to the place of
 * their new index.
 */
#include "game_ui/notifications/notification_manager.h"

#include "game_ui/notifications/notification.h"
#include "game_ui/theme/bars_theme.h"

namespace corvane {

void NotificationManager::CreateNotification(const std::string& text, Colour colour)
{
    Notification& notification = AddNamed<Notification>("notification", text, colour);
    notification.Initialise(notificationDuration);
    AddNotification(notification);
}

void NotificationManager::AddNotification(Notification& newNotification)
{
    notifications.emplace(notifications.begin(), &newNotification);
    // The new one is put straight into slot 0, and only the older ones slide.
    newNotification.SetYPos(CalculateYPos(0, newNotification.Height));
    for (int slot = 1; slot < std::ssize(notifications); ++slot)
        notifications[slot]->LerpToYPos(CalculateYPos(slot, newNotification.Height));

    // With a limit of 5, a sixth arrival fades out the one at index 5. It leaves the list at once
    // but stays on the screen, still sliding, until its fade ends.
    if (std::ssize(notifications) > maxNotificationsShown) {
        notifications.back()->FadeOut();
        notifications.pop_back();
    }
}

void NotificationManager::RemoveNotification(const Notification& notificationToRemove)
{
    std::erase_if(notifications, [&](const Notification* listed) { return listed == &notificationToRemove; });
}

float NotificationManager::CalculateYPos(int orderPosition, float spacing) const
{
    return topSpacing + static_cast<float>(orderPosition) * spacing;
}

} // namespace corvane
