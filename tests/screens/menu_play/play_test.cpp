/*
 * Plays a started game through the menu and a fake clock to check drawing, Escape, recording,
 * Space counting, the infection drain and the pickup placement timer. PlayTest copies every
 * picture, starts the program and picks Easy, so each TEST_F begins with Form1 shown and its frame
 * timer running. Run moves the clock one millisecond at a time, and kFrameMs equals the frame
 * timer's interval, so Run(n * kFrameMs) lets n frames pass. PlacementTimerTest builds its own
 * program to watch the placement timer from the moment of start.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/game_files.hpp"
#include "assets/image_set.hpp"
#include "assets/picture_file.hpp"
#include "core/freeze.hpp"
#include "core/game.hpp"
#include "core/ghost.hpp"
#include "core/pacman.hpp"
#include "core/replay_player.hpp"
#include "platform/ui/key_codes.hpp"
#include "screens/DXDrUnit2.hpp"
#include "screens/Unit6.hpp"
#include "screens/gover.hpp"
#include "screens/headless_host.hpp"
#include "screens/start.hpp"
#include "screens/support/play_folder.hpp"
#include "screens/support/program.hpp"

namespace screens_test {
namespace {

using screens::Form1;
using screens::Form3;

// One frame every 14 ms; the tests check that DXTimer1's interval is this value, so 20 frames take
// 280 ms.
constexpr int kFrameMs = 14;

class PlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.CopyPictures();
    program.Start();
    program.Click(Form3->Label1);
    program.Click(Form3->Label4);  // Easy
    // ASSERT so no test runs on a game that picking Easy failed to open.
    ASSERT_TRUE(Form1->Visible());
  }

  // Returns a reference, so tests can both read and alter the live game state.
  core::GameState& State() { return Form1->Game().State(); }

  PlayFolder folder;
  Program program;
};

TEST_F(PlayTest, FramesDrawTheFieldWhileTheWindowHasTheFocus) {
  SDL_Surface* field = Form1->DXDraw1.Surface();
  ASSERT_NE(field, nullptr);
  // The bottom-left corner lies outside every actor's reach in the first frames.
  const assets::Picture background =
      assets::LoadPicture(std::filesystem::path(VOREZORE_PICTURES_DIR) / assets::kBackgroundFile);
  // Bottom-left pixel of the background picture, which the first frames draw unchanged at that
  // corner.
  const std::uint32_t corner = background.Pixel(0, background.Height() - 1);
  const auto pixel = [field] {
    // pitch is in bytes and pixels are 32-bit, so pitch / 4 pixels make one row. With a pitch of
    // 2000 bytes a row is 500 pixels, and (h - 1) * 500 indexes the first pixel of the last row.
    return static_cast<const std::uint32_t*>(field->pixels)[(field->h - 1) * field->pitch / 4];
  };
  ASSERT_NE(pixel(), corner) << "the surface starts out blank";

  // Ten frames pass while inactive; the corner must still not show the background.
  program.app.SetActive(false);
  program.Run(10 * kFrameMs);
  EXPECT_NE(pixel(), corner) << "no frame runs while another program has the focus";

  program.app.SetActive(true);
  program.Run(kFrameMs);
  // A single frame once active is enough to draw the field.
  EXPECT_EQ(pixel(), corner);
}

TEST_F(PlayTest, EscapeReturnsToTheMenuAndRanksNothing) {
  program.Run(20 * kFrameMs);
  program.Press(platform::kVkEscape);

  EXPECT_FALSE(Form1->Visible());
  EXPECT_FALSE(Form1->DXTimer1.Enabled());
  // The frame timer is both disabled and set to interval 0.
  EXPECT_EQ(Form1->DXTimer1.Interval(), 0);
  EXPECT_TRUE(Form3->Visible());
  EXPECT_TRUE(Form3->Label1.Visible());
  EXPECT_FALSE(Form3->Label4.Visible());
  EXPECT_FALSE(screens::Form2->Visible());
  EXPECT_FALSE(screens::Form6->Visible());
  // No high-score file in the play folder means the abandoned game was not ranked.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "hsc.res"));
  EXPECT_TRUE(program.messages.empty());

  // Nothing moves while the menu is shown, and the next game starts afresh.
  const double playerX = Form1->Game().Player()->X;
  // The score is set while the menu shows, so the zero checked after Hard proves the new game
  // reset it.
  State().Score = 700;
  program.Run(10 * kFrameMs);
  EXPECT_EQ(Form1->Game().Player()->X, playerX);
  program.Click(Form3->Label1);
  program.Click(Form3->Label6);  // Hard
  EXPECT_TRUE(Form1->DXTimer1.Enabled());
  EXPECT_EQ(Form1->DXTimer1.Interval(), kFrameMs);
  EXPECT_EQ(State().Score, 0);
  EXPECT_EQ(State().Difficulty, core::Difficulty::Hard);
}

// Played back with the same pictures in a game of its own, the recorded game goes as it went
// here, placement ticks and Space presses included.
TEST_F(PlayTest, AGameIsRecordedAsItWasPlayed) {
  // At 700 ms, several placements fall within the 5.6 seconds played below.
  Form1->Timer1.SetInterval(50 * kFrameMs);  // a pickup placed soon
  // Five rounds of one Space and 80 frames make 400 frames, which clears the 300-frame minimum
  // checked below.
  for (int i = 0; i < 5; ++i) {
    program.Press(platform::kVkSpace);
    program.Run(80 * kFrameMs);
  }
  // Read before Escape, so the replay's score is compared with the game as it stood at its end.
  const core::GameState before = State();
  program.Press(platform::kVkEscape);
  const std::optional<core::Replay>& replay = Form1->Recorder().Finished();
  ASSERT_TRUE(replay);
  EXPECT_GE(replay->Frames, 300u);
  EXPECT_EQ(replay->Score, before.Score);
  EXPECT_NE(replay->Log.find('\x11'), std::string::npos) << "no placement tick recorded";

  assets::ImageSet images = assets::MakeGameImageSet();
  // LoadPictures gets the folder that holds the generated Pictures folder, not the Pictures folder
  // itself.
  assets::LoadPictures(images, std::filesystem::path(VOREZORE_PICTURES_DIR).parent_path(),
                       assets::kGamePictures);
  screens::HeadlessHost host;
  core::SeededRandom random(1);
  core::Game game(images, host, random);
  game.CreateActors();
  const core::ReplayCheck check = core::CheckReplay(game, *replay);
  // value_or(0) prints 0 when the check names no frame.
  EXPECT_TRUE(check.Matches) << "parts at frame " << check.PartedAt.value_or(0);
}

TEST_F(PlayTest, EveryKeyDownOfSpaceCountsRepeatsIncluded) {
  const int before = State().SpacePresses;
  program.Press(platform::kVkSpace);
  // Repeated key-downs count like first presses, while 'A' does not, so three presses are counted
  // in all.
  program.Press({.Key = platform::kVkSpace, .Repeat = true});
  program.Press('A');
  program.Press({.Key = platform::kVkSpace, .Repeat = true});
  EXPECT_EQ(State().SpacePresses, before + 3);
  EXPECT_TRUE(Form1->Visible());

  // Back at the menu, Space is the menu's key and counts for nothing.
  program.Press(platform::kVkEscape);
  // After Escape the menu has the keyboard, and the count stays at three.
  program.Press(platform::kVkSpace);
  EXPECT_EQ(State().SpacePresses, before + 3);
}

TEST_F(PlayTest, AnInfectionDrainsTheBarAndAnEmptyBarOpensTheGameOver) {
  core::TPacman& player = *Form1->Game().Player();
  const core::TGhost& ghost = *Form1->Game().Ghost();
  // Placing the player on the ghost makes the next frame infect it.
  player.X = ghost.X;
  player.Y = ghost.Y;
  program.Run(kFrameMs);
  ASSERT_TRUE(State().Infected);
  // The bar stays full on the infecting frame; it loses one unit per frame from the next one.
  EXPECT_EQ(Form1->ProgressBar1.Position(), 300) << "the drain starts with the next frame";
  program.Run(kFrameMs);
  EXPECT_EQ(Form1->ProgressBar1.Position(), 299);

  // 299 less 298 frames leaves 1, and the game over is not open yet.
  program.Run(298 * kFrameMs);
  EXPECT_EQ(Form1->ProgressBar1.Position(), 1);
  EXPECT_FALSE(screens::Form2->Visible());
  // The frame that empties the bar opens the game over and stops the frame timer.
  program.Run(kFrameMs);
  EXPECT_EQ(Form1->ProgressBar1.Position(), 0);
  EXPECT_TRUE(screens::Form2->Visible());
  EXPECT_TRUE(Form1->Visible()) << "the field stays under the game over";
  EXPECT_FALSE(Form1->DXTimer1.Enabled());
  EXPECT_EQ(Form1->DXTimer1.Interval(), 0);
}

// The first pickup comes about a second after start, while the menu is shown, and the
// next ones every ten seconds.
TEST(PlacementTimerTest, RunsFromProgramStartMenuIncluded) {
  // Uses its own folder and program because the placement timer starts with the program, before
  // any menu click.
  PlayFolder folder;
  folder.CopyPictures();
  Program program;
  program.Start();
  const platform::MessageTimer& timer = screens::Form1->Timer1;
  EXPECT_TRUE(timer.Enabled());
  // A window of up to 4 ms is allowed around one second.
  EXPECT_GE(timer.Interval(), 1000);
  EXPECT_LE(timer.Interval(), 1004);
  EXPECT_FALSE(screens::Form1->Game().State().FreezeOnField);

  // After 1004 ms the first pickup has been placed on the field, and the timer is set again for
  // about ten seconds.
  program.Run(1004);
  EXPECT_TRUE(screens::Form1->Game().State().FreezeOnField);
  EXPECT_GT(screens::Form1->Game().FreezePickup()->X, 0);
  EXPECT_GE(timer.Interval(), 10000);
  EXPECT_LE(timer.Interval(), 10004);
}

}  // namespace
}  // namespace screens_test
