/*
 * Drives a MessageTimer on a test window with a fake clock. The fixture starts the clock at 0 and
 * records the time of each tick. PollAt moves the clock, then lets the app fire any timer that is
 * due. NextDeadline tells when the next tick is due, or nullopt when none is.
 */
#include <gtest/gtest.h>

#include "platform/input/message_timer.hpp"
#include "support_app.hpp"

namespace {

using platform_test::TestApp;

class MessageTimerTest : public ::testing::Test {
 protected:
  MessageTimerTest() {
    test.clock.now = 0;
    window = platform_test::MakeWindow(test.app);
    timer = std::make_unique<platform::MessageTimer>(*window);
    timer->OnTimer = [this] { ticks.push_back(test.clock.now); };
  }

  void PollAt(std::uint64_t now) {
    test.clock.now = now;
    test.app.ProcessTimers();
  }

  TestApp test;
  platform_test::WideForm* window = nullptr;
  std::unique_ptr<platform::MessageTimer> timer;
  std::vector<std::uint64_t> ticks;
};

TEST_F(MessageTimerTest, RunsFromItsCreationEverySecondWithOrWithoutTheFocus) {
  EXPECT_FALSE(test.app.Active());
  EXPECT_EQ(test.app.NextDeadline(), 1000u);
  PollAt(999);
  PollAt(1000);
  test.app.SetActive(true);
  PollAt(2000);
  EXPECT_EQ(ticks, (std::vector<std::uint64_t>{1000, 2000}));
}

// A SetInterval inside OnTimer restarts the period from that tick: 1003 + 10002 = 11005, so
// polling at 11004 fires nothing.
TEST_F(MessageTimerTest, AnIntervalSetInItsOwnTickCountsFromThatTick) {
  timer->SetInterval(1003);  // as the play window's create handler does
  timer->OnTimer = [this] {
    ticks.push_back(test.clock.now);
    timer->SetInterval(10002);
  };
  PollAt(1003);
  EXPECT_EQ(test.app.NextDeadline(), 11005u);
  PollAt(11004);
  PollAt(11005);
  EXPECT_EQ(ticks, (std::vector<std::uint64_t>{1003, 11005}));
}

// After a late tick at 3500 the next one is due at 4500, not 4000, so missed periods are dropped
// rather than fired in a burst.
TEST_F(MessageTimerTest, ALateTickIsNotMadeUpFor) {
  PollAt(3500);
  PollAt(4000);
  PollAt(4500);
  EXPECT_EQ(ticks, (std::vector<std::uint64_t>{3500, 4500}));
}

TEST_F(MessageTimerTest, DisabledOrWithAZeroIntervalItNeverFires) {
  timer->SetEnabled(false);
  PollAt(5000);
  timer->SetEnabled(true);  // a new period from 5000
  timer->SetInterval(0);
  PollAt(10000);
  EXPECT_TRUE(ticks.empty());
  EXPECT_EQ(test.app.NextDeadline(), std::nullopt);
}

}  // namespace
