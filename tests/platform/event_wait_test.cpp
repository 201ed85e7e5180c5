#include "platform/event_wait.hpp"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <optional>
#include <string>

#include "support_app.hpp"

namespace {

// Long enough that a wait which sleeps past news already taken in returns none.
constexpr int kLongWaitMs = 5000;

// On SDL's video driver without a screen, or on the X server SDL_VIDEODRIVER names (see
// tests/e2e, which runs these under Xvfb with x11).
class EventWaitTest : public platform_test::DummyVideoTest {
 protected:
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

TEST_F(EventWaitTest, NewsAlreadyReadFromTheDisplayIsGivenWithoutSleepingOnIt) {
  if (std::string(SDL_GetCurrentVideoDriver()) != "x11") GTEST_SKIP() << "needs an X server";
  SDL_ShowWindow(window);
  // Presenting through SDL's framebuffer waits for the server's answer, and reads the
  // window's Expose with it: that is in Xlib's queue now, none of it left on the socket.
  ASSERT_NE(SDL_GetWindowSurface(window), nullptr) << SDL_GetError();
  SDL_UpdateWindowSurface(window);
  SDL_Event event;
  while (platform::EventWait::Queued(event)) {
  }
  bool exposed = false;
  while (!exposed && wait->Next(event, kLongWaitMs)) {
    exposed = event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED;
  }
  EXPECT_TRUE(exposed);
}

TEST_F(EventWaitTest, NewsComingWhileAFrameIsDueIsGivenWhenTheWaitEnds) {
  if (std::string(SDL_GetCurrentVideoDriver()) != "x11") GTEST_SKIP() << "needs an X server";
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

}  // namespace
