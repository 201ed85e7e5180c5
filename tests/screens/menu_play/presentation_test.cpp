#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/present/presenter.hpp"
#include "platform/present/rendering.hpp"
#include "platform/present/scale.hpp"
#include "platform/present/scaled_blit.hpp"
#include "platform/present/window_layout.hpp"
#include "platform/start/shown_game.hpp"
#include "platform/ui/key_codes.hpp"
#include "screens/DXDrUnit2.hpp"
#include "screens/Unit6.hpp"
#include "screens/gover.hpp"
#include "screens/start.hpp"
#include "screens/support/play_folder.hpp"
#include "screens/support/program.hpp"
#include "screens/support/shown_on_x11.hpp"

namespace screens_test {
namespace {

using screens::Form1;
using screens::Form2;
using screens::Form3;
using screens::Form6;

constexpr int kFrameMs = 14;
constexpr int kFrames = 700;
constexpr std::uint32_t kColour = 0x00FFFFFF;  // the window's surface may keep the alpha

std::uint32_t PixelAt(const SDL_Surface* surface, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
  return reinterpret_cast<const std::uint32_t*>(row)[x] & kColour;
}

bool OnX11() {
  return std::string(SDL_GetCurrentVideoDriver()) == "x11";
}

// A seeded game played through the program on SDL's video driver without a screen, shown
// through the real presenter at the scale given (1 or 2), a stretch of it in full screen.
// After every present the OS window's surface must be what a whole presentation of that
// frame gives: every changed region sent, and nothing stale left anywhere. With
// SDL_VIDEODRIVER=x11 (run so under Xvfb, see tests/e2e) the same holds for what the X
// server shows, read back from it. With VOREZORE_RENDERER=gpu as well, the frames go
// through the accelerated renderer (on Mesa's software OpenGL under Xvfb), and what it
// drew is read back before each frame is shown.
class Presentation : public testing::TestWithParam<int> {
 protected:
  static void SetUpTestSuite() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");  // the environment's choice comes first
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  static void TearDownTestSuite() { SDL_Quit(); }

  void SetUp() override {
    screens::PlaySeed = 42;
    folder.CopyPictures();
    window = SDL_CreateWindow("Vorezore", 0, 0, 1, 1, SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    // Mapped before the first frame: the server drops what is sent to an unmapped window,
    // and the whole frame the loop sends after the Expose is no part of this test.
    if (OnX11()) SDL_ShowWindow(window);
    layout.emplace(platform::ShownGameOf(program.app), window, GetParam());
    presenter.emplace(*layout, gpu);
    presenter->SetBeforeShowing([this] { ReadRenderer(); });
    program.app.SetCanvasSource(
        [this](SDL_Point size, bool& fresh) { return presenter->Canvas(size, fresh); });
    program.app.SetPresenter(
        [this](SDL_Surface* frame, bool whole, const std::vector<SDL_Rect>* changed) {
          presenter->Present(frame, whole, changed);
          ExpectWholePresentation(WholeComposition(frame));
        });
    program.Start();
    Settle();
    if (gpu) ExpectRendererThatNeverWaits();
  }

  void TearDown() override {
    screens::PlaySeed.reset();
    program.app.SetPresenter(nullptr);
    program.app.SetCanvasSource(nullptr);
    presenter.reset();
    layout.reset();
    SDL_DestroyWindow(window);
  }

  // What the message loop does once the events and timers of a turn are handled.
  void Settle() {
    if (program.app.NeedsPresent()) program.app.PresentNow();
  }

  void Frame() {
    program.Run(kFrameMs);
    Settle();
  }

  void ToggleFullScreen() {
    layout->ToggleFullScreen();
    program.app.InvalidateWhole();
    Settle();
  }

  void ExpectRendererThatNeverWaits() {
    SDL_Renderer* renderer = SDL_GetRenderer(window);
    ASSERT_TRUE(presenter->Accelerated() && renderer) << SDL_GetError();
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(renderer, &info), 0) << SDL_GetError();
    EXPECT_EQ(info.flags & SDL_RENDERER_PRESENTVSYNC, 0u) << info.name << " waits for vsync";
  }

  void ReadRenderer() {
    SDL_Renderer* renderer = SDL_GetRenderer(window);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    rendered = assets::CreateSurface(width, height);
    if (SDL_RenderReadPixels(renderer, nullptr, rendered->format->format, rendered->pixels,
                             rendered->pitch) != 0) {
      rendered.reset();
    }
  }

  // Every window composed afresh: the frame handed on, which may have been composed only
  // where something was drawn, must be the same.
  const SDL_Surface* WholeComposition(const SDL_Surface* frame) {
    if (!whole || whole->w != frame->w || whole->h != frame->h) {
      whole = assets::CreateSurface(frame->w, frame->h);
    }
    program.app.ComposeInto(whole.get(), nullptr);
    for (int y = 0; y < frame->h && !mismatched; ++y) {
      for (int x = 0; x < frame->w; ++x) {
        if (PixelAt(frame, x, y) == PixelAt(whole.get(), x, y)) continue;
        mismatched = true;
        ADD_FAILURE() << "present " << presents << ": frame pixel (" << x << ", " << y << ") is "
                      << std::hex << PixelAt(frame, x, y) << " where composing "
                      << "every window gives " << PixelAt(whole.get(), x, y);
        break;
      }
    }
    return whole.get();
  }

  // Windowed, the frame fills the window at the test's scale, as far as the screen holds
  // it; in full screen it sits centred on the screen at the full-screen scale for the
  // largest window: each frame pixel a whole block, or where that scale is sharp, what
  // drawing the whole frame sharp gives.
  void ExpectWholePresentation(const SDL_Surface* frame) {
    ++presents;
    if (mismatched) return;  // one report is enough
    assets::SurfacePtr read = gpu ? std::move(rendered) : OnX11() ? ShownOnX11(window) : nullptr;
    const SDL_Surface* shown = gpu || OnX11() ? read.get() : SDL_GetWindowSurface(window);
    ASSERT_NE(shown, nullptr) << SDL_GetError();
    constexpr SDL_Point kLargest{688, 453};
    SDL_Rect screen{};
    SDL_GetDisplayBounds(0, &screen);
    const SDL_Point screenSize{screen.w, screen.h};
    const SDL_Point frameSize{frame->w, frame->h};
    platform::Scale scale = platform::ForcedScale(kLargest, screenSize, GetParam());
    SDL_Point size = scale.Apply(frameSize);
    if (layout->FullScreen()) {
      scale = platform::FullScreenScale(kLargest, screenSize);
      size = screenSize;
    }
    ASSERT_EQ(shown->w, size.x);
    ASSERT_EQ(shown->h, size.y);
    const platform::Viewport view = platform::CentredViewport(frameSize, scale, size);
    assets::SurfacePtr sharp;
    if (view.Sharp) {
      sharp = assets::CreateSurface(size.x, size.y);
      SDL_FillRect(sharp.get(), nullptr, 0);
      platform::DrawScaled(frame, view, sharp.get(), view.Area);
    }
    const int n = scale.Numerator;
    for (int y = 0; y < size.y && !mismatched; ++y) {
      for (int x = 0; x < size.x; ++x) {
        const int fx = x - view.Area.x;
        const int fy = y - view.Area.y;
        const bool inside = fx >= 0 && fy >= 0 && fx < view.Area.w && fy < view.Area.h;
        const std::uint32_t expected = sharp    ? PixelAt(sharp.get(), x, y)
                                       : inside ? PixelAt(frame, fx / n, fy / n)
                                                : 0;
        if (PixelAt(shown, x, y) == expected) continue;
        mismatched = true;
        ADD_FAILURE() << "present " << presents << ": window pixel (" << x << ", " << y
                      << ") shows " << std::hex << PixelAt(shown, x, y) << " where a whole "
                      << "presentation shows " << expected;
        break;
      }
    }
  }

  const bool gpu = platform::RequestedRendering() == platform::Rendering::Gpu;
  PlayFolder folder;
  Program program;
  SDL_Window* window = nullptr;
  std::optional<platform::WindowLayout> layout;
  std::optional<platform::Presenter> presenter;
  assets::SurfacePtr whole;
  assets::SurfacePtr rendered;  // what the renderer drew, before it was shown
  int presents = 0;
  bool mismatched = false;
};

TEST_P(Presentation, EveryFrameOfASeededGameShowsWhatAWholePresentationShows) {
  program.Click(Form3->Label1);  // New Game
  Settle();
  program.Click(Form3->Label4);  // Easy
  Settle();
  ASSERT_TRUE(Form1->Visible());
  for (int frame = 0; frame < kFrames && !Form2->Visible(); ++frame) {
    // Space now and then cures an infection, so that the game goes on.
    if (frame % 9 == 0) program.Press(platform::kVkSpace);
    if (frame == kFrames / 3 || frame == kFrames / 2) ToggleFullScreen();
    Frame();
  }
  // The energy runs out: the game over opens, translucent over the field.
  Form1->ProgressBar1.SetPosition(0);
  Frame();
  ASSERT_TRUE(Form2->Visible());
  program.Press(platform::kVkEscape);
  Settle();
  // The name entry (a window of its own size) or the menu.
  program.Type("Ann");
  Settle();
  EXPECT_TRUE(Form6->Visible() || Form3->Visible());
  EXPECT_GT(presents, kFrames / 2);
  EXPECT_FALSE(mismatched);
  RecordProperty("presents", presents);
}

INSTANTIATE_TEST_SUITE_P(Scales, Presentation, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Scale" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace screens_test
