/*
 * Checks the menu window: what it shows at start, New Game swapping the main items for the
 * difficulty items and Cancel swapping them back, and Quit ending the program. One test checks
 * that the menu's backdrop and the play field's surface are held only while their window shows,
 * and that the field still paints its backdrop after the picture files are deleted. A
 * parameterised test checks the game settings each difficulty button starts with.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "assets/game_files.hpp"
#include "assets/picture_file.hpp"
#include "core/game.hpp"
#include "platform/ui/key_codes.hpp"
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

// The item's position appears in the failure message, so a failing control can be found.
void ExpectVisible(const std::vector<const platform::Control*>& items, bool visible) {
  for (const platform::Control* item : items) {
    EXPECT_EQ(item->Visible(), visible) << "item at " << item->Left() << "," << item->Top();
  }
}

// SetUp copies the pictures before the program starts. Because members are destroyed in reverse
// order, program goes before folder.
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
  // Both the base folder and the score folder are the play folder, which is the working directory.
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
  // The click on Quit's old place does not end the program.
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

// Expects a new decode of the picture (a different surface) with the same size and identical
// pixels.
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

// The share of the field's pixels that show its backdrop: all but the actors and texts.
double ShareShowingBackdrop(const SDL_Surface* field, const assets::Picture& backdrop) {
  int same = 0;
  for (int y = 0; y < field->h; ++y) {
    // pitch counts bytes, so each row is found through a byte pointer before it is read as 32-bit
    // pixels.
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(field->pixels) + y * field->pitch);
    for (int x = 0; x < field->w; ++x) same += row[x] == backdrop.Pixel(x, y);
  }
  // The result is the share of matching pixels: for example, 95,000 matches in 100,000 pixels
  // gives 0.95.
  return static_cast<double>(same) / (field->w * field->h);
}

// The menu's backdrop is decoded only while the menu shows, and the field's surface is
// held only while the play window shows; the field's backdrop is never held decoded, yet
// the field shows it each time, though the picture files are gone by then.
TEST_F(MenuTest, BackdropsAndTheFieldAreHeldOnlyWhileTheirWindowShows) {
  constexpr std::uint64_t kSomeFrames = 100;
  constexpr double kMostlyBackdrop = 0.95;
  // The reference backdrop is decoded from the source pictures folder, which remains after the
  // play folder's pictures are deleted.
  const assets::Picture backdrop =
      assets::LoadPicture(std::filesystem::path(VOREZORE_PICTURES_DIR) / assets::kBackgroundFile);
  const assets::Picture& menu = Form3->Image9.Picture();
  ASSERT_FALSE(menu.Empty());
  EXPECT_TRUE(Form1->DXImageList1.Find("Background").GetPicture().Empty());
  EXPECT_EQ(Form1->DXDraw1.Surface(), nullptr);
  // Kept so that, after the menu's picture is decoded again, the new pixels can be compared with
  // these.
  const assets::Picture menuBefore = menu.Share();

  program.Click(Form3->Label1);
  program.Click(Form3->Label4);  // Easy
  ASSERT_TRUE(Form1->Visible());
  // Starting a game lets go of the menu's decoded backdrop.
  EXPECT_TRUE(menu.Empty());
  program.Run(kSomeFrames);
  ASSERT_NE(Form1->DXDraw1.Surface(), nullptr);
  EXPECT_GT(ShareShowingBackdrop(Form1->DXDraw1.Surface(), backdrop), kMostlyBackdrop);

  // With the pictures deleted, going back to the menu must still give the same menu pixels, and
  // the next game must still show the field's backdrop.
  std::filesystem::remove_all(folder.Pictures());
  program.Press(platform::kVkEscape);
  ASSERT_TRUE(Form3->Visible());
  EXPECT_EQ(Form1->DXDraw1.Surface(), nullptr);
  ExpectSamePixels(menu, menuBefore);

  program.Click(Form3->Label1);
  program.Click(Form3->Label4);
  ASSERT_TRUE(Form1->Visible());
  program.Run(kSomeFrames);
  ASSERT_NE(Form1->DXDraw1.Surface(), nullptr);
  EXPECT_GT(ShareShowingBackdrop(Form1->DXDraw1.Surface(), backdrop), kMostlyBackdrop);
  EXPECT_TRUE(Form1->DXImageList1.Find("Background").GetPicture().Empty());
  EXPECT_TRUE(program.messages.empty());
}

struct DifficultyCase {
  const char* name;
  // A pointer to the TForm3 label that is the button; the test reaches it with ->*.
  platform::Label screens::TForm3::*button;
  core::Difficulty difficulty;
  // Compared exactly with EXPECT_EQ, so the literal must equal the state's value exactly.
  long double ghostSpeed;
};

void PrintTo(const DifficultyCase& choice, std::ostream* out) {
  *out << choice.name;
}

class DifficultyTest : public MenuTest, public ::testing::WithParamInterface<DifficultyCase> {};

TEST_P(DifficultyTest, SetsTheDifficultyHidesTheMenuAndStartsAGame) {
  program.Click(Form3->Label1);
  // First New Game, then the parameter's difficulty caption.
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

// Each case is named after its name field, for example
// DifficultyTest.SetsTheDifficultyHidesTheMenuAndStartsAGame/Easy.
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
