#include "platform/present/x11_shared_window_buffer.hpp"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "x11_window.hpp"

namespace {

constexpr int kSize = 64;
// How long a second client keeps the server to itself when nobody lets it go sooner: far
// longer than drawing the next frame takes, so that pixels handed out too early are drawn
// on while the server is held.
constexpr auto kHold = std::chrono::milliseconds(500);
constexpr std::uint32_t kColour = 0x00FFFFFF;  // the visual's depth: what the server keeps

// Another client holding the X server to itself (XGrabServer): the server reads nothing
// from the game meanwhile. It lets go when told, or after kHold.
class ServerHold {
 public:
  ServerHold() : connection_(xcb_connect(nullptr, nullptr)) {
    xcb_grab_server(connection_);
    // Answered only once the grab holds.
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    holder_ = std::thread([this, told = told_.get_future()] {
      told.wait_for(kHold);
      xcb_ungrab_server(connection_);
      xcb_flush(connection_);
    });
  }
  ~ServerHold() {
    LetGo();
    holder_.join();
    xcb_disconnect(connection_);
  }
  ServerHold(const ServerHold&) = delete;
  ServerHold& operator=(const ServerHold&) = delete;

  bool Held() const { return !xcb_connection_has_error(connection_); }
  void LetGo() {
    if (!toldAlready_) told_.set_value();
    toldAlready_ = true;
  }

 private:
  xcb_connection_t* connection_;
  std::promise<void> told_;
  bool toldAlready_ = false;
  std::thread holder_;
};

// On the X server tests/e2e starts for it, with MIT-SHM.
class SharedWindowBufferTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    onX11 = driver && std::string(driver) == "x11";
    sdl = onX11 && SDL_Init(SDL_INIT_VIDEO) == 0;
  }
  static void TearDownTestSuite() {
    if (sdl) SDL_Quit();
  }

  void SetUp() override {
    if (!onX11) GTEST_SKIP() << "needs an X server";
    ASSERT_TRUE(sdl) << SDL_GetError();
    window = SDL_CreateWindow("shared", 0, 0, kSize, kSize, SDL_WINDOW_BORDERLESS);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    const platform_test::X11Window onX = platform_test::X11WindowOf(window);
    ASSERT_NE(onX.display, nullptr) << SDL_GetError();
    display = onX.display;
    xwindow = onX.window;
    buffer = platform::SharedWindowBuffer::For(window);
    ASSERT_NE(buffer, nullptr) << "the server shares no memory";
  }
  void TearDown() override {
    buffer.reset();
    if (window) SDL_DestroyWindow(window);
  }

  // The first row the server shows otherwise than `expected` everywhere, or -1.
  int FirstRowNotShowing(std::uint32_t expected) {
    XSync(display, False);  // everything the game sent is copied now
    XImage* image = XGetImage(display, xwindow, 0, 0, kSize, kSize, AllPlanes, ZPixmap);
    if (!image) return 0;
    int row = -1;
    for (int y = 0; y < kSize && row < 0; ++y) {
      for (int x = 0; x < kSize; ++x) {
        if ((XGetPixel(image, x, y) & kColour) != (expected & kColour)) row = y;
      }
    }
    XDestroyImage(image);
    return row;
  }

  static inline bool onX11 = false;
  static inline bool sdl = false;
  SDL_Window* window = nullptr;
  Display* display = nullptr;
  Window xwindow = 0;
  std::unique_ptr<platform::SharedWindowBuffer> buffer;
};

TEST_F(SharedWindowBufferTest, TheNextFrameIsDrawnOnlyOnceTheServerCopiedTheLast) {
  SDL_Surface* pixels = buffer->Surface();
  ASSERT_NE(pixels, nullptr);
  const std::uint32_t sent = SDL_MapRGB(pixels->format, 0x20, 0x60, 0xA0);
  const std::uint32_t next = SDL_MapRGB(pixels->format, 0xF0, 0xC0, 0x10);
  SDL_FillRect(pixels, nullptr, sent);
  // Once before, as the game has sent frames before: the first also asks the server about
  // its extension, and waits for that answer.
  buffer->Send(nullptr, 0);
  pixels = buffer->Surface();
  ASSERT_NE(pixels, nullptr);
  {
    ServerHold hold;
    ASSERT_TRUE(hold.Held());
    buffer->Send(nullptr, 0);
    // The next frame, drawn in the lower half as soon as the pixels are handed out.
    pixels = buffer->Surface();
    ASSERT_NE(pixels, nullptr);
    const SDL_Rect lowerHalf{0, kSize / 2, kSize, kSize / 2};
    SDL_FillRect(pixels, &lowerHalf, next);
    hold.LetGo();
  }
  EXPECT_EQ(FirstRowNotShowing(sent), -1) << "the server shows part of the frame not sent";
}

}  // namespace
