#include "platform/present/scale.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "assets/picture.hpp"
#include "platform/present/scaled_blit.hpp"

namespace {

using platform::Scale;
using platform::Viewport;

// The game's largest window, the menu and the play field.
constexpr SDL_Point kLargest{688, 453};

using ChooseScale = Scale (*)(SDL_Point largest, SDL_Point screen);

// How the window's pixels show the frame's: each a whole block, shrunk nearest neighbour,
// or sharp.
enum class Drawn { kWhole, kShrunk, kSharp };

struct ScreenCase {
  const char* rule;
  ChooseScale choose;
  SDL_Point screen;
  SDL_Point window;  // the largest window's size on it
  Drawn drawn;
};

void PrintTo(const ScreenCase& c, std::ostream* out) {
  *out << c.rule;
}

class ScaleOnScreen : public testing::TestWithParam<ScreenCase> {};

TEST_P(ScaleOnScreen, GivesTheLargestWindowItsSize) {
  const Scale scale = GetParam().choose(kLargest, GetParam().screen);
  const SDL_Point window = scale.Apply(kLargest);
  EXPECT_EQ(window.x, GetParam().window.x);
  EXPECT_EQ(window.y, GetParam().window.y);
  const Drawn drawn = scale.Denominator == 1 ? Drawn::kWhole
                      : scale.Sharp          ? Drawn::kSharp
                                             : Drawn::kShrunk;
  EXPECT_EQ(drawn, GetParam().drawn);
}

// Windowed: the largest whole scale within nine tenths of the usable screen, shrunk only
// where the game does not fit at all. Full screen: whole where that fills three quarters
// of the screen's height, else sharp to the screen's height (or width, where tighter);
// either can be forced. --scale N: N, or the largest whole scale that fits the screen.
constexpr ChooseScale kWindowed = platform::WindowedScale;
template <platform::Scaling scaling>
Scale FullScreen(SDL_Point largest, SDL_Point screen) {
  return platform::FullScreenScale(largest, screen, scaling);
}
template <int forced>
Scale Forced(SDL_Point largest, SDL_Point screen) {
  return platform::ForcedScale(largest, screen, forced);
}
constexpr ChooseScale kFullScreen = FullScreen<platform::Scaling::Auto>;
constexpr ChooseScale kWholeForced = FullScreen<platform::Scaling::Whole>;
constexpr ChooseScale kSharpForced = FullScreen<platform::Scaling::Sharp>;
constexpr ChooseScale kScaleTen = Forced<10>;
constexpr ChooseScale kScaleTwo = Forced<2>;

constexpr Drawn kWhole = Drawn::kWhole;
constexpr Drawn kShrunk = Drawn::kShrunk;
constexpr Drawn kSharp = Drawn::kSharp;

INSTANTIATE_TEST_SUITE_P(
    Screens, ScaleOnScreen,
    testing::Values(
        ScreenCase{"Sxga1280x1024IsOne", kWindowed, {1280, 1024}, {688, 453}, kWhole},
        ScreenCase{"FullHd1920x1080IsTwo", kWindowed, {1920, 1080}, {1376, 906}, kWhole},
        ScreenCase{"Uhd3840x2160IsFour", kWindowed, {3840, 2160}, {2752, 1812}, kWhole},
        ScreenCase{"Qhd2560x1440IsTwoByItsHeight", kWindowed, {2560, 1440}, {1376, 906}, kWhole},
        ScreenCase{"Laptop1366x768IsOne", kWindowed, {1366, 768}, {688, 453}, kWhole},
        ScreenCase{"Uhd8kIsEight", kWindowed, {7680, 4320}, {5504, 3624}, kWhole},
        // Past nine tenths but still on the screen: unscaled, not shrunk.
        ScreenCase{"FitsTheScreenButNotNineTenthsIsOne", kWindowed, {720, 500}, {688, 453}, kWhole},
        ScreenCase{"ExactlyTheGamesSizeIsOne", kWindowed, {688, 453}, {688, 453}, kWhole},
        ScreenCase{"Vga640x480ShrinksToItsWidth", kWindowed, {640, 480}, {640, 421}, kShrunk},
        ScreenCase{"WideButLowShrinksToItsHeight", kWindowed, {1000, 400}, {607, 400}, kShrunk},
        ScreenCase{"UnknownScreenIsOne", kWindowed, {0, 0}, {688, 453}, kWhole},
        ScreenCase{"FullScreen1920x1080IsTwo", kFullScreen, {1920, 1080}, {1376, 906}, kWhole},
        ScreenCase{"FullScreen3840x2160IsFour", kFullScreen, {3840, 2160}, {2752, 1812}, kWhole},
        ScreenCase{"FullScreen2560x1440IsThree", kFullScreen, {2560, 1440}, {2064, 1359}, kWhole},
        ScreenCase{
            "FullScreenExactlyFourTimesIsFour", kFullScreen, {2752, 1812}, {2752, 1812}, kWhole},
        // Three times is 1359 of 1811 rows: exactly three quarters would be 1358.25.
        ScreenCase{
            "FullScreenOnePixelShortIsThree", kFullScreen, {2752, 1811}, {2064, 1359}, kWhole},
        // 2 x 453 = 906 of 1209 rows is just short of three quarters (906.75).
        ScreenCase{
            "FullScreenUnderThreeQuartersIsSharp", kFullScreen, {1612, 1209}, {1612, 1061}, kSharp},
        ScreenCase{
            "FullScreen1366x768IsSharpToItsHeight", kFullScreen, {1366, 768}, {1166, 768}, kSharp},
        ScreenCase{
            "FullScreen1600x900IsSharpToItsHeight", kFullScreen, {1600, 900}, {1366, 900}, kSharp},
        ScreenCase{
            "FullScreen1280x1024IsSharpToItsWidth", kFullScreen, {1280, 1024}, {1280, 842}, kSharp},
        ScreenCase{"FullScreen640x480IsSharpDown", kFullScreen, {640, 480}, {640, 421}, kSharp},
        ScreenCase{"FullScreenTwiceExactlyIsWhole", kFullScreen, {1376, 906}, {1376, 906}, kWhole},
        ScreenCase{"WholeForced1366x768IsOne", kWholeForced, {1366, 768}, {688, 453}, kWhole},
        ScreenCase{"WholeForced640x480ShrinksToFit", kWholeForced, {640, 480}, {640, 421}, kShrunk},
        ScreenCase{
            "SharpForced1920x1080FillsItsHeight", kSharpForced, {1920, 1080}, {1640, 1080}, kSharp},
        ScreenCase{"ScaleTenOn1024x768IsOne", kScaleTen, {1024, 768}, {688, 453}, kWhole},
        ScreenCase{"ScaleTenOn1920x1080IsTwo", kScaleTen, {1920, 1080}, {1376, 906}, kWhole},
        ScreenCase{"ScaleTwoOn3840x2160IsTwo", kScaleTwo, {3840, 2160}, {1376, 906}, kWhole},
        ScreenCase{"ScaleTwoOn640x480ShrinksToFit", kScaleTwo, {640, 480}, {640, 421}, kShrunk}),
    [](const testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.rule); });

// The viewports the game uses: unscaled, 2x, 4x, 2x centred in a full screen of
// 1920 x 1080, and shrunk onto a 640 x 480 screen.
std::vector<Viewport> GameViewports() {
  return {{kLargest, {0, 0, 688, 453}},
          {kLargest, {0, 0, 1376, 906}},
          {kLargest, {0, 0, 2752, 1812}},
          {kLargest, {272, 87, 1376, 906}},
          {kLargest, {0, 0, 640, 421}}};
}

TEST(Viewport, AClickLandsOnThePixelDrawnUnderIt) {
  const Viewport twice{kLargest, {0, 0, 1376, 906}};
  // New Game's label at (88, 176) in the menu is drawn at window pixels (176 ... 177, 352 ... 353).
  for (const SDL_Point window : {SDL_Point{176, 352}, SDL_Point{177, 353}}) {
    EXPECT_EQ(twice.ToFrame(window).x, 88);
    EXPECT_EQ(twice.ToFrame(window).y, 176);
  }
  const Viewport fullScreen{kLargest, {272, 87, 1376, 906}};
  EXPECT_EQ(fullScreen.ToFrame({272, 87}).x, 0);
  EXPECT_EQ(fullScreen.ToFrame({272, 87}).y, 0);
  EXPECT_EQ(fullScreen.ToFrame({1647, 992}).x, 687);
  EXPECT_EQ(fullScreen.ToFrame({1647, 992}).y, 452);
}

TEST(Viewport, TheMarginsAroundTheFrameMapOutsideIt) {
  for (const Viewport& view : GameViewports()) {
    const SDL_Rect& a = view.Area;
    EXPECT_LT(view.FrameX(a.x - 1), 0);
    EXPECT_LT(view.FrameY(a.y - 1), 0);
    EXPECT_GE(view.FrameX(a.x + a.w), view.Frame.x);
    EXPECT_GE(view.FrameY(a.y + a.h), view.Frame.y);
  }
}

// A window pixel lies in the rectangle the frame's rectangle maps to exactly when it shows
// a pixel of that rectangle: a changed region sent covers every window pixel that
// shows it, and nothing else.
TEST(Viewport, AFrameRectangleMapsToTheWindowPixelsThatShowIt) {
  const std::vector<SDL_Rect> rects = {
      {0, 0, 1, 1}, {0, 0, 32, 16}, {31, 15, 2, 2}, {640, 448, 48, 5}, {687, 452, 1, 1}};
  for (const Viewport& view : GameViewports()) {
    for (const SDL_Rect& rect : rects) {
      const SDL_Rect window = view.ToWindow(rect);
      for (int x = view.Area.x - 3; x < view.Area.x + view.Area.w + 3; ++x) {
        const int column = view.FrameX(x);
        const bool shows = column >= rect.x && column < rect.x + rect.w;
        ASSERT_EQ(shows, x >= window.x && x < window.x + window.w)
            << "window column " << x << " of area width " << view.Area.w;
      }
      for (int y = view.Area.y - 3; y < view.Area.y + view.Area.h + 3; ++y) {
        const int row = view.FrameY(y);
        const bool shows = row >= rect.y && row < rect.y + rect.h;
        ASSERT_EQ(shows, y >= window.y && y < window.y + window.h)
            << "window row " << y << " of area height " << view.Area.h;
      }
    }
  }
}

// x, y, w and h of the viewport's area, as one comparable value.
std::array<int, 4> AreaOf(const Viewport& view) {
  return {view.Area.x, view.Area.y, view.Area.w, view.Area.h};
}

TEST(Viewport, IsCentredInTheWindow) {
  const Viewport view = platform::CentredViewport(kLargest, {2, 1}, {1920, 1080});
  EXPECT_EQ(AreaOf(view), (std::array<int, 4>{272, 87, 1376, 906}));
  // The name entry, smaller than the largest window, at the same scale.
  const Viewport small = platform::CentredViewport({334, 179}, {2, 1}, {1920, 1080});
  EXPECT_EQ(AreaOf(small), (std::array<int, 4>{626, 361, 668, 358}));
  EXPECT_EQ(small.Frame.x, 334);
}

// A frame whose every pixel tells its column and row apart.
assets::SurfacePtr NumberedFrame(int width, int height) {
  assets::SurfacePtr frame = assets::CreateSurface(width, height);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(frame->pixels) +
                                                 y * frame->pitch);
    for (int x = 0; x < width; ++x) row[x] = 0xFF000000u | static_cast<std::uint32_t>(y << 8 | x);
  }
  return frame;
}

std::uint32_t PixelOf(const SDL_Surface* surface, int x, int y) {
  return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                y * surface->pitch)[x];
}

constexpr std::uint32_t kUntouched = 0x12345678;

TEST(DrawScaled, TwiceDrawsEachFramePixelAsATwoByTwoBlockAndOnlyInTheArea) {
  assets::SurfacePtr frame = NumberedFrame(3, 2);
  assets::SurfacePtr window = assets::CreateSurface(8, 6);
  SDL_FillRect(window.get(), nullptr, kUntouched);
  const Viewport view{{3, 2}, {1, 1, 6, 4}};
  // The area reaches past the frame's place: only the frame's pixels are drawn.
  platform::DrawScaled(frame.get(), view, window.get(), {0, 0, 5, 6});
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool drawn = x >= 1 && x < 5 && y >= 1 && y < 5;
      const std::uint32_t expected =
          drawn ? 0xFF000000u | static_cast<std::uint32_t>((y - 1) / 2 << 8 | (x - 1) / 2)
                : kUntouched;
      EXPECT_EQ(PixelOf(window.get(), x, y), expected) << x << "," << y;
    }
  }
}

TEST(DrawScaled, ShrunkEachWindowPixelShowsTheFramePixelItFallsOn) {
  assets::SurfacePtr frame = NumberedFrame(5, 5);
  assets::SurfacePtr window = assets::CreateSurface(3, 3);
  // Three fifths: window columns 0, 1, 2 fall on frame columns 0, 1 and 3 (0, 5/3, 10/3).
  platform::DrawScaled(frame.get(), {{5, 5}, {0, 0, 3, 3}}, window.get(), {0, 0, 3, 3});
  const int shown[] = {0, 1, 3};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      EXPECT_EQ(PixelOf(window.get(), x, y), PixelOf(frame.get(), shown[x], shown[y]))
          << x << "," << y;
    }
  }
}

TEST(DrawScaled, UnscaledCopiesTheAreaOnly) {
  assets::SurfacePtr frame = NumberedFrame(4, 4);
  assets::SurfacePtr window = assets::CreateSurface(6, 6);
  SDL_FillRect(window.get(), nullptr, kUntouched);
  platform::DrawScaled(frame.get(), {{4, 4}, {2, 2, 4, 4}}, window.get(), {3, 3, 2, 2});
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) {
      const bool drawn = x >= 3 && x < 5 && y >= 3 && y < 5;
      EXPECT_EQ(PixelOf(window.get(), x, y),
                drawn ? PixelOf(frame.get(), x - 2, y - 2) : kUntouched)
          << x << "," << y;
    }
  }
}

constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

TEST(DrawScaled, SharpAtAWholeMultipleDrawsWholeBlocks) {
  assets::SurfacePtr frame = NumberedFrame(3, 2);
  assets::SurfacePtr window = assets::CreateSurface(6, 4);
  platform::DrawScaled(frame.get(), {{3, 2}, {0, 0, 6, 4}, true}, window.get(), {0, 0, 6, 4});
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 6; ++x) {
      EXPECT_EQ(PixelOf(window.get(), x, y), PixelOf(frame.get(), x / 2, y / 2)) << x << "," << y;
    }
  }
}

TEST(DrawScaled, SharpMixesAnEdgePixelByHowMuchOfEachSideItCovers) {
  assets::SurfacePtr frame = assets::CreateSurface(2, 1);
  SDL_FillRect(frame.get(), nullptr, kWhite);
  const SDL_Rect left{0, 0, 1, 1};
  SDL_FillRect(frame.get(), &left, kBlack);
  assets::SurfacePtr window = assets::CreateSurface(3, 1);
  // The middle window pixel spans frame columns 2/3 ... 4/3: half black, half white.
  platform::DrawScaled(frame.get(), {{2, 1}, {0, 0, 3, 1}, true}, window.get(), {0, 0, 3, 1});
  EXPECT_EQ(PixelOf(window.get(), 0, 0), kBlack);
  EXPECT_EQ(PixelOf(window.get(), 1, 0), 0xFF808080u);
  EXPECT_EQ(PixelOf(window.get(), 2, 0), kWhite);
}

// Across a black-to-white edge, one line of the frame drawn sharp: black, then at most one
// pixel of grey, then white.
void ExpectEdgeAtMostOnePixelSoft(const SDL_Surface* window, int length, bool across) {
  int greys = 0;
  bool white = false;
  for (int i = 0; i < length; ++i) {
    const std::uint32_t pixel = across ? PixelOf(window, i, 0) : PixelOf(window, 0, i);
    if (pixel == kWhite) {
      white = true;
    } else {
      ASSERT_FALSE(white) << "black or grey after white at " << i;
      if (pixel != kBlack) ++greys;
    }
  }
  EXPECT_LE(greys, 1);
  EXPECT_TRUE(white);
}

// Each edge of the laptop's full screen (453 frame rows on 768), of 688 columns on 1166, and
// shrunk onto a 640-pixel screen.
TEST(DrawScaled, SharpEdgesAreAtMostOnePixelSoft) {
  for (const SDL_Point lengths : {SDL_Point{453, 768}, SDL_Point{688, 1166}, SDL_Point{688, 640}}) {
    const int frameLength = lengths.x;
    const int windowLength = lengths.y;
    for (const bool across : {true, false}) {
      const SDL_Point frameSize = across ? SDL_Point{frameLength, 1} : SDL_Point{1, frameLength};
      const SDL_Point windowSize = across ? SDL_Point{windowLength, 1} : SDL_Point{1, windowLength};
      assets::SurfacePtr frame = assets::CreateSurface(frameSize.x, frameSize.y);
      assets::SurfacePtr window = assets::CreateSurface(windowSize.x, windowSize.y);
      const Viewport view{frameSize, {0, 0, windowSize.x, windowSize.y}, true};
      // Two white frame pixels at least: shrunk, the last window pixel covers more than one.
      for (int edge = 1; edge < frameLength - 1; ++edge) {
        SDL_FillRect(frame.get(), nullptr, kWhite);
        const SDL_Rect black = across ? SDL_Rect{0, 0, edge, 1} : SDL_Rect{0, 0, 1, edge};
        SDL_FillRect(frame.get(), &black, kBlack);
        platform::DrawScaled(frame.get(), view, window.get(), view.Area);
        SCOPED_TRACE(testing::Message() << frameLength << " on " << windowLength << ", edge "
                                        << edge << (across ? " across" : " down"));
        ExpectEdgeAtMostOnePixelSoft(window.get(), windowLength, across);
      }
    }
  }
}

// A changed rectangle drawn again over ToWindow's area leaves the window as the whole
// changed frame drawn: no window pixel that shows part of it keeps the old picture.
TEST(DrawScaled, RedrawingAChangedRectangleLeavesNothingStale) {
  const std::vector<SDL_Rect> rects = {
      {0, 0, 1, 1}, {31, 15, 2, 2}, {100, 200, 33, 17}, {687, 452, 1, 1}};
  const std::vector<Viewport> views = {{kLargest, {0, 0, 1166, 768}, true},
                                       {kLargest, {0, 0, 640, 421}, true},
                                       {kLargest, {0, 0, 1376, 906}},
                                       {kLargest, {0, 0, 640, 421}}};
  assets::SurfacePtr before = NumberedFrame(kLargest.x, kLargest.y);
  for (const Viewport& view : views) {
    for (const SDL_Rect& rect : rects) {
      assets::SurfacePtr after = NumberedFrame(kLargest.x, kLargest.y);
      SDL_FillRect(after.get(), &rect, kWhite);
      assets::SurfacePtr redrawn = assets::CreateSurface(view.Area.w, view.Area.h);
      assets::SurfacePtr whole = assets::CreateSurface(view.Area.w, view.Area.h);
      platform::DrawScaled(before.get(), view, redrawn.get(), view.Area);
      platform::DrawScaled(after.get(), view, redrawn.get(), view.ToWindow(rect));
      platform::DrawScaled(after.get(), view, whole.get(), view.Area);
      for (int y = 0; y < view.Area.h; ++y) {
        for (int x = 0; x < view.Area.w; ++x) {
          ASSERT_EQ(PixelOf(redrawn.get(), x, y), PixelOf(whole.get(), x, y))
              << x << "," << y << " on " << view.Area.w << " x " << view.Area.h
              << (view.Sharp ? " sharp" : "");
        }
      }
    }
  }
}

}  // namespace
