#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "core/replay_disk.hpp"
#include "recorded_games.hpp"

namespace core_test {
namespace {

const std::filesystem::path kFolder = VOREZORE_RECORDED_GAMES;

std::vector<std::uint64_t> ReadFrameHashes(const char* name) {
  std::ifstream in(FramesPath(kFolder, name));
  std::vector<std::uint64_t> hashes;
  std::string line;
  while (std::getline(in, line)) hashes.push_back(std::strtoull(line.c_str(), nullptr, 16));
  return hashes;
}

// What a game showed of the rules, seen frame by frame as it is played back.
struct Shown {
  std::set<core::Difficulty> Difficulties;
  bool FoodEaten = false;
  bool FreezeTaken = false;
  bool InfectionCured = false;
  bool GameOver = false;
  int Ticks = 0;
  bool Pause = false;  // two ticks with no frame between
};

// Plays the recorded game in a fresh run and compares its state with the recorded one
// after every frame: a change to any rule shows as the first frame where they part.
void PlayAsRecorded(const RecordedGame& game, Shown& shown) {
  const core::Replay replay = core::LoadReplay(ReplayPath(kFolder, game.Name));
  const std::vector<std::uint64_t> recorded = ReadFrameHashes(game.Name);
  ASSERT_EQ(recorded.size(), replay.Frames) << game.Name;

  TestGame t(core::Difficulty::Easy, 1);
  t.host.Initialized = false;
  core::ReplayPlayer player(t.game, replay);
  shown.Difficulties.insert(t.State().Difficulty);
  while (true) {
    const core::GameState before = t.State();
    if (!player.Step()) break;
    const std::uint32_t frame = player.FramesPlayed();
    ASSERT_EQ(t.game.FrameHash(), recorded[frame - 1])
        << game.Name << " parts from its recording at frame " << frame << " (score "
        << t.State().Score << ", energy " << t.host.EnergyBar << ")";
    shown.FoodEaten |= t.State().Score != before.Score;
    shown.FreezeTaken |= t.State().FreezeActive && !before.FreezeActive;
    shown.InfectionCured |= before.Infected && !t.State().Infected;
  }
  shown.GameOver |= t.host.EnergyBar == 0;
  EXPECT_TRUE(player.Matches()) << game.Name;
  EXPECT_EQ(t.State().Score, replay.Score) << game.Name;

  core::ReplayLogReader log(replay.Log);
  for (core::ReplayStep step = log.Next(); !step.End; step = log.Next()) {
    shown.Ticks += step.Ticks;
    shown.Pause |= step.Ticks >= 2;
    if (step.Escape) break;
  }
}

TEST(RecordedGames, PlayAsRecordedEveryFrameAndTogetherShowEveryRule) {
  Shown shown;
  for (const RecordedGame& game : kRecordedGames) {
    PlayAsRecorded(game, shown);
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(shown.Difficulties.size(), 3u);
  EXPECT_TRUE(shown.FoodEaten);
  EXPECT_TRUE(shown.FreezeTaken);
  EXPECT_TRUE(shown.InfectionCured);
  EXPECT_TRUE(shown.GameOver);
  EXPECT_GE(shown.Ticks, 4);
  EXPECT_TRUE(shown.Pause);
}

}  // namespace
}  // namespace core_test
