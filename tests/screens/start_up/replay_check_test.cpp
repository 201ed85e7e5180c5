/*
 * Checks that CheckReplayFile replays a file and reports the outcome: each test writes replay
 * bytes to game.vzr in a fresh folder, runs the check with both output streams captured, and
 * compares the status and messages. A replay recorded with the real pictures should print its
 * score and frames; a changed input or a damaged header should return 1 with a message.
 */
#include "screens/replay_check.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/replay.hpp"
#include "screens/game_folders.hpp"
#include "screens/support/recorded_game.hpp"
#include "support/temp_folder.hpp"

namespace screens {
namespace {

core::Replay RecordWithRealPictures() {
  return screens_test::RecordWithRealPictures(core::Difficulty::Medium, 77, 1500);
}

class CheckingAReplay : public testing::Test {
 protected:
  // RecordWithRealPictures loads its pictures from screens::BaseDir, so it is pointed at the
  // folder that holds the build's Pictures before any test records.
  void SetUp() override { BaseDir = std::filesystem::path(VOREZORE_PICTURES_DIR).parent_path(); }

  int Check(const std::string& bytes) {
    const std::filesystem::path file = folder_.Path() / "game.vzr";
    std::ofstream(file, std::ios::binary) << bytes;
    // Both streams are captured before the call and collected right after, so every line the check
    // prints lands in out_ or err_.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = CheckReplayFile(file);
    out_ = testing::internal::GetCapturedStdout();
    err_ = testing::internal::GetCapturedStderr();
    return status;
  }

  test_support::TempFolder folder_;
  std::string out_;
  std::string err_;
};

TEST_F(CheckingAReplay, PrintsTheScoreAndFramesOfAGameThatPlaysAsRecorded) {
  const core::Replay replay = RecordWithRealPictures();
  EXPECT_EQ(Check(core::WriteReplay(replay)), 0) << err_;
  EXPECT_EQ(out_, "score " + std::to_string(replay.Score) + ", " + std::to_string(replay.Frames) +
                      " frames\n");
  EXPECT_EQ(err_, "");
}

TEST_F(CheckingAReplay, NamesTheFrameWhereAChangedInputParts) {
  core::Replay replay = RecordWithRealPictures();
  // The walk's second leg (down) held as the third (left): it parts on that leg's first frame.
  const std::size_t down = replay.Log.find('\x02');
  ASSERT_NE(down, std::string::npos);
  replay.Log[down] = '\x04';
  EXPECT_EQ(Check(core::WriteReplay(replay)), 1);
  EXPECT_NE(err_.find("parts from the recorded one at frame 41 "), std::string::npos) << err_;
}

TEST_F(CheckingAReplay, RefusesADamagedFileOrNoFileWithAMessage) {
  EXPECT_EQ(Check("Vorezore replay 1\nscore: 1\n"), 1);
  EXPECT_EQ(out_, "");
  EXPECT_NE(err_.find("game.vzr: The replay is damaged: its header is cut"), std::string::npos)
      << err_;
  // This call runs outside Check, so its message is not captured and only the status is compared.
  EXPECT_EQ(CheckReplayFile(folder_.Path() / "missing.vzr"), 1);
}

}  // namespace
}  // namespace screens
