/*
 * Tests LoopLink, which carries wake-ups and notices from other threads into SDL's event queue as
 * events of the two types it names. The fixture starts and stops SDL's event subsystem around each
 * test. Its helper pulls only those two types. One test posts a notice from a second thread and
 * takes its payload; the other shows that nothing arrives after close.
 */
#include "platform/loop_link.h"

#include <memory>
#include <optional>
#include <thread>

#include <SDL.h>

#include <gtest/gtest.h>

namespace tessarel {
namespace {

class LoopLinkTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    void TearDown() override { SDL_Quit(); }

    // The next event of our own kinds, waiting at most a second.
    static std::optional<SDL_Event> next(const LoopLink& link) {
        SDL_Event event;
        for (int i = 0; i < 100; ++i) {
            SDL_PumpEvents();
            // The type range from wake_event() to notice_event() takes only the link's events, so
            // other SDL events don't end the wait; 100 tries of 10 ms give the one-second limit.
            if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, link.wake_event(), link.notice_event()) == 1) return event;
            SDL_Delay(10);
        }
        return std::nullopt;
    }
};

TEST_F(LoopLinkTest, NoticeFromAnotherThreadArrivesWhole) {
    LoopLink link;
    EXPECT_TRUE(link.on_interface_thread());
    bool other_thread = true;
    std::thread([&] {
        other_thread = !link.on_interface_thread();
        link.post_notice("Could Not Save", "Disk full\nline two");
    }).join();
    EXPECT_TRUE(other_thread);
    const std::optional<SDL_Event> event = next(link);
    ASSERT_TRUE(event.has_value());
    ASSERT_EQ(event->type, link.notice_event());
    // data1 points to a heap Notice that the receiver owns; the unique_ptr frees it when the test
    // ends.
    std::unique_ptr<LoopLink::Notice> notice(static_cast<LoopLink::Notice*>(event->user.data1));
    EXPECT_EQ(notice->title, "Could Not Save");
    EXPECT_EQ(notice->text, "Disk full\nline two");
}

TEST_F(LoopLinkTest, WakeArrivesUntilTheDoorCloses) {
    LoopLink link;
    std::thread([&] { link.wake(); }).join();
    const std::optional<SDL_Event> woken = next(link);
    ASSERT_TRUE(woken.has_value());
    EXPECT_EQ(woken->type, link.wake_event());

    link.close();
    // After close, neither call may queue an event, so next waits its full second and finds
    // nothing.
    link.wake();
    link.post_notice("late", "ignored");
    EXPECT_FALSE(next(link).has_value());
}

}  // namespace
}  // namespace tessarel
