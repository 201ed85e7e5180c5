#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/game.hpp"
#include "platform/key_codes.hpp"
#include "screens/DXDrUnit2.hpp"
#include "screens/game_folders.hpp"
#include "screens/start.hpp"
#include "screens/support/play_folder.hpp"
#include "screens/support/program.hpp"

namespace screens_test {
namespace {

using screens::Form1;
using screens::Form3;

std::vector<const platform::Control*> MainItems() {
  return {&Form3->Image1, &Form3->Label1, &Form3->Image8, &Form3->Label2,
          &Form3->Image3, &Form3->Label3, &Form3->Image2, &Form3->Label8};
}

std::vector<const platform::Control*> DifficultyItems() {
  return {&Form3->Image4, &Form3->Label4, &Form3->Image5, &Form3->Label5,
          &Form3->Image6, &Form3->Label6, &Form3->Image7, &Form3->Label7};
}

void ExpectVisible(const std::vector<const platform::Control*>& items, bool visible) {
  for (const platform::Control* item : items) {
    EXPECT_EQ(item->Visible(), visible) << "item at " << item->Left() << "," << item->Top();
  }
}

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.CopyPictures();
    program.Start();
  }

  PlayFolder folder;
  Program program;
};

TEST_F(MenuTest, OpensWithTheMainItemsAndNothingToReport) {
  EXPECT_TRUE(Form3->Visible());
  EXPECT_FALSE(Form1->Visible());
  ExpectVisible(MainItems(), true);
  ExpectVisible(DifficultyItems(), false);
  EXPECT_EQ(screens::BaseDir, folder.Path());
  EXPECT_EQ(screens::ScoreDir, folder.Path());
  EXPECT_TRUE(program.messages.empty());
}

TEST_F(MenuTest, NewGameSwapsTheItemGroupsAndCancelSwapsThemBack) {
  program.Click(Form3->Label1);  // the caption of New Game
  ExpectVisible(MainItems(), false);
  ExpectVisible(DifficultyItems(), true);

  // Where Quit was, the background now takes the click.
  program.Click(Form3->Image2);
  EXPECT_FALSE(program.app.Terminated());
  EXPECT_TRUE(Form3->Visible());

  // The rim of the Cancel picture, outside its caption.
  program.ClickAt(*Form3, Form3->Image7.Left() + 2, Form3->Image7.Top() + 2);
  ExpectVisible(MainItems(), true);
  ExpectVisible(DifficultyItems(), false);
  EXPECT_TRUE(program.messages.empty());
}

TEST_F(MenuTest, QuitEndsTheProgram) {
  program.Click(Form3->Label8);
  EXPECT_TRUE(program.app.Terminated());
}

void ExpectSamePixels(const assets::Picture& now, const assets::Picture& before) {
  ASSERT_EQ(now.Width(), before.Width());
  ASSERT_EQ(now.Height(), before.Height());
  EXPECT_NE(now.Surface(), before.Surface()) << "decoded again";
  for (int y = 0; y < before.Height(); ++y) {
    for (int x = 0; x < before.Width(); ++x) {
      ASSERT_EQ(now.Pixel(x, y), before.Pixel(x, y)) << x << "," << y;
    }
  }
}

// Each backdrop, the menu's and the field's, is decoded only while its window shows, and
// is the same each time, though the picture files are gone by then.
TEST_F(MenuTest, EachBackdropIsHeldOnlyWhileItsWindowShows) {
  const assets::Picture& menu = Form3->Image9.Picture();
  const assets::Picture& field = Form1->DXImageList1.Find("Background").GetPicture();
  ASSERT_FALSE(menu.Empty());
  EXPECT_TRUE(field.Empty());
  const assets::Picture menuBefore = menu.Share();

  program.Click(Form3->Label1);
  program.Click(Form3->Label4);  // Easy
  ASSERT_TRUE(Form1->Visible());
  EXPECT_TRUE(menu.Empty());
  ASSERT_FALSE(field.Empty());
  const assets::Picture fieldBefore = field.Share();

  std::filesystem::remove_all(folder.Pictures());
  program.Press(platform::kVkEscape);
  ASSERT_TRUE(Form3->Visible());
  EXPECT_TRUE(field.Empty());
  ExpectSamePixels(menu, menuBefore);

  program.Click(Form3->Label1);
  program.Click(Form3->Label4);
  ASSERT_TRUE(Form1->Visible());
  ExpectSamePixels(field, fieldBefore);
  EXPECT_TRUE(program.messages.empty());
}

struct DifficultyCase {
  const char* name;
  platform::Label screens::TForm3::*button;
  core::Difficulty difficulty;
  long double ghostSpeed;
};

void PrintTo(const DifficultyCase& choice, std::ostream* out) {
  *out << choice.name;
}

class DifficultyTest : public MenuTest, public ::testing::WithParamInterface<DifficultyCase> {};

TEST_P(DifficultyTest, SetsTheDifficultyHidesTheMenuAndStartsAGame) {
  program.Click(Form3->Label1);
  program.Click(Form3->*GetParam().button);

  EXPECT_FALSE(Form3->Visible());
  EXPECT_TRUE(Form1->Visible());
  const core::GameState& state = Form1->Game().State();
  EXPECT_EQ(state.Difficulty, GetParam().difficulty);
  EXPECT_EQ(state.GhostSpeed, GetParam().ghostSpeed);
  EXPECT_TRUE(Form1->DXTimer1.Enabled());
  EXPECT_EQ(Form1->DXTimer1.Interval(), 14);
  EXPECT_EQ(Form1->ProgressBar1.Position(), 300);
  EXPECT_TRUE(program.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(EachChoice, DifficultyTest,
                         ::testing::Values(DifficultyCase{"Easy", &screens::TForm3::Label4,
                                                          core::Difficulty::Easy, 3.5L},
                                           DifficultyCase{"Medium", &screens::TForm3::Label5,
                                                          core::Difficulty::Medium, 3.7L},
                                           DifficultyCase{"Hard", &screens::TForm3::Label6,
                                                          core::Difficulty::Hard, 3.9L}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace screens_test
