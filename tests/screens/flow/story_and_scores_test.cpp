/*
 * Checks the story window and the high-score window that open over the menu. Each is opened from
 * its menu caption; while it is open, the main menu items are hidden and its shown flag is set.
 * Every combination of window and way of closing (its picture, its caption, the menu background)
 * hides it again and brings the main items back. Further tests check that clicks on the window's
 * own text keep it open, that the menu background does nothing when no window is open, that the
 * scores are read from the file at every opening, and that the windows still close when no
 * pictures could be loaded.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "platform/ui/form.hpp"
#include "platform/ui/key_codes.hpp"
#include "screens/Unit4.hpp"
#include "screens/Unit5.hpp"
#include "screens/game_folders.hpp"
#include "screens/start.hpp"
#include "screens/support/program_fixture.hpp"

namespace screens_test {
namespace {

using screens::Form3;
using screens::Form4;
using screens::Form5;

// The two side windows, and the three ways of closing one of them, used as test parameters.
enum class Window { Story, Scores };
enum class Closer { Picture, Caption, MenuBackground };

// gtest uses these PrintTo overloads to print the enum parameters readably in failure messages.
void PrintTo(Window window, std::ostream* os) {
  *os << (window == Window::Story ? "story" : "high scores");
}

void PrintTo(Closer closer, std::ostream* os) {
  // Indexed by the enumerator's value, so its order must follow the declaration order of Closer.
  static const char* const kNames[] = {"picture", "caption", "menu background"};
  *os << kNames[static_cast<int>(closer)];
}

class SideWindowTest : public ProgramTest {
 protected:
  platform::Form& Open(Window window) {
    if (window == Window::Story) {
      Click(Form3->Label3);
      return *Form4;
    }
    Click(Form3->Label2);
    return *Form5;
  }

  // Reads the program's global flag that records whether that window is shown.
  static bool Flag(Window window) {
    return window == Window::Story ? screens::StoryShown : screens::ScoresShown;
  }

  // The menu's top-left corner, which no other window covers.
  void ClickMenuBackground() {
    // The menu's origin inside the OS window; a click at an offset of 4,4 lands on the menu's own
    // background.
    const SDL_Point origin = app.FormOrigin(*Form3);
    app.Click(origin.x + 4, origin.y + 4);
  }

  void Close(Window window, Closer closer) {
    // A background click does not depend on which window is open.
    if (closer == Closer::MenuBackground) return ClickMenuBackground();
    if (window == Window::Story) {
      // The cast gives both branches of the conditional a common type, platform::Control&, because
      // the picture and the caption are different widget types.
      Click(closer == Closer::Picture ? static_cast<platform::Control&>(Form4->Image1)
                                      : Form4->Label7);
    } else {
      Click(closer == Closer::Picture ? static_cast<platform::Control&>(Form5->Image1)
                                      : Form5->Label34);
    }
  }
};

class OpenAndCloseTest : public SideWindowTest,
                         public ::testing::WithParamInterface<std::tuple<Window, Closer>> {};

TEST_P(OpenAndCloseTest, HidesTheMainItemsWhileOpenAndGivesThemBack) {
  const auto [window, closer] = GetParam();

  platform::Form& opened = Open(window);
  ASSERT_TRUE(opened.Visible());
  EXPECT_EQ(app.TopmostVisible(), &opened);
  EXPECT_TRUE(Flag(window));
  EXPECT_FALSE(MainItemsVisible());
  EXPECT_FALSE(DifficultyItemsVisible());
  EXPECT_TRUE(Form3->Visible());

  Close(window, closer);

  EXPECT_FALSE(opened.Visible());
  EXPECT_FALSE(Flag(window));
  EXPECT_TRUE(MainItemsVisible());
  EXPECT_FALSE(DifficultyItemsVisible());
  EXPECT_TRUE(messages.empty());
}

// Builds test names such as "StoryByPicture", with kClosers ordered as the Closer enumerators.
std::string WayName(const ::testing::TestParamInfo<std::tuple<Window, Closer>>& info) {
  static const char* const kClosers[] = {"ByPicture", "ByCaption", "ByMenuBackground"};
  const char* window = std::get<0>(info.param) == Window::Story ? "Story" : "Scores";
  return std::string(window) + kClosers[static_cast<int>(std::get<1>(info.param))];
}

// Combine runs all six pairs of window and closer.
INSTANTIATE_TEST_SUITE_P(Ways, OpenAndCloseTest,
                         ::testing::Combine(::testing::Values(Window::Story, Window::Scores),
                                            ::testing::Values(Closer::Picture, Closer::Caption,
                                                              Closer::MenuBackground)),
                         WayName);

class StayOpenTest : public SideWindowTest, public ::testing::WithParamInterface<Window> {};

TEST_P(StayOpenTest, ClicksOnItsOwnTextLeaveItOpen) {
  platform::Form& opened = Open(GetParam());

  const SDL_Point origin = app.FormOrigin(opened);
  // The point 20,20 inside the window falls on its own text, and a click there must not count as a
  // click outside.
  app.Click(origin.x + 20, origin.y + 20);

  EXPECT_TRUE(opened.Visible());
  EXPECT_FALSE(MainItemsVisible());
}

INSTANTIATE_TEST_SUITE_P(Windows, StayOpenTest, ::testing::Values(Window::Story, Window::Scores),
                         [](const auto& info) {
                           return std::string(info.param == Window::Story ? "Story" : "Scores");
                         });

// With nothing open, a background click leaves the main items shown, and it leaves the difficulty
// items shown as well.
TEST_F(SideWindowTest, MenuBackgroundWithNothingOpenChangesNothing) {
  ClickMenuBackground();
  EXPECT_TRUE(MainItemsVisible());
  EXPECT_FALSE(DifficultyItemsVisible());

  Click(Form3->Label1);  // New Game
  ClickMenuBackground();
  EXPECT_FALSE(MainItemsVisible());
  EXPECT_TRUE(DifficultyItemsVisible());

  // Escape on the bare menu does not end the program.
  Press(platform::kVkEscape);
  EXPECT_TRUE(Form3->Visible());
  EXPECT_FALSE(app.Terminated());
}

TEST_F(SideWindowTest, HighScoresShowTheFileAsStoredReadAtEveryOpening) {
  // Values are shown as stored, even a non-number like "abc"; places missing from the file show
  // their default entries.
  WriteTable(
      "[Najbod]\n1=5000\n2=abc\n[Najime]\n1=Tom & Jerry\n2=\xC8"
      "apek\n3=Łukaš\n4=Two  words\n");

  Open(Window::Scores);

  EXPECT_EQ(Form5->Label11.Caption(), "5000");
  EXPECT_EQ(Form5->Label12.Caption(), "abc");
  // Place 3 is not in the file, so its default score of 800 shows.
  EXPECT_EQ(Form5->Label13.Caption(), "800");
  EXPECT_EQ(Form5->Label20.Caption(), "100");
  EXPECT_EQ(Form5->Label21.Caption(), "Tom & Jerry");
  EXPECT_EQ(Form5->Label22.Caption(), "Čapek");  // written on Windows, in Windows-1250
  EXPECT_EQ(Form5->Label23.Caption(), "Łukaš");  // written as UTF-8
  EXPECT_EQ(Form5->Label24.Caption(), "Two  words");
  EXPECT_EQ(Form5->Label30.Caption(), "Gnarlid");
  EXPECT_TRUE(messages.empty());

  Close(Window::Scores, Closer::Caption);
  // Rewriting the file with a single score makes every other place fall back to its default, which
  // proves the file is read at each opening.
  WriteTable("[Najbod]\n10=7\n");
  Open(Window::Scores);

  EXPECT_EQ(Form5->Label11.Caption(), "1000");
  EXPECT_EQ(Form5->Label20.Caption(), "7");
  EXPECT_EQ(Form5->Label21.Caption(), "Gnarlid");
}

// The play folder has no pictures, so the windows have to work with images that failed to load.
class WithoutPicturesTest : public ProgramTest {
 protected:
  WithoutPicturesTest() : ProgramTest(/*withPictures=*/false) {}
};

TEST_F(WithoutPicturesTest, StoryAndHighScoresStillCloseByTheirCaption) {
  const std::string missing =
      "Cannot open file " + (screens::BaseDir / "Pictures" / "botun1.bmp").string() + ".";
  // The test expects exactly two reports that the same picture file is missing.
  EXPECT_EQ(std::count(messages.begin(), messages.end(), missing), 2);

  Click(Form3->Label3);
  ASSERT_TRUE(Form4->Visible());
  Click(Form4->Label7);
  EXPECT_FALSE(Form4->Visible());

  Click(Form3->Label2);
  ASSERT_TRUE(Form5->Visible());
  Click(Form5->Label34);
  EXPECT_FALSE(Form5->Visible());
  EXPECT_TRUE(MainItemsVisible());
}

}  // namespace
}  // namespace screens_test
