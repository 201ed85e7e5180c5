#include "platform/present/window_layout.hpp"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/loop/event_loop.hpp"
#include "platform/present/presenter.hpp"
#include "platform/start/shown_game.hpp"
#include "platform/ui/colors.hpp"
#include "platform/widgets/image.hpp"
#include "support_app.hpp"

namespace {

using platform_test::FormLog;
using Log = std::vector<std::string>;

// A menu-sized window with one picture that takes clicks, and a name-entry-sized one.
class Menu : public platform_test::WideForm {
 public:
  explicit Menu(platform::App& app) : LoggingForm(app) {
    name = "menu";
    Image1.OnClick = [] { FormLog().push_back("new game"); };
  }
  platform::Image Image1{*this, {8, 136, 169, 81}};
};
using NameEntry = platform_test::LoggingForm<334, 179>;

// The OS window on SDL's driver without a screen (a 1024 x 768 display), with the real
// layout, presenter and message loop.
class Layout : public platform_test::DummyVideoTest {
 protected:
  Layout() { FormLog().clear(); }
  ~Layout() override {
    test.app.SetPresenter(nullptr);
    presenter.reset();
    layout.reset();
    if (window) SDL_DestroyWindow(window);
  }

  void Open(std::optional<int> scale, platform::Scaling scaling = platform::Scaling::Auto) {
    window = SDL_CreateWindow("Vorezore", 0, 0, 1, 1, SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    test.app.CreateForm(menu);
    test.app.CreateForm(names);
    layout.emplace(platform::ShownGameOf(test.app), window, scale, scaling);
    presenter.emplace(*layout, false);
    test.app.SetPresenter(
        [this](SDL_Surface* frame, bool whole, const std::vector<SDL_Rect>* changed) {
          presenter->Present(frame, whole, changed);
        });
    loop.emplace(test.app, &*layout);
    menu->Show();
    FormLog().clear();
    Settle();
  }

  void Settle() {
    if (test.app.NeedsPresent()) test.app.PresentNow();
  }

  void ClickAt(int x, int y) {
    SDL_Event event{};
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    event.type = SDL_MOUSEBUTTONDOWN;
    loop->Handle(event);
    event.type = SDL_MOUSEBUTTONUP;
    loop->Handle(event);
  }

  void Key(SDL_Keycode key, Uint16 mod = KMOD_NONE, bool repeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    event.key.repeat = repeat;
    loop->Handle(event);
    Settle();
  }

  // The window manager gives the window a size, and the game hears of it as from SDL.
  void Impose(SDL_Point size) {
    SDL_SetWindowSize(window, size.x, size.y);
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) == 1) {
      if (event.window.windowID == SDL_GetWindowID(window)) loop->Handle(event);
    }
    Settle();
  }

  // The colour of a pixel the window shows.
  std::uint32_t Shown(int x, int y) const {
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    return static_cast<const std::uint32_t*>(shown->pixels)[y * shown->pitch / 4 + x] & 0xFFFFFF;
  }

  // The OS window's place and size: x, y, w, h.
  std::vector<int> Place() const {
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    return {x, y, w, h};
  }

  platform_test::TestApp test;
  Menu* menu = nullptr;
  NameEntry* names = nullptr;
  SDL_Window* window = nullptr;
  std::optional<platform::WindowLayout> layout;
  std::optional<platform::Presenter> presenter;
  std::optional<platform::EventLoop> loop;
};

TEST_F(Layout, TheWindowIsTheFrameAtTheScreensScaleCentredOrAtTheForcedOne) {
  Open(std::nullopt);
  // 688 x 453 at twice would not fit nine tenths of 1024 x 768.
  EXPECT_EQ(Place(), (std::vector<int>{168, 157, 688, 453}));
  // Forced, a smaller window alone is at the same scale.
  layout.reset();
  layout.emplace(platform::ShownGameOf(test.app), window, 1);
  menu->Hide();
  names->Show();
  Settle();
  EXPECT_EQ(Place()[2], 334);
  EXPECT_EQ(Place()[3], 179);
}

// --scale 2 and 10 do not fit 1024 x 768: the game is shown at 1, and the player told once.
TEST_F(Layout, AForcedScaleTheScreenCannotHoldIsBroughtDownAndSaidOnce) {
  Open(std::nullopt);
  for (const int asked : {2, 10}) {
    testing::internal::CaptureStderr();
    layout.reset();
    layout.emplace(platform::ShownGameOf(test.app), window, asked);
    test.app.InvalidateWhole();
    Settle();
    EXPECT_EQ(Place(), (std::vector<int>{168, 157, 688, 453}));
    // Fitted again for another window, it is not said again.
    menu->Hide();
    names->Show();
    Settle();
    EXPECT_EQ(Place()[2], 334);
    names->Hide();
    menu->Show();
    Settle();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Vorezore: --scale " + std::to_string(asked) +
                  " does not fit the screen (1024 x 768); the game is shown at 1x.\n");
  }
}

// On 1024 x 768 the whole multiple (1) fills less than three quarters of the height: full
// screen is sharp, 688 x 453 drawn 1024 x 674, and a click lands on what is drawn under it.
TEST_F(Layout, FullScreenOnALowScreenIsSharpToItsSizeAndClicksLandOnIt) {
  Open(std::nullopt);
  Key(SDLK_F11);
  const SDL_Rect area = layout->View().Area;
  EXPECT_EQ((std::vector<int>{area.x, area.y, area.w, area.h}),
            (std::vector<int>{0, 47, 1024, 674}));
  EXPECT_TRUE(layout->View().Sharp);
  // The picture's frame columns 8 ... 176 are window columns 12 ... 263 (x * 688 / 1024),
  // its rows 136 ... 216 window rows 250 ... 369.
  ClickAt(11, 300);
  ClickAt(264, 300);
  ClickAt(100, 249);
  ClickAt(100, 370);
  EXPECT_TRUE(FormLog().empty());
  ClickAt(12, 250);
  ClickAt(263, 369);
  EXPECT_EQ(FormLog(), (Log{"new game", "new game"}));
}

TEST_F(Layout, F11AndAltEnterSwitchFullScreenAndBackToTheWindowsSizeAndPlace) {
  Open(std::nullopt, platform::Scaling::Whole);
  SDL_SetWindowPosition(window, 10, 20);
  for (const Uint16 mod : {KMOD_NONE, KMOD_LALT}) {
    const SDL_Keycode key = mod == KMOD_NONE ? SDLK_F11 : SDLK_RETURN;
    Key(key, mod);
    EXPECT_TRUE(layout->FullScreen());
    EXPECT_EQ(Place(), (std::vector<int>{0, 0, 1024, 768}));
    // The game sits centred on black, and clicks land on it there.
    const SDL_Rect area = layout->View().Area;
    EXPECT_EQ((std::vector<int>{area.x, area.y, area.w, area.h}),
              (std::vector<int>{168, 157, 688, 453}));
    ClickAt(168 + 8, 157 + 136);
    EXPECT_EQ(FormLog(), (Log{"new game"}));
    FormLog().clear();
    // Held down, the key switches once.
    Key(key, mod, true);
    EXPECT_TRUE(layout->FullScreen());
    Key(key, mod);
    EXPECT_FALSE(layout->FullScreen());
    EXPECT_EQ(Place(), (std::vector<int>{10, 20, 688, 453}));
  }
  // The switch is not a key of the game; Enter without Alt is.
  Key(SDLK_RETURN);
  EXPECT_EQ(FormLog(), (Log{"menu.Key13"}));
}

TEST_F(Layout, LeavingFullScreenOnAnotherWindowCentresTheWindowForItsSize) {
  Open(std::nullopt, platform::Scaling::Whole);
  SDL_SetWindowPosition(window, 10, 20);
  Key(SDLK_F11);
  menu->Hide();
  names->Show();
  Settle();
  const SDL_Rect area = layout->View().Area;
  EXPECT_EQ((std::vector<int>{area.x, area.y, area.w, area.h}),
            (std::vector<int>{345, 294, 334, 179}));
  Key(SDLK_F11);
  EXPECT_EQ(Place(), (std::vector<int>{345, 294, 334, 179}));
}

std::vector<int> Corners(const SDL_Rect& area) {
  return {area.x, area.y, area.w, area.h};
}

// The window manager may give the window a size the game did not ask for: the frame is
// fitted into it again, whole and centred on black at the scale that fits (as full screen
// chooses it), and clicks land on what is drawn; at the size the game asked for it fills
// the window again.
TEST_F(Layout, ASizeTheWindowManagerImposesShowsTheWholeFrameCentredOnBlack) {
  Open(2);
  struct Case {
    SDL_Point size;
    SDL_Rect area;
  };
  // The frame, 688 x 453, is 1376 x 906 at twice.
  const Case cases[] = {
      {{1000, 600}, {156, 73, 688, 453}},    // too small for twice: once, three quarters high
      {{1000, 700}, {0, 21, 1000, 658}},     // once would fill less: sharp to its width
      {{2000, 1000}, {312, 47, 1376, 906}},  // twice still fits
      {{600, 400}, {0, 2, 600, 395}},        // smaller than the frame: shrunk to its width
      {{1376, 906}, {0, 0, 1376, 906}},      // the size the game asked for
  };
  const std::uint32_t black = 0;
  const std::uint32_t face = platform::kButtonFace.Argb() & 0xFFFFFF;
  for (const Case& imposed : cases) {
    Impose(imposed.size);
    const SDL_Rect area = layout->View().Area;
    EXPECT_EQ(Corners(area), Corners(imposed.area)) << imposed.size.x << " x " << imposed.size.y;
    EXPECT_EQ(Shown(area.x, area.y), face);
    EXPECT_EQ(Shown(area.x + area.w - 1, area.y + area.h - 1), face);
    if (area.y > 0) {
      EXPECT_EQ(Shown(area.x, area.y - 1), black);
      EXPECT_EQ(Shown(area.x, area.y + area.h), black);
    }
    if (area.x > 0) {
      EXPECT_EQ(Shown(area.x - 1, area.y), black);
      EXPECT_EQ(Shown(area.x + area.w, area.y), black);
    }
    // The first window pixel that shows the picture's top-left pixel takes the click; the
    // one left of it does not (scaled sharp, the pixel before may show part of it too).
    const SDL_Rect picture = layout->View().ToWindow({8, 136, 169, 81});
    SDL_Point first{picture.x, picture.y};
    while (layout->ToFrame(first).x < 8) ++first.x;
    while (layout->ToFrame(first).y < 136) ++first.y;
    ClickAt(first.x - 1, first.y);
    ClickAt(first.x, first.y);
    EXPECT_EQ(FormLog(), (Log{"new game"})) << imposed.size.x << " x " << imposed.size.y;
    FormLog().clear();
  }
}

// The screen may have lost what the window showed: a frame after the window is exposed
// or moved is sent whole, while one with nothing changed sends nothing.
TEST_F(Layout, AfterAnExposeOrAMoveTheWholeFrameIsSentAgain) {
  Open(std::nullopt);
  Key(SDLK_F11);  // sharp, drawn by the presenter
  SDL_Surface* shown = SDL_GetWindowSurface(window);
  const auto corner = [shown] { return static_cast<std::uint32_t*>(shown->pixels)[0] & 0xFFFFFF; };
  const std::uint32_t drawn = corner();
  for (const Uint8 happened : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_MOVED}) {
    SDL_FillRect(shown, nullptr, 0x00FF00FF);
    test.app.Invalidate();
    Settle();
    ASSERT_EQ(corner(), 0xFF00FFu) << "nothing changed, so nothing was drawn";
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = happened;
    loop->Handle(event);
    Settle();
    EXPECT_EQ(corner(), drawn);
  }
}

}  // namespace
