/*
 * Checks the message box at three levels. First PlaceBox's arithmetic for where a box of a given
 * size goes over a window on a screen. Then the MessageForm's layout and keys, with no OS window.
 * Last MessageWindow, which shows the box in an SDL window of its own over an owner window on the
 * dummy video driver. The tests drive it by handing SDL events straight to Handle, and by their
 * window ids decide whether the box or its owner receives them.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/dialogs/message_window.hpp"
#include "platform/text/text.hpp"
#include "platform/ui/key_codes.hpp"
#include "platform/widgets/message_form.hpp"
#include "support_app.hpp"

namespace {

using platform::PlaceBox;
using platform_test::FormLog;
using platform_test::TestApp;

struct PlaceCase {
  const char* rule;
  SDL_Point size;
  SDL_Rect over;
  // The top-left corner the box is expected at, in screen coordinates.
  SDL_Point expected;
};

void PrintTo(const PlaceCase& test, std::ostream* out) {
  *out << test.rule;
}

class BoxPlacement : public ::testing::TestWithParam<PlaceCase> {};

constexpr SDL_Rect kScreen{0, 0, 1024, 768};

TEST_P(BoxPlacement, CentresOverTheWindowAndKeepsTheBoxWhollyOnTheScreen) {
  const PlaceCase& test = GetParam();
  const SDL_Point at = PlaceBox(test.size, test.over, kScreen);
  EXPECT_EQ(at.x, test.expected.x);
  EXPECT_EQ(at.y, test.expected.y);
}

// over_the_menu: 168 + (688 - 275) / 2 = 374 and 157 + (453 - 91) / 2 = 338, with the halves
// rounded down. Near the right edge, centring gives 900 + (334 - 400) / 2 = 867, and the box is
// pulled back to 1024 - 400 = 624. When the box is larger than the screen, both clamps cannot
// hold, and the top-left edge wins at 0, 0.
INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxPlacement,
    ::testing::Values(
        PlaceCase{"over_the_menu", {275, 91}, {168, 157, 688, 453}, {374, 338}},
        PlaceCase{"wider_than_the_name_entry", {400, 91}, {345, 294, 334, 179}, {312, 338}},
        PlaceCase{"window_near_the_right_edge", {400, 91}, {900, 600, 334, 179}, {624, 644}},
        PlaceCase{"window_off_the_top_left", {200, 91}, {-300, -200, 334, 179}, {0, 0}},
        PlaceCase{"larger_than_the_screen", {1100, 800}, {168, 157, 688, 453}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.rule); });

TEST(BoxPlacement, StaysWithinTheUsableAreaOfTheScreenItIsOn) {
  // A second screen to the right, with a panel along its top.
  const SDL_Rect screen{1024, 32, 1280, 992};
  // Centred over a window at y 0 the box would start at 0 + (60 - 100) / 2 = -20, and is pushed
  // down to the usable top at 32.
  EXPECT_EQ(PlaceBox({300, 100}, {1100, 0, 300, 60}, screen).y, 32);
  // Centred over this window the box would start at 900 + (100 - 300) / 2 = 800, left of this
  // screen, and is pushed right to its edge at 1024.
  EXPECT_EQ(PlaceBox({300, 100}, {900, 400, 100, 100}, screen).x, 1024);
}

// The box's contents, headless.
class MessageFormTest : public ::testing::Test {
 protected:
  MessageFormTest() { test.app.SetActive(true); }
  TestApp test;
};

TEST_F(MessageFormTest, IsAsLargeAsItsTextNeedsAndNoWiderThanItMayBe) {
  platform::MessageForm small(test.app, "Stop!", 560);
  platform::MessageForm twoLines(test.app,
                                 "The game cannot start without its picture\n"
                                 "/home/ann/vorezore/playdir/Pictures/bkgr.jpg",
                                 560);
  const std::string longPath = "Unable to write to /" + std::string(300, 'x') + "/hsc.res";
  // Only the first words have spaces to break at: the run of 300 x is wider than 400, so the wrap
  // must also break inside it.
  platform::MessageForm wrapped(test.app, longPath, 400);

  EXPECT_LT(small.ClientWidth(), twoLines.ClientWidth());
  EXPECT_GT(twoLines.ClientHeight(), small.ClientHeight());
  EXPECT_LE(wrapped.ClientWidth(), 400);
  EXPECT_GT(wrapped.ClientHeight(), twoLines.ClientHeight());
  // Nothing of the text is lost to the wrapping.
  std::string shown = wrapped.Label1.Caption();
  // Newlines and spaces are stripped from both sides, since the wrap may break at a space or
  // inside the run of x; only the characters that remain are compared.
  std::erase(shown, '\n');
  std::string unbroken = longPath;
  std::erase(unbroken, ' ');
  std::erase(shown, ' ');
  EXPECT_EQ(shown, unbroken);
  // The OK button sits centred below the text.
  const platform::Button& ok = wrapped.Button1;
  EXPECT_GE(ok.Top(), wrapped.Label1.Top() + wrapped.Label1.Height());
  // Left x 2 + Width equals the client width when the margins on both sides are equal, and the
  // slack of 1 allows for an odd pixel left over.
  EXPECT_NEAR(ok.Left() * 2 + ok.Width(), wrapped.ClientWidth(), 1);
  EXPECT_LT(ok.Top() + ok.Height(), wrapped.ClientHeight());
}

TEST_F(MessageFormTest, OkEnterSpaceAndEscapeCloseItOtherKeysDoNot) {
  // A fresh box for each closing key, so that each one is tried on an open box; 'A' and Tab are
  // sent first and must leave it open.
  for (int key : {platform::kVkReturn, platform::kVkSpace, platform::kVkEscape}) {
    platform::MessageForm box(test.app, "Disk full.", 560);
    box.Show();
    box.KeyDown({.Key = 'A'});
    box.KeyDown({.Key = platform::kVkTab});
    EXPECT_FALSE(box.Done());
    box.KeyDown({.Key = key});
    EXPECT_TRUE(box.Done()) << key;
  }
  platform::MessageForm clicked(test.app, "Disk full.", 560);
  clicked.Show();
  const SDL_Point ok{clicked.Button1.Left() + 5, clicked.Button1.Top() + 5};
  // The press alone leaves the box open; the box is expected to close only on the release over OK,
  // as for a button click.
  clicked.MouseDown(ok);
  EXPECT_FALSE(clicked.Done());
  clicked.MouseUp(ok);
  EXPECT_TRUE(clicked.Done());
}

// The box in an OS window of its own, on SDL's video driver without a screen.
class MessageWindowTest : public platform_test::DummyVideoTest {
 protected:
  // The game window is shown and made active before FormLog is cleared, so the tests see only what
  // the box itself causes in the game's forms.
  MessageWindowTest() {
    FormLog().clear();
    owner = SDL_CreateWindow("Vorezore", 168, 157, 688, 453, SDL_WINDOW_BORDERLESS);
    game = platform_test::MakeWindow(test.app);
    game->Show();
    test.app.SetActive(true);
    FormLog().clear();
  }
  ~MessageWindowTest() override { SDL_DestroyWindow(owner); }

  // A key press carrying the window's id; the id decides, in the tests below, whether the box or
  // its owner receives it.
  static SDL_Event Key(SDL_Window* window, SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = SDL_GetWindowID(window);
    event.key.keysym.sym = key;
    return event;
  }

  TestApp test;
  SDL_Window* owner = nullptr;
  platform_test::WideForm* game = nullptr;
};

TEST_F(MessageWindowTest, OpensCentredOverItsOwnerWhichTakesNoInputUntilItCloses) {
  int repaints = 0;
  // The callback counts the owner's repaints; after the owner's Escape, click, close request and
  // Expose below, exactly one is expected.
  platform::MessageWindow box(test.app, owner, "Vorezore", "Disk full.", [&] { ++repaints; });
  ASSERT_TRUE(box.Opened());
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(box.Window(), &x, &y);
  SDL_GetWindowSize(box.Window(), &w, &h);
  // Centred means the box's centre equals the owner's. Both sides are doubled, 2x + w against 2 x
  // 168 + 688, so no half pixel is lost, and the slack of 1 covers odd sizes.
  EXPECT_NEAR(2 * x + w, 2 * 168 + 688, 1);
  EXPECT_NEAR(2 * y + h, 2 * 157 + 453, 1);
  EXPECT_STREQ(SDL_GetWindowTitle(box.Window()), "Vorezore");

  box.Handle(Key(owner, SDLK_ESCAPE));
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.windowID = SDL_GetWindowID(owner);
  click.button.button = SDL_BUTTON_LEFT;
  box.Handle(click);
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.windowID = SDL_GetWindowID(owner);
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  box.Handle(close);
  close.window.event = SDL_WINDOWEVENT_EXPOSED;
  box.Handle(close);
  // None of the owner's events may close the box, reach the game's forms or hide the game window.
  EXPECT_FALSE(box.Done());
  EXPECT_TRUE(FormLog().empty());
  EXPECT_TRUE(game->Visible());
  EXPECT_EQ(repaints, 1);
  // Moved meanwhile, the owner is sent whole at its next present.
  bool sentWhole = false;
  test.app.SetPresenter(
      [&](SDL_Surface*, bool whole, const std::vector<SDL_Rect>*) { sentWhole = whole; });
  test.app.PresentNow();  // the window's opening, sent whole
  // A second present, so that a later whole send can come only from the move and not from the
  // window's opening.
  test.app.PresentNow();
  ASSERT_FALSE(sentWhole);
  close.window.event = SDL_WINDOWEVENT_MOVED;
  box.Handle(close);
  EXPECT_TRUE(test.app.NeedsPresent());
  test.app.PresentNow();
  EXPECT_TRUE(sentWhole);

  // The same key that did nothing when aimed at the owner closes the box when aimed at the box's
  // own window.
  box.Handle(Key(box.Window(), SDLK_RETURN));
  EXPECT_TRUE(box.Done());
}

TEST_F(MessageWindowTest, WithoutAShownOwnerItOpensCentredOnTheScreen) {
  // A hidden owner has no place to centre on, so the box is expected in the middle of the first
  // display's usable area.
  SDL_HideWindow(owner);
  platform::MessageWindow box(test.app, owner, "Vorezore", "Cannot open file x.jpg.", {});
  SDL_Rect screen{};
  SDL_GetDisplayUsableBounds(0, &screen);
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(box.Window(), &x, &y);
  SDL_GetWindowSize(box.Window(), &w, &h);
  EXPECT_NEAR(2 * x + w, 2 * screen.x + screen.w, 1);
  EXPECT_NEAR(2 * y + h, 2 * screen.y + screen.h, 1);
}

TEST_F(MessageWindowTest, WhatThePlayerTypedIntoTheBoxStaysWithIt) {
  // The queue starts empty, so 'left' holds only those of the two pushed events that survive the
  // box.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  text.text.text[0] = ' ';
  {
    platform::MessageWindow box(test.app, owner, "Vorezore", "Disk full.", {});
    box.Handle(Key(box.Window(), SDLK_SPACE));
    ASSERT_TRUE(box.Done());
    text.text.windowID = SDL_GetWindowID(box.Window());
    SDL_PushEvent(&text);  // the text of the Space that closed it, still queued
    text.text.windowID = SDL_GetWindowID(owner);
    text.text.text[0] = 'k';
    SDL_PushEvent(&text);  // typed into the game after
  }
  // Leaving the scope destroyed the box: the Space's text aimed at it is expected gone from the
  // queue, and only the 'k' aimed at the owner remains.
  std::vector<char> left;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_TEXTINPUT) left.push_back(event.text.text[0]);
  }
  EXPECT_EQ(left, std::vector<char>{'k'});
}

// Reads one pixel, assuming 4 bytes per pixel, and finds the row through pitch, since a row may
// hold more bytes than its pixels.
std::uint32_t PixelOf(SDL_Surface* surface, int x, int y) {
  return *reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                 y * surface->pitch + x * 4);
}

// Shown at twice (the game in full screen on 1920 x 1080, its frame at 272, 87), the box is
// the box at once, each pixel a 2 x 2 block, centred on the game; clicks land on what is
// drawn under them.
TEST_F(MessageWindowTest, AtTheGamesScaleItIsTheBoxDrawnLargerCentredOnTheGame) {
  SDL_SetWindowPosition(owner, 0, 0);
  SDL_SetWindowSize(owner, 1024, 768);
  platform::MessageWindow once(test.app, owner, "Vorezore", "Disk full.", {});
  SDL_Surface* small = SDL_GetWindowSurface(once.Window());
  ASSERT_NE(small, nullptr);
  const SDL_Rect game{10, 20, 1000, 700};
  // Given a scale and the game's area, the box is to be the same drawing as once, only larger, and
  // centred on game instead of on the owner.
  platform::MessageWindow twice(test.app, owner, "Vorezore", "Disk full.", {}, {{2, 1}, game});
  SDL_Surface* large = SDL_GetWindowSurface(twice.Window());
  ASSERT_NE(large, nullptr);
  ASSERT_EQ(large->w, 2 * small->w);
  ASSERT_EQ(large->h, 2 * small->h);
  for (int y = 0; y < large->h; ++y) {
    for (int x = 0; x < large->w; ++x) {
      // Each large pixel's coordinates halved, rounding down, point back to the small pixel whose
      // 2 x 2 block it belongs to.
      ASSERT_EQ(PixelOf(large, x, y), PixelOf(small, x / 2, y / 2)) << x << "," << y;
    }
  }
  int x = 0, y = 0;
  SDL_GetWindowPosition(twice.Window(), &x, &y);
  // Centred on game: 2x + w against 2 x 10 + 1000, with the same doubling and slack of 1 as for
  // the owner above.
  EXPECT_NEAR(2 * x + large->w, 2 * game.x + game.w, 1);
  EXPECT_NEAR(2 * y + large->h, 2 * game.y + game.h, 1);

  // OK's middle at twice; unscaled, the point lies below the box.
  SDL_Event click{};
  click.button.windowID = SDL_GetWindowID(twice.Window());
  click.button.button = SDL_BUTTON_LEFT;
  click.button.x = large->w / 2;
  // 2 x (12 + 23 / 2) = 2 x (12 + 11) = 46 pixels up from the large box's bottom edge, 23 / 2
  // being rounded down.
  click.button.y = large->h - 2 * (12 + 23 / 2);
  // Both press and release are sent, since the box closes only when the button is released over
  // OK.
  for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    click.type = type;
    twice.Handle(click);
  }
  EXPECT_TRUE(twice.Done());
}

}  // namespace
