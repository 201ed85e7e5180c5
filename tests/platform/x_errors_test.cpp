#include "platform/start/display_errors.hpp"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "support/x_server.hpp"
#include "x11_window.hpp"

namespace {

// (error, request) of each error that reached the handler in place before the game's.
using HandedOn = std::vector<std::pair<int, int>>;

HandedOn& Received() {
  static HandedOn received;
  return received;
}

int Receive(Display*, XErrorEvent* error) {
  Received().emplace_back(error->error_code, error->request_code);
  return 0;
}

// On the X server tests/e2e starts for it, with the handlers in the program's order: one
// before the game's, then the game's, then SDL's on top of both.
class XErrorsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driver || std::string(driver) != "x11") return;
    XSetErrorHandler(Receive);
    platform::DropPostsToVanishedWindows();
    sdl = SDL_Init(SDL_INIT_VIDEO) == 0;
  }
  static void TearDownTestSuite() {
    if (sdl) SDL_Quit();
  }

  void SetUp() override {
    VOREZORE_NEEDS_X_SERVER(sdl);
    window = SDL_CreateWindow("errors", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    const platform_test::X11Window onX = platform_test::X11WindowOf(window);
    ASSERT_NE(onX.display, nullptr) << SDL_GetError();
    display = onX.display;
    xwindow = onX.window;
    Received().clear();
  }
  void TearDown() override {
    if (window) SDL_DestroyWindow(window);
  }

  // What reached the handler before the game's while the server answered `request`.
  template <typename Request>
  HandedOn Errors(Request request) {
    XSync(display, False);
    Received().clear();
    request();
    XSync(display, False);
    return Received();
  }

  void DestroyWindow() { SDL_DestroyWindow(std::exchange(window, nullptr)); }

  void Post(Window to, long mask) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = to;
    event.xclient.format = 8;
    XSendEvent(display, to, False, mask, &event);
  }

  static inline bool sdl = false;
  SDL_Window* window = nullptr;
  Display* display = nullptr;
  Window xwindow = 0;
};

TEST_F(XErrorsTest, APostToAWindowThatIsGoneIsDropped) {
  DestroyWindow();
  EXPECT_EQ(Errors([&] { Post(xwindow, NoEventMask); }), HandedOn{});
}

TEST_F(XErrorsTest, EveryOtherErrorGoesOnToTheHandlerBefore) {
  constexpr long kNoSuchMask = 1L << 30;  // beyond every event mask X defines
  EXPECT_EQ(Errors([&] { Post(xwindow, kNoSuchMask); }), (HandedOn{{BadValue, X_SendEvent}}));
  DestroyWindow();
  EXPECT_EQ(Errors([&] { XMapWindow(display, xwindow); }), (HandedOn{{BadWindow, X_MapWindow}}));
}

}  // namespace
