#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support_replay.hpp"

namespace core_test {

// The recorded games that pin the rules, made by recorded_games_maker from these scripts
// through the real core with the fixture pictures. Each names what it shows.
struct RecordedGame {
  const char* Name;
  PlayScript Script;
};

inline const std::array<RecordedGame, 3> kRecordedGames{{
    // Food eaten, infections cured, to the game over.
    {"easy_game_over", {.Difficulty = core::Difficulty::Easy, .GameSeed = 21, .PlayerSeed = 3}},
    // Several placement ticks, freezes taken, and a pause between two ticks.
    {"medium_ticks_and_pause",
     {.Difficulty = core::Difficulty::Medium,
      .GameSeed = 5,
      .PlayerSeed = 8,
      .HoldFrames = 20,
      .InfectedSpaceOneIn = 1,
      .TickEvery = 400,
      .PauseAt = 900,
      .MostFrames = 3000}},
    // After a game left with Escape, whose state carries over; left with Escape itself.
    {"hard_after_a_game",
     {.Difficulty = core::Difficulty::Hard,
      .GameSeed = 9,
      .PlayerSeed = 4,
      .InfectedSpaceOneIn = 2,
      .MostFrames = 1500,
      .WarmUpFrames = 400}},
}};

inline std::filesystem::path ReplayPath(const std::filesystem::path& folder, const char* name) {
  return folder / (std::string(name) + ".vzr");
}
inline std::filesystem::path FramesPath(const std::filesystem::path& folder, const char* name) {
  return folder / (std::string(name) + ".frames");
}

}  // namespace core_test
