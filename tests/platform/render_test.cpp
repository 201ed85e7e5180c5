/*
 * Checks what the platform layer paints: labels, images, progress bars, stacked and translucent
 * windows, and the DrawSurface a play window draws into. Each Render test shows a 200 x 100 Canvas
 * whose blue background marks pixels nothing else painted. The composed frame is read back through
 * Rgb, Count and CountLetters. Later windows lie on top, centred in the OS window, which grows to
 * the largest width and height shown and keeps that size. Uncovered pixels are black. The
 * DrawSurface tests use FormLog to record the order of the show handler and the surface's set-up
 * and release.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/ui/colors.hpp"
#include "platform/widgets/draw_surface.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/progress_bar.hpp"
#include "support_app.hpp"

namespace {

using platform_test::FormLog;
using platform_test::TestApp;

constexpr assets::Rgb kBlue{0, 0, 255};
constexpr assets::Rgb kGreen{0, 200, 0};
constexpr assets::Rgb kMagenta{255, 0, 255};

// Reads the pixel at (x, y) of a 32-bit surface, stepping pitch bytes per row. It drops the alpha
// byte so that colours compare by RGB only.
std::uint32_t Rgb(SDL_Surface* surface, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
  return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFFu;
}

std::uint32_t Rgb(assets::Rgb color) {
  return color.Argb() & 0xFFFFFFu;
}

// Counts the pixels of a colour in an area of the surface.
int Count(SDL_Surface* surface, SDL_Rect area, assets::Rgb color) {
  int count = 0;
  for (int y = area.y; y < area.y + area.h; ++y) {
    for (int x = area.x; x < area.x + area.w; ++x) count += Rgb(surface, x, y) == Rgb(color);
  }
  return count;
}

// Counts the pixels where white text covers a background without red.
int CountLetters(SDL_Surface* surface, SDL_Rect area) {
  int count = 0;
  for (int y = area.y; y < area.y + area.h; ++y) {
    for (int x = area.x; x < area.x + area.w; ++x) count += (Rgb(surface, x, y) >> 16) > 128;
  }
  return count;
}

assets::Picture Solid(int width, int height, assets::Rgb color) {
  assets::SurfacePtr surface = assets::CreateSurface(width, height);
  SDL_FillRect(surface.get(), nullptr, color.Argb());
  return assets::Picture(std::move(surface));
}

void SetPixel(const assets::Picture& picture, int x, int y, assets::Rgb color) {
  const SDL_Rect pixel{x, y, 1, 1};
  SDL_FillRect(picture.Surface(), &pixel, color.Argb());
}

template <int W, int H>
class Canvas : public platform::Form {
 public:
  // A fixed W x H form filled blue, so any pixel that a test's controls leave unpainted reads as
  // kBlue.
  explicit Canvas(platform::App& app) : Form(app, W, H) { SetColor(kBlue); }
};

class Render : public ::testing::Test {
 protected:
  Render() {
    test.app.CreateForm(window);
    window->Show();
  }
  SDL_Surface* Frame() { return test.app.Compose(); }

  TestApp test;
  Canvas<200, 100>* window = nullptr;
};

// The label sizes itself to its caption. Being transparent, it never paints its red colour, so the
// letters land on the canvas's blue.
TEST_F(Render, ATransparentLabelPaintsOnlyItsLetters) {
  platform::Label label(*window, {10, 10, 0, 0});
  label.SetFont({.Height = 13, .Bold = true, .Color = platform::kWhite});
  label.SetTransparent(true);
  label.SetColor(platform::kRed);
  label.SetCaption("HHHH");
  ASSERT_GT(label.Width(), 20);  // auto-sized to its text
  SDL_Surface* frame = Frame();
  EXPECT_GT(CountLetters(frame, label.Bounds()), 20);
  EXPECT_GT(Count(frame, label.Bounds(), kBlue), 20);
  EXPECT_EQ(Count(frame, label.Bounds(), platform::kRed), 0);
}

TEST_F(Render, AnOpaqueLabelFillsItsAreaWithItsColourFirst) {
  platform::Label label(*window, {10, 10, 100, 30});
  label.SetAutoSize(false);
  label.SetColor(platform::kRed);
  label.SetFont({.Height = 13, .Color = platform::kWhite});
  label.SetCaption("H");
  SDL_Surface* frame = Frame();
  // Bounds run from (10, 10) to (109, 39) inclusive. One pixel past in each direction, (110, 40),
  // is the canvas again.
  EXPECT_EQ(Rgb(frame, 10, 10), Rgb(platform::kRed));
  EXPECT_EQ(Rgb(frame, 109, 39), Rgb(platform::kRed));
  EXPECT_EQ(Rgb(frame, 110, 40), Rgb(kBlue));
  EXPECT_GT(Count(frame, label.Bounds(), platform::kWhite), 5);
}

TEST_F(Render, ACentredLabelCentresEachLineInItsWidth) {
  platform::Label label(*window, {0, 0, 200, 20});
  label.SetAutoSize(false);
  label.SetTransparent(true);
  label.SetAlignment(platform::Alignment::Center);
  label.SetFont({.Height = 13, .Color = platform::kWhite});
  label.SetCaption("II");
  SDL_Surface* frame = Frame();
  EXPECT_EQ(CountLetters(frame, {0, 0, 90, 20}), 0);
  EXPECT_EQ(CountLetters(frame, {110, 0, 90, 20}), 0);
  EXPECT_GT(CountLetters(frame, {90, 0, 20, 20}), 4);
}

TEST_F(Render, ATransparentImageLeavesItsBottomLeftColourUnpainted) {
  assets::Picture picture = Solid(4, 4, kGreen);
  SetPixel(picture, 0, 3, kMagenta);  // the bottom-left pixel names the colour
  SetPixel(picture, 2, 1, kMagenta);
  platform::Image image(*window, {0, 0, 4, 4});
  image.SetPicture(std::move(picture));
  image.SetTransparent(true);
  SDL_Surface* frame = Frame();
  // The key colour is taken from pixel (0, 3). Every magenta pixel, including (2, 1) away from
  // that corner, therefore shows the canvas, while green is drawn. Once the image is opaque,
  // magenta is drawn too.
  EXPECT_EQ(Rgb(frame, 0, 3), Rgb(kBlue));
  EXPECT_EQ(Rgb(frame, 2, 1), Rgb(kBlue));
  EXPECT_EQ(Rgb(frame, 1, 1), Rgb(kGreen));

  image.SetTransparent(false);
  frame = Frame();
  EXPECT_EQ(Rgb(frame, 0, 3), Rgb(kMagenta));
  EXPECT_EQ(Rgb(frame, 2, 1), Rgb(kMagenta));
}

TEST_F(Render, ACentredImageIsClippedToItsArea) {
  platform::Image image(*window, {10, 10, 4, 4});
  image.SetPicture(Solid(10, 10, kGreen));
  image.SetCenter(true);
  SDL_Surface* frame = Frame();
  // A 10 x 10 picture centred in a 4 x 4 area shows only 16 pixels, all of them inside the area.
  EXPECT_EQ(Count(frame, {0, 0, 200, 100}, kGreen), 16);
  EXPECT_EQ(Count(frame, {10, 10, 4, 4}, kGreen), 16);
}

TEST_F(Render, AnImageWithoutAPictureDrawsNothing) {
  platform::Image image(*window, {0, 0, 50, 50});
  EXPECT_EQ(Count(Frame(), {0, 0, 200, 100}, kBlue), 200 * 100);
}

TEST_F(Render, TextRunningPastItsWindowIsClippedAtTheWindowsEdge) {
  Canvas<400, 300>* wide = nullptr;
  test.app.CreateForm(wide);
  wide->SetColor(kGreen);
  wide->Show();
  window->Show();  // 200 x 100 centred over the wide one, at (100, 100)
  platform::Label label(*window, {150, 10, 0, 0});
  label.SetColor(platform::kRed);
  label.SetCaption("a long name that runs far to the right");
  ASSERT_GT(label.Width(), 100);
  SDL_Surface* frame = Frame();
  // The label starts at window x 150 and runs past 200. Frame column 299 (window column 199) is
  // the last one it paints, and columns 300 to 399 keep the wide window's green.
  EXPECT_EQ(Rgb(frame, 100 + 199, 100 + 10), Rgb(platform::kRed));
  EXPECT_EQ(Count(frame, {300, 100, 100, 100}, kGreen), 100 * 100);
}

TEST_F(Render, WhereNoWindowReachesTheOsWindowIsBlack) {
  Canvas<400, 100>* wide = nullptr;
  Canvas<100, 400>* tall = nullptr;
  test.app.CreateForm(wide);
  test.app.CreateForm(tall);
  wide->Show();
  tall->Show();
  window->Hide();
  SDL_Surface* frame = Frame();
  // The OS window takes the width of the 400 x 100 window and the height of the 100 x 400 one.
  // Corners that neither reaches are black. (0, 200) lies in the wide window's rows 150 to 249.
  ASSERT_EQ(frame->w, 400);
  ASSERT_EQ(frame->h, 400);
  EXPECT_EQ(Rgb(frame, 0, 0), Rgb(platform::kBlack));
  EXPECT_EQ(Rgb(frame, 399, 399), Rgb(platform::kBlack));
  EXPECT_EQ(Rgb(frame, 0, 200), Rgb(kBlue));
  Canvas<400, 50>* flat = nullptr;
  test.app.CreateForm(flat);
  flat->Show();
  wide->Hide();  // the OS window keeps its size; what the wide one drew is cleared
  frame = Frame();
  ASSERT_EQ(frame->h, 400);
  // The 400 x 50 window covers rows 175 to 224. Row 160, which the now-hidden wide window drew, is
  // cleared to black, while row 200 shows the flat window.
  EXPECT_EQ(Rgb(frame, 0, 160), Rgb(platform::kBlack));
  EXPECT_EQ(Rgb(frame, 0, 200), Rgb(kBlue));
}

TEST_F(Render, ATranslucentWindowIsBlendedWholeOverWhatLiesBeneath) {
  window->SetColor(platform::kWhite);
  Canvas<200, 100>* over = nullptr;
  test.app.CreateForm(over);
  over->SetColor(platform::kBlack);
  over->SetAlphaBlend(true, 150);
  over->Show();
  const std::uint32_t pixel = Rgb(Frame(), 50, 50);
  const int red = static_cast<int>(pixel >> 16);
  // Black at alpha 150 over white leaves 255 * (255 - 150) / 255 = 105 in each channel. Equal red
  // and blue show the result is grey.
  EXPECT_NEAR(red, 255 * (255 - 150) / 255, 1);
  EXPECT_EQ(pixel & 0xFF, static_cast<std::uint32_t>(red));
}

// Rows of every colour in a picture of an image on a translucent window, under which lies
// a window of other rows: the frame, composed whole or in an area that starts and ends
// inside a band of rows, is the translucent window painted whole and blended over.
TEST_F(Render, ATranslucentWindowIsBlendedAsItIsPaintedWhole) {
  // Row y gets red level (y * 7 + shift) mod 256 and green as its complement. Neighbouring rows
  // therefore differ, and a misplaced or half-blended row shows up.
  auto rows = [](int width, int height, int shift) {
    assets::SurfacePtr surface = assets::CreateSurface(width, height);
    for (int y = 0; y < height; ++y) {
      const SDL_Rect row{0, y, width, 1};
      const auto level = static_cast<std::uint8_t>((y * 7 + shift) % 256);
      SDL_FillRect(surface.get(), &row,
                   assets::Rgb{level, static_cast<std::uint8_t>(255 - level), 90}.Argb());
    }
    return assets::Picture(std::move(surface));
  };
  platform::Image beneath(*window, {0, 0, 200, 100});
  beneath.SetPicture(rows(200, 100, 0));
  Canvas<200, 100>* over = nullptr;
  test.app.CreateForm(over);
  platform::Image image(*over, {30, 5, 120, 90});
  image.SetPicture(rows(120, 90, 101));
  over->SetAlphaBlend(true, 150);
  over->Show();

  // The expected frame is built by hand. The lower window is painted first, then the upper one is
  // painted whole into its own layer and blitted over it at alpha 150.
  assets::SurfacePtr expected = assets::CreateSurface(200, 100);
  window->Paint(expected.get(), {0, 0});
  assets::SurfacePtr layer = assets::CreateSurface(200, 100);
  over->Paint(layer.get(), {0, 0});
  SDL_SetSurfaceBlendMode(layer.get(), SDL_BLENDMODE_BLEND);
  SDL_SetSurfaceAlphaMod(layer.get(), 150);
  SDL_BlitSurface(layer.get(), nullptr, expected.get(), nullptr);

  SDL_Surface* frame = Frame();
  const SDL_Rect area{13, 37, 150, 41};
  // Blanking the area first makes any pixel that ComposeInto fails to repaint read 0. The area
  // starts at row 37 and ends before row 78, both inside bands.
  SDL_FillRect(frame, &area, 0);
  test.app.ComposeInto(frame, &area);
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 200; ++x) {
      ASSERT_EQ(Rgb(frame, x, y), Rgb(expected.get(), x, y)) << x << "," << y;
    }
  }
}

TEST_F(Render, AProgressBarFillsInProportionToItsPosition) {
  platform::ProgressBar bar(*window, {20, 20, 150, 9});
  bar.SetRange(0, 300);
  bar.SetPosition(150);
  SDL_Surface* frame = Frame();
  // Inside a one-pixel frame, 148 pixels wide: half of it is filled.
  EXPECT_EQ(Rgb(frame, 21 + 73, 24), Rgb(platform::kHighlight));
  EXPECT_EQ(Rgb(frame, 21 + 74, 24), Rgb(platform::kButtonFace));
  // SetPosition clamps to the range: -5 reads back as 0, and 900 as 300, which fills up to the
  // last inner column, 21 + 147.
  bar.SetPosition(-5);
  EXPECT_EQ(bar.Position(), 0);
  bar.SetPosition(900);
  EXPECT_EQ(bar.Position(), 300);
  EXPECT_EQ(Rgb(Frame(), 21 + 147, 24), Rgb(platform::kHighlight));
}

// A play-like window whose drawing surface reports when it is set up.
class Play : public platform::Form {
 public:
  explicit Play(platform::App& app) : Form(app, 688, 453) {
    DXDraw1.OnInitialize = [this] {
      FormLog().push_back(DXDraw1.Initialized() ? "initialized" : "not yet");
    };
    DXDraw1.OnFinalize = [] { FormLog().push_back("finalized"); };
  }
  void FormShow() override { FormLog().push_back("show"); }
  platform::DrawSurface DXDraw1{*this, {0, 0, 688, 453}};
};

// The surface stays null until the first Show. It is set up after FormShow runs, and only once, so
// the second Show logs just "show". App::Finalize then releases it, which fires OnFinalize.
TEST(DrawSurface, IsSetUpOnTheFirstShowingAfterTheShowHandlerAndLetGoAtTheEnd) {
  TestApp test;
  FormLog().clear();
  Play* play = nullptr;
  test.app.CreateForm(play);
  EXPECT_EQ(play->DXDraw1.Surface(), nullptr);
  play->Show();
  play->Hide();
  play->Show();
  ASSERT_NE(play->DXDraw1.Surface(), nullptr);
  EXPECT_EQ(play->DXDraw1.Surface()->w, 688);
  EXPECT_EQ(play->DXDraw1.Surface()->format->format, assets::kPixelFormat);
  test.app.Finalize();
  EXPECT_EQ(FormLog(), (std::vector<std::string>{"show", "initialized", "show", "finalized"}));
}

TEST(DrawSurface, TextOutWritesWhiteOnAClearBackgroundAndPresentShowsTheFrame) {
  TestApp test;
  Play* play = nullptr;
  test.app.CreateForm(play);
  play->Show();
  SDL_Surface* presented = nullptr;
  test.app.SetPresenter(
      [&](SDL_Surface* frame, bool, const std::vector<SDL_Rect>*) { presented = frame; });
  SDL_Surface* surface = play->DXDraw1.Surface();
  // The green fill lets the test check that TextOut leaves the background around its letters: more
  // than 300 green pixels must remain in the 60 x 14 box.
  SDL_FillRect(surface, nullptr, kGreen.Argb());
  play->DXDraw1.TextOut(1, 1, "FPS:  71", 8);
  EXPECT_GT(CountLetters(surface, {0, 0, 60, 14}), 10);
  EXPECT_GT(Count(surface, {0, 0, 60, 14}, kGreen), 300);
  play->DXDraw1.Present();
  ASSERT_NE(presented, nullptr);
  // (300, 300) lies inside the 688 x 453 surface, so the presented frame carries the green fill.
  // Presenting clears NeedsPresent.
  EXPECT_EQ(Rgb(presented, 300, 300), Rgb(kGreen));
  EXPECT_FALSE(test.app.NeedsPresent());
}

}  // namespace
