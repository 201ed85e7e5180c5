/*
 * Checks how the program behaves when one play picture is absent or has been replaced by bytes
 * that are not a bitmap, and when no pictures are copied at all. Each parameter names one file.
 * SetUp copies every other picture into a fresh play folder, writes the damaged file if asked, and
 * only then starts the program, so the load error comes up while the windows are created. The
 * tests then expect exactly one start-up message, a refusal that names the picture when a
 * difficulty is picked, and the story, high scores, cancel and quit items still answering clicks.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/game.hpp"
#include "screens/DXDrUnit2.hpp"
#include "screens/Unit4.hpp"
#include "screens/Unit5.hpp"
#include "screens/start.hpp"
#include "screens/support/play_folder.hpp"
#include "screens/support/program.hpp"

namespace screens_test {
namespace {

using screens::Form1;
using screens::Form3;

// One test parameter: a file under Pictures, and whether it is left out or overwritten.
struct BadPicture {
  const char* file;
  bool damaged;  // present but unreadable, rather than missing
};

// Lets gtest name the parameter in failure output, as in "damaged player.bmp", instead of dumping
// its bytes.
void PrintTo(const BadPicture& picture, std::ostream* out) {
  *out << (picture.damaged ? "damaged " : "missing ") << picture.file;
}

class MissingPictureTest : public ::testing::TestWithParam<BadPicture> {
 protected:
  void SetUp() override {
    folder.CopyPicturesExcept({GetParam().file});
    // The damaged case recreates the file that CopyPicturesExcept just removed. Its text starts
    // with BM, the bitmap signature, so a check on the first two bytes alone would not reject it.
    if (GetParam().damaged) std::ofstream(Path(), std::ios::binary) << "BM not a bitmap";
    // The program starts only once the folder is ready, so window creation meets the bad file.
    program.Start();
  }

  std::string Path() const { return (folder.Pictures() / GetParam().file).string(); }
  std::string LoadMessage() const {
    // For a missing bkgr.jpg the expected text is "Cannot open file <play
    // folder>/Pictures/bkgr.jpg.", while any damaged file gives the fixed bitmap text.
    return GetParam().damaged ? "Bitmap image is not valid." : "Cannot open file " + Path() + ".";
  }

  PlayFolder folder;
  Program program;
};

TEST_P(MissingPictureTest, IsReportedAtStartAndStopsThePlacementTimer) {
  // ASSERT stops the test if start-up gave other or extra messages; this also makes
  // captions.front() valid below.
  ASSERT_EQ(program.messages, std::vector<std::string>{LoadMessage()});
  EXPECT_EQ(program.captions.front(), "Vorezore");
  EXPECT_FALSE(Form1->CanStartGame());
  EXPECT_FALSE(Form1->Timer1.Enabled());

  // 12 seconds spans the first placement tick at about one second and a ten-second repeat, yet no
  // pickup appears and no new message is raised.
  program.Run(12000);
  EXPECT_FALSE(Form1->Game().State().FreezeOnField);
  EXPECT_EQ(program.messages.size(), 1u);
}

TEST_P(MissingPictureTest, ADifficultyNamesThePictureAndTheMenuStays) {
  program.Click(Form3->Label1);
  program.Click(Form3->Image4);  // Easy

  // The refusal is the second message, after the one from start-up.
  ASSERT_EQ(program.messages.size(), 2u);
  EXPECT_EQ(program.messages[1], "The game cannot start without its picture\n" + Path() + ".");
  EXPECT_TRUE(Form3->Visible());
  EXPECT_TRUE(Form3->Label7.Visible()) << "Cancel is still there to go back";
  EXPECT_FALSE(Form1->Visible());
  // Difficulty staying None shows the refused choice set up no game.
  EXPECT_EQ(Form1->Game().State().Difficulty, core::Difficulty::None);

  program.Click(Form3->Label7);
  EXPECT_TRUE(Form3->Label1.Visible());
}

TEST_P(MissingPictureTest, TheStoryAndTheHighScoresStillOpenAndClose) {
  program.Click(Form3->Label3);  // Story
  EXPECT_TRUE(screens::Form4->Visible());
  program.ClickAt(*Form3, 4, 4);  // the background beside it closes it
  EXPECT_FALSE(screens::Form4->Visible());

  program.Click(Form3->Label2);  // High scores
  EXPECT_TRUE(screens::Form5->Visible());
  program.ClickAt(*Form3, 4, 4);
  EXPECT_FALSE(screens::Form5->Visible());
  EXPECT_TRUE(Form3->Label1.Visible());
  // Opening and closing these windows added nothing to the single start-up message.
  EXPECT_EQ(program.messages.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    EachPlayPicture, MissingPictureTest,
    ::testing::Values(BadPicture{"bkgr.jpg", false}, BadPicture{"player.bmp", false},
                      BadPicture{"gnarl.bmp", false}, BadPicture{"infected.bmp", false},
                      BadPicture{"food.bmp", false}, BadPicture{"frz.bmp", false},
                      BadPicture{"player.bmp", true}),
    [](const auto& info) {
      // Test names become e.g. "missing_bkgr" or "damaged_player". The prefix keeps the two
      // player.bmp cases distinct, because gtest needs unique names.
      std::string name = info.param.file;
      name = name.substr(0, name.find('.'));
      return info.param.damaged ? "damaged_" + name : "missing_" + name;
    });

TEST(NoPicturesTest, EveryWindowReportsItsFirstPictureAndTheMenuStillWorks) {
  PlayFolder folder;
  Program program;
  program.Start();

  ASSERT_GE(program.messages.size(), 2u);
  EXPECT_EQ(program.messages[0],
            "Cannot open file " + (folder.Pictures() / "gnarlba.jpg").string() + ".");
  EXPECT_EQ(program.messages[1],
            "Cannot open file " + (folder.Pictures() / "bkgr.jpg").string() + ".");
  // Later counts are taken relative to this, so only new messages are checked.
  const std::size_t atStart = program.messages.size();

  // Without their pictures the captions still work as buttons.
  program.Click(Form3->Label1);
  EXPECT_TRUE(Form3->Label4.Visible());
  program.Click(Form3->Label5);  // Medium
  ASSERT_EQ(program.messages.size(), atStart + 1);
  EXPECT_NE(program.messages.back().find("bkgr.jpg"), std::string::npos);
  EXPECT_TRUE(Form3->Visible());
  // Quit is clicked while the difficulty items cover it, and again after Cancel brings the main
  // items back; only the second click ends the program.
  program.Click(Form3->Label8);
  EXPECT_FALSE(program.app.Terminated()) << "Quit is hidden behind the difficulty items";
  program.Click(Form3->Label7);
  program.Click(Form3->Label8);
  EXPECT_TRUE(program.app.Terminated());
}

}  // namespace
}  // namespace screens_test
