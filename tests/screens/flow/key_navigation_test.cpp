// The menu, the story and the top ten worked with the keys alone, as the event loop hands
// them on: the arrows move a focus among the buttons, Enter or Space presses the focused
// one, Escape goes back; the first key only shows where the focus is.
#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/game.hpp"
#include "core/game_state.hpp"
#include "platform/ui/colors.hpp"
#include "platform/ui/key_codes.hpp"
#include "platform/widgets/focus_ring.hpp"
#include "screens/DXDrUnit2.hpp"
#include "screens/Unit4.hpp"
#include "screens/Unit5.hpp"
#include "screens/start.hpp"
#include "screens/support/program_fixture.hpp"

namespace screens_test {
namespace {

using platform::kVkDown;
using platform::kVkEscape;
using platform::kVkLeft;
using platform::kVkReturn;
using platform::kVkRight;
using platform::kVkSpace;
using platform::kVkUp;
using screens::Form1;
using screens::Form3;
using screens::Form4;
using screens::Form5;

// A negative code in a key list stands for an auto-repeat of that key: Keys turns -kVkReturn into
// Press of kVkReturn with Repeat set.
constexpr int kEnterHeld = -kVkReturn;  // an auto-repeat of Enter
constexpr int kEscapeHeld = -kVkEscape;

class KeyNavigationTest : public ProgramTest {
 protected:
  void Keys(const std::vector<int>& keys) {
    for (int key : keys) Press({.Key = key < 0 ? -key : key, .Repeat = key < 0});
  }

  // What the player sees on top.
  std::string Where() const {
    if (app.Terminated()) return "ended";
    if (Form1->Visible()) {
      // Indexed by the Difficulty value, read as 0 to 3.
      static const char* const kNames[] = {"no difficulty", "easy", "medium", "hard"};
      return std::string("play ") + kNames[static_cast<int>(Form1->Game().State().Difficulty)];
    }
    if (Form4->Visible()) return "story";
    if (Form5->Visible()) return "top ten";
    if (MainItemsVisible() && !DifficultyItemsVisible()) return "menu";
    if (DifficultyItemsVisible() && !MainItemsVisible()) return "difficulty";
    return "menu showing neither item group, or both";
  }
};

// keys use the negative-code convention of Keys. In the side-window routes, leadsTo "open" means
// the side window stays on top.
struct Route {
  const char* what;
  std::vector<int> keys;
  const char* leadsTo;
};

void PrintTo(const Route& route, std::ostream* os) {
  *os << route.what;
}

class MenuRouteTest : public KeyNavigationTest, public ::testing::WithParamInterface<Route> {};

TEST_P(MenuRouteTest, LeadsWhereTheKeysSay) {
  Keys(GetParam().keys);
  EXPECT_EQ(Where(), GetParam().leadsTo);
}

// Traced examples: for Story, Down shows the focus on New Game, Right steps to High scores, Down
// steps to Story, and Return opens it. For Quit, the first Up only shows the focus, and the second
// wraps from New Game to the last item.
const Route kMenuRoutes[] = {
    {"the first key only shows the focus", {kVkReturn}, "menu"},
    {"the first arrow only shows the focus, on New Game", {kVkDown, kVkReturn}, "difficulty"},
    {"Space presses as Enter does", {kVkSpace, kVkSpace}, "difficulty"},
    {"High scores", {kVkDown, kVkDown, kVkReturn}, "top ten"},
    {"Story", {kVkDown, kVkRight, kVkDown, kVkReturn}, "story"},
    {"Quit, up from the first item round to the last", {kVkUp, kVkUp, kVkReturn}, "ended"},
    {"Left goes back as Up does", {kVkLeft, kVkDown, kVkDown, kVkLeft, kVkReturn}, "top ten"},
    {"Easy, the first difficulty", {kVkReturn, kVkReturn, kVkReturn}, "play easy"},
    {"Medium", {kVkReturn, kVkReturn, kVkDown, kVkReturn}, "play medium"},
    {"Hard, up round past Cancel", {kVkReturn, kVkReturn, kVkUp, kVkUp, kVkReturn}, "play hard"},
    {"Cancel", {kVkReturn, kVkReturn, kVkUp, kVkReturn}, "menu"},
    {"Escape is Cancel", {kVkDown, kVkReturn, kVkEscape}, "menu"},
    {"Escape on the main items does nothing", {kVkEscape, kVkEscape}, "menu"},
    {"a held Enter presses once", {kVkReturn, kVkReturn, kEnterHeld, kEnterHeld}, "difficulty"},
    {"a held Escape goes back once", {kVkReturn, kVkReturn, kVkEscape, kEscapeHeld}, "menu"},
    {"other keys do nothing", {'A', kVkReturn, platform::kVkTab, kVkReturn}, "difficulty"},
    {"back from a game, the focus waits for a key again",
     {kVkReturn, kVkReturn, kVkReturn, kVkEscape, kVkReturn},
     "menu"},
};

// Instances are named by index because the descriptions contain spaces, which gtest names do not
// allow.
INSTANTIATE_TEST_SUITE_P(Routes, MenuRouteTest, ::testing::ValuesIn(kMenuRoutes),
                         [](const auto& info) { return "Route" + std::to_string(info.index); });

enum class Side { Story, TopTen };

void PrintTo(Side side, std::ostream* os) {
  *os << (side == Side::Story ? "story" : "top ten");
}

class SideWindowRouteTest : public KeyNavigationTest,
                            public ::testing::WithParamInterface<std::tuple<Side, Route>> {
 protected:
  Side Opened() const { return std::get<0>(GetParam()); }
  const char* OpenedName() const { return Opened() == Side::Story ? "story" : "top ten"; }
  // Down shows the focus on New Game. Each further Down steps one item: two in all reach High
  // scores, three reach Story.
  void Open() {
    Keys(Opened() == Side::Story ? std::vector<int>{kVkDown, kVkDown, kVkDown, kVkReturn}
                                 : std::vector<int>{kVkDown, kVkDown, kVkReturn});
  }
};

TEST_P(SideWindowRouteTest, LeadsWhereTheKeysSayAndBackToTheButtonThatOpenedIt) {
  const Route& route = std::get<1>(GetParam());
  Open();
  ASSERT_EQ(Where(), OpenedName());

  Keys(route.keys);
  // A route ending in "open" expects whichever side window this instance opened.
  EXPECT_EQ(Where(), route.leadsTo == std::string("open") ? OpenedName() : route.leadsTo);

  // The menu is reached first, then Return presses the menu's focused button. Getting the same
  // side window again proves that the focus stayed on the button that opened it.
  if (Where() != "menu") Keys({kVkEscape});
  Keys({kVkReturn});
  EXPECT_EQ(Where(), OpenedName()) << "the menu's focus stays on the button that opened it";
}

const Route kSideWindowRoutes[] = {
    {"Escape", {kVkEscape}, "menu"},
    {"Enter on Close, once the focus shows", {kVkReturn, kVkReturn}, "menu"},
    {"Space on Close", {kVkDown, kVkSpace}, "menu"},
    {"the arrows keep to Close", {kVkUp, kVkRight, kVkDown, kVkReturn}, "menu"},
    {"the first key only shows the focus", {kVkSpace}, "open"},
};

// The two sides combined with five routes give ten instances. info.index runs over all ten, so the
// names run Story0 to Story4 and then TopTen5 to TopTen9.
INSTANTIATE_TEST_SUITE_P(Routes, SideWindowRouteTest,
                         ::testing::Combine(::testing::Values(Side::Story, Side::TopTen),
                                            ::testing::ValuesIn(kSideWindowRoutes)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) == Side::Story ? "Story"
                                                                                     : "TopTen") +
                                  std::to_string(info.index);
                         });

// The focus mark is drawn around the plate of the focused button, over the backdrop, only
// once a key has shown it, and goes with the focus.
class FocusMarkTest : public KeyNavigationTest {
 protected:
  // The presenter keeps the frame surface it is handed. The first Present sets frame_ before any
  // key is pressed.
  FocusMarkTest() {
    app.SetPresenter(
        [this](SDL_Surface* frame, bool, const std::vector<SDL_Rect>*) { frame_ = frame; });
    Present();
  }

  void Present() {
    if (app.NeedsPresent()) app.PresentNow();
  }

  // How many of the ring's pixels show the mark's colour in the frame last presented, and
  // how many there are.
  std::pair<int, int> MarkedOf(const platform::Image& button) const {
    // Ring rows are in the form's coordinates, so the form's origin shifts them into the frame.
    // Only the low 24 bits are compared, so alpha is ignored. Pixels are read as 32-bit values.
    const SDL_Point origin = app.FormOrigin(button.Parent());
    int marked = 0;
    int all = 0;
    for (const SDL_Rect& row : platform::FocusRing(button)) {
      for (int x = row.x; x < row.x + row.w; ++x) {
        const auto* pixels =
            static_cast<const std::uint8_t*>(frame_->pixels) + (origin.y + row.y) * frame_->pitch;
        const std::uint32_t pixel =
            reinterpret_cast<const std::uint32_t*>(pixels)[origin.x + x] & 0xFFFFFF;
        marked += pixel == (platform::kFocusMark.Argb() & 0xFFFFFF);
        ++all;
      }
    }
    return {marked, all};
  }

  // Requiring all > 0 keeps an empty ring from counting as marked. Unmarked needs no pixel in the
  // mark's colour at all.
  bool Marked(const platform::Image& button) const {
    const auto [marked, all] = MarkedOf(button);
    return all > 0 && marked == all;
  }
  bool Unmarked(const platform::Image& button) const { return MarkedOf(button).first == 0; }

  SDL_Surface* frame_ = nullptr;
};

TEST_F(FocusMarkTest, ShowsFromTheFirstKeyAroundTheFocusedPlateAndMovesWithIt) {
  ASSERT_NE(frame_, nullptr);
  for (const platform::Image* button : {&Form3->Image1, &Form3->Image8, &Form3->Image3}) {
    EXPECT_TRUE(Unmarked(*button)) << "no mark before a key";
  }

  Press(kVkDown);
  Present();
  EXPECT_TRUE(Marked(Form3->Image1));
  EXPECT_TRUE(Unmarked(Form3->Image8));

  Press(kVkDown);
  Present();
  EXPECT_TRUE(Unmarked(Form3->Image1)) << "the old ring is drawn over";
  EXPECT_TRUE(Marked(Form3->Image8));

  Press(kVkUp);
  Press(kVkReturn);  // New Game: the focus goes to Easy
  Present();
  EXPECT_TRUE(Marked(Form3->Image4));

  // Return presses Easy and starts a game, and Escape leaves it. After that, Image1 must show no
  // ring until another key is pressed.
  Press(kVkReturn);  // a game, and back to the menu: the mark waits for a key again
  Press(kVkEscape);
  Present();
  EXPECT_TRUE(Unmarked(Form3->Image1));
}

TEST_F(FocusMarkTest, RingsTheCloseButtonOfTheStoryAndTheTopTen) {
  // The menu's focus shown on New Game, moved to High scores; back on it, to Story.
  for (const auto& [open, button] :
       {std::pair{std::vector<int>{kVkDown, kVkDown, kVkReturn}, &Form5->Image1},
        std::pair{std::vector<int>{kVkDown, kVkReturn}, &Form4->Image1}}) {
    // The side window opens with its focus hidden. The first Down only shows it, on Close, and the
    // Escape at the end returns to the menu for the next pass.
    Keys(open);
    Present();
    ASSERT_TRUE(button->Parent().Visible());
    EXPECT_TRUE(Unmarked(*button));
    Press(kVkDown);
    Present();
    EXPECT_TRUE(Marked(*button));
    Press(kVkEscape);
  }
}

}  // namespace
}  // namespace screens_test
