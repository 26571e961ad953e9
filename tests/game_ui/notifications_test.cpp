/*
 * Posts notifications to a stack and follows their slots, opacity and lifetime as frames run. The
 * time scale is set to 0 to stand for a pause, and game time then stops while frames go on.
 */
#include "game_ui/notifications/notification.h"
#include "game_ui/notifications/notification_manager.h"
#include "support/stage_test.h"

namespace corvane::test {

class NotificationStack : public StageTest {
protected:
    // The newest sits at the front, so slot 0 is the latest and slots rise with age. The returned
    // Ref turns false once its notification is destroyed.
    Ref<Notification> Post()
    {
        stack.CreateNotification("News");
        return stack.notifications.front();
    }

    // Takes the height from the front notification, so the stack must not be empty.
    float SlotY(int slot) const { return stack.CalculateYPos(slot, stack.notifications.front()->Height); }

    NotificationManager& stack = Scene().Add<NotificationManager>();
};

TEST_F(NotificationStack, TheSixthPushesTheOldestOut)
{
    const Ref<Notification> oldest = Post();
    // Five more make six, one above the limit of five.
    for (int i = 0; i < 5; ++i)
        Post();
    RunFor(1);
    EXPECT_FALSE(oldest);
    ASSERT_EQ(stack.notifications.size(), 5);
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(stack.notifications[slot]->position.y, SlotY(slot));
}

TEST_F(NotificationStack, OneSentFurtherDownWhileItSlidesGoesOnDownToItsNewSlot)
{
    const Ref<Notification> oldest = Post();
    Post();
    // Four frames leave the oldest still sliding to slot 1 when the next post sends it on to slot
    // 2. It must not jump back on the way.
    RunFrames(4);
    Post();
    float lowest = oldest->position.y;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        EXPECT_GE(oldest->position.y, lowest) << "frame " << frame;
        lowest = oldest->position.y;
    }
    EXPECT_EQ(oldest->position.y, SlotY(2));
}

TEST_F(NotificationStack, TheyLastFiveSecondsOfGameTime)
{
    const Ref<Notification> news = Post();
    RunFor(4);
    Time::SetScale(0);
    // These ten seconds don't count: 4 before and 2 after make 6 seconds of game time, past the
    // limit of 5.
    RunFor(10);
    ASSERT_TRUE(news);
    EXPECT_EQ(news->opacity, 1);

    Time::SetScale(1);
    RunFor(2);
    EXPECT_FALSE(news);
    EXPECT_TRUE(stack.notifications.empty());
}

TEST_F(NotificationStack, APauseHoldsEvenOnePostedDuringIt)
{
    const Ref<Notification> older = Post();
    RunFor(1);
    Time::SetScale(0);
    const Ref<Notification> news = Post();
    RunFor(10);
    EXPECT_EQ(news->opacity, 0);
    EXPECT_EQ(older->position.y, SlotY(0)) << "it moves down a slot only when time runs";

    Time::SetScale(1);
    RunFor(1);
    EXPECT_EQ(news->opacity, 1);
    EXPECT_EQ(older->position.y, SlotY(1));
    // With the second above, the newer one has now had 6 seconds of running time.
    RunFor(5);
    EXPECT_FALSE(news);
}

} // namespace corvane::test
