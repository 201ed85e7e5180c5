#include "platform/loop/event_wait.hpp"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/start/run_application.hpp"
#include "support/x_server.hpp"
#include "support_app.hpp"

namespace {

bool OnX() {
  return std::string(SDL_GetCurrentVideoDriver()) == "x11";
}

// Long enough that a wait which sleeps past news already taken in returns none.
constexpr int kLongWaitMs = 5000;

// On SDL's video driver without a screen, or on the X server SDL_VIDEODRIVER names (see
// tests/e2e, which runs these under Xvfb with x11); with SDL set up as the program sets it.
class EventWaitTest : public platform_test::DummyVideoTest {
 protected:
  static void SetUpTestSuite() {
    platform::SetUpEnding();
    DummyVideoTest::SetUpTestSuite();
  }

  void SetUp() override {
    window = SDL_CreateWindow("wait", 0, 0, 64, 64, SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    wait.emplace(window);
    SDL_Event event;
    while (wait->Next(event, 0)) {
    }
  }
  void TearDown() override { SDL_DestroyWindow(window); }

  SDL_Window* window = nullptr;
  std::optional<platform::EventWait> wait;
};

TEST_F(EventWaitTest, GivesQueuedEventsAtOnceAndNoneWhenTheTimeRunsOut) {
  SDL_Event event;
  EXPECT_FALSE(wait->Next(event, 10));
  SDL_Event pushed{};
  pushed.type = SDL_USEREVENT;
  ASSERT_EQ(SDL_PushEvent(&pushed), 1);
  ASSERT_TRUE(wait->Next(event, std::nullopt));
  EXPECT_EQ(event.type, SDL_USEREVENT);
  EXPECT_FALSE(platform::EventWait::Queued(event));
}

// Both ways of waiting: without limit, and for a frame due soon.
class EventWaitOnXTest : public EventWaitTest, public testing::WithParamInterface<int> {};

TEST_P(EventWaitOnXTest, NewsAlreadyReadFromTheDisplayIsGivenWithoutSleepingOnIt) {
  VOREZORE_NEEDS_X_SERVER(OnX());
  SDL_ShowWindow(window);
  // Presenting through SDL's framebuffer waits for the server's answer, and reads the
  // window's Expose with it: that is in Xlib's or XCB's queue now, none of it left on the
  // socket.
  ASSERT_NE(SDL_GetWindowSurface(window), nullptr) << SDL_GetError();
  SDL_UpdateWindowSurface(window);
  SDL_Event event;
  while (platform::EventWait::Queued(event)) {
  }
  bool exposed = false;
  const Uint64 giveUp = SDL_GetTicks64() + kLongWaitMs;
  while (!exposed && SDL_GetTicks64() < giveUp) {
    while (!exposed && wait->Next(event, GetParam())) {
      exposed = event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED;
    }
  }
  EXPECT_TRUE(exposed);
}

INSTANTIATE_TEST_SUITE_P(LongAndFrameSoon, EventWaitOnXTest, testing::Values(kLongWaitMs, 14));

TEST_F(EventWaitTest, NewsComingWhileAFrameIsDueIsGivenWhenTheWaitEnds) {
  VOREZORE_NEEDS_X_SERVER(OnX());
  SDL_ShowWindow(window);
  constexpr int kFrameMs = 14;
  constexpr int kMostFrames = 200;  // far more than the server needs to expose a window
  SDL_Event event;
  bool exposed = false;
  for (int frame = 0; frame < kMostFrames && !exposed; ++frame) {
    while (!exposed && wait->Next(event, kFrameMs)) {
      exposed = event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED;
    }
  }
  EXPECT_TRUE(exposed);
}

TEST_F(EventWaitTest, WhatAnotherClientDoesMeanwhileIsGivenAtTheEndOfTheFramesWait) {
  VOREZORE_NEEDS_X_SERVER(OnX());
  SDL_ShowWindow(window);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  ASSERT_TRUE(SDL_GetWindowWMInfo(window, &info)) << SDL_GetError();
  Display* other = XOpenDisplay(nullptr);
  ASSERT_NE(other, nullptr);
  constexpr int kFrameMs = 14;
  constexpr int kMoves = 5;
  SDL_Event event;
  while (wait->Next(event, kFrameMs)) {
  }
  for (int move = 1; move <= kMoves; ++move) {
    // Only the socket holds the news now: nothing in this program has read it yet.
    XMoveWindow(other, info.info.x11.window, 10 * move, 20);
    XSync(other, False);
    bool moved = false;
    while (wait->Next(event, kFrameMs)) {
      moved =
          moved || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MOVED);
    }
    EXPECT_TRUE(moved) << "move " << move;
  }
  XCloseDisplay(other);
}

TEST_F(EventWaitTest, ASignalToEndEndsTheProgramAtOnceWhileFramesRun) {
  VOREZORE_NEEDS_X_SERVER(OnX());
  // SDL would make the signal an SDL_QUIT for the loop to find; the program leaves it to its
  // default, which ends it also while a message box waits.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  constexpr int kFrameMs = 14;
  constexpr int kMostFrames = 100;
  EXPECT_EXIT(
      {
        std::raise(SIGTERM);
        SDL_Event event;
        for (int frame = 0; frame < kMostFrames; ++frame) {
          while (wait->Next(event, kFrameMs)) {
          }
        }
        std::exit(0);
      },
      testing::KilledBySignal(SIGTERM), "");
}

}  // namespace
