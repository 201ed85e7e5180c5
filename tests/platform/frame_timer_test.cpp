#include <gtest/gtest.h>

#include "platform/input/frame_timer.hpp"
#include "support_app.hpp"

namespace {

using platform_test::TestApp;

// The play window's frame timer on a clock the test moves; the loop is stood in for by
// polling at chosen moments.
class FrameTimerTest : public ::testing::Test {
 protected:
  FrameTimerTest() {
    timer.SetInterval(14);
    timer.OnTimer = [this](int lagCount) {
      ++ticks;
      lastLag = lagCount;
    };
    test.app.SetActive(true);
  }

  void PollAt(std::uint64_t now) {
    test.clock.now = now;
    test.app.ProcessTimers();
  }

  // Polls every millisecond from the clock's time up to `until`, like a loop that wakes at
  // every deadline.
  void RunUntil(std::uint64_t until) {
    for (std::uint64_t now = test.clock.now; now <= until; ++now) PollAt(now);
  }

  void EnableAt(std::uint64_t now) {
    test.clock.now = now;
    timer.SetEnabled(true);
  }

  void DisableAt(std::uint64_t now) {
    test.clock.now = now;
    timer.SetEnabled(false);
  }

  TestApp test;
  platform_test::WideForm* window = platform_test::MakeWindow(test.app);
  platform::FrameTimer timer{*window};
  int ticks = 0;
  int lastLag = 0;
};

TEST_F(FrameTimerTest, TicksOnlyOnceItsIntervalHasPassedSinceTheLastTick) {
  EnableAt(0);
  PollAt(13);
  EXPECT_EQ(ticks, 0);
  PollAt(14);
  EXPECT_EQ(ticks, 1);
  PollAt(27);
  EXPECT_EQ(ticks, 1);
  PollAt(28);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(timer.Deadline(true), 42u);
}

TEST_F(FrameTimerTest, ALateTickReportsTheWholeIntervalsItCovers) {
  EnableAt(0);
  PollAt(45);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(lastLag, 3);
  EXPECT_EQ(timer.Deadline(true), 59u);
}

TEST_F(FrameTimerTest, WakingAMillisecondLateNowAndThenKeepsThePace) {
  // The loop's waits are whole milliseconds: woken for a deadline it may read one past it.
  EnableAt(0);
  for (int wake = 0; timer.FrameRate() == 0; ++wake) {
    PollAt(*timer.Deadline(true) + (wake % 3 == 0 ? 1 : 0));
  }
  EXPECT_EQ(timer.FrameRate(), 71);
  EXPECT_EQ(ticks, 72);
  EXPECT_EQ(timer.Deadline(true), 72u * 14 + 14);
}

TEST_F(FrameTimerTest, DisabledItNeitherTicksNorAsksToBeWoken) {
  PollAt(5000);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(timer.Deadline(true), std::nullopt);
  EXPECT_EQ(test.app.NextDeadline(), std::nullopt);
}

TEST_F(FrameTimerTest, TheRateIsZeroUntilTheFirstFullSecondThenRoundedFramesPerSecond) {
  EnableAt(0);
  RunUntil(994);  // 71 ticks, the last at 994
  EXPECT_EQ(ticks, 71);
  EXPECT_EQ(timer.FrameRate(), 0);
  RunUntil(1008);  // the 72nd tick closes the window: round(72 x 1000 / 1008) = 71
  EXPECT_EQ(timer.FrameRate(), 71);
}

TEST_F(FrameTimerTest, EachRateCountsOnlyTheFramesOfItsOwnWindow) {
  EnableAt(0);
  RunUntil(1008);
  // Slower frames in the second window: every 20 ms from 1008 on.
  timer.SetInterval(20);
  RunUntil(2008);  // 50 ticks, the last at 2008: round(50 x 1000 / 1000) = 50
  EXPECT_EQ(timer.FrameRate(), 50);
}

TEST_F(FrameTimerTest, AStopAndRestartRestartsTheWindowButKeepsTheFramesCountedInIt) {
  EnableAt(0);
  RunUntil(504);  // 36 frames counted, no rate yet
  DisableAt(505);
  PollAt(9000);
  EXPECT_EQ(ticks, 36);
  EnableAt(10000);
  RunUntil(11008);  // 72 more ticks; the window runs from 10000
  // round((36 + 72) x 1000 / 1008) = 107: the frames before the stop are counted too.
  EXPECT_EQ(timer.FrameRate(), 107);
}

TEST_F(FrameTimerTest, TheRateKeepsItsValueAcrossAStop) {
  EnableAt(0);
  RunUntil(1008);
  DisableAt(1010);
  EXPECT_EQ(timer.FrameRate(), 71);
  EnableAt(5000);
  RunUntil(5500);
  EXPECT_EQ(timer.FrameRate(), 71);
}

TEST_F(FrameTimerTest, ActiveOnlyItPausesWithoutTheFocusAndResumesAsFromARestart) {
  EnableAt(0);
  RunUntil(140);
  EXPECT_EQ(ticks, 10);
  test.app.SetActive(false);
  RunUntil(3000);
  EXPECT_EQ(ticks, 10);
  EXPECT_EQ(test.app.NextDeadline(), std::nullopt);
  test.clock.now = 5000;
  test.app.SetActive(true);
  EXPECT_EQ(timer.Deadline(true), 5014u);
  PollAt(5014);
  EXPECT_EQ(ticks, 11);
}

TEST_F(FrameTimerTest, WithoutActiveOnlyItTicksWithoutTheFocus) {
  timer.SetActiveOnly(false);
  test.app.SetActive(false);
  EnableAt(0);
  PollAt(14);
  EXPECT_EQ(ticks, 1);
}

}  // namespace
