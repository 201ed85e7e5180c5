#include "screens/replay_check.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "assets/game_files.hpp"
#include "assets/image_set.hpp"
#include "common/key_codes.hpp"
#include "core/game.hpp"
#include "core/replay.hpp"
#include "core/replay_recorder.hpp"
#include "core/rules.hpp"
#include "screens/game_folders.hpp"
#include "screens/headless_host.hpp"
#include "support/temp_folder.hpp"

namespace screens {
namespace {

// A game with the real pictures: the player walks a square, pressing Space now and then,
// pickups come on their pace, and Escape ends it.
core::Replay RecordWithRealPictures() {
  assets::ImageSet images = assets::MakeGameImageSet();
  assets::LoadPictures(images, BaseDir, assets::kGamePictures);
  HeadlessHost host;
  core::SeededRandom random(77);
  core::Game game(images, host, random);
  game.CreateActors();
  game.State().Difficulty = core::Difficulty::Medium;
  core::ReplayRecorder recorder;
  game.SetRecorder(&recorder);
  game.StartGame();
  for (int frame = 0; frame < 1500; ++frame) {
    const int leg = frame / 40 % 4;
    if (frame % 9 == 0) game.KeyPressed(common::keys::kVkSpace);
    if (frame % 700 == 0) game.PlaceFreeze();
    if (game.FrameStep({leg == 3, leg == 1, leg == 2, leg == 0}).GameEnded) break;
  }
  game.KeyPressed(common::keys::kVkEscape);
  return *recorder.Finished();
}

class CheckingAReplay : public testing::Test {
 protected:
  void SetUp() override { BaseDir = std::filesystem::path(VOREZORE_PICTURES_DIR).parent_path(); }

  int Check(const std::string& bytes) {
    const std::filesystem::path file = folder_.Path() / "game.vzr";
    std::ofstream(file, std::ios::binary) << bytes;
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
  EXPECT_EQ(CheckReplayFile(folder_.Path() / "missing.vzr"), 1);
}

}  // namespace
}  // namespace screens
