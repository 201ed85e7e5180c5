// Remakes the recorded games in the folder given (tests/core/recorded_games): each
// game's replay and, one line a frame, the hash of its state after that frame. Remake
// them only when a rule changes on purpose or the replay format's version does: then
// every game parts from its recording, and the new files are the new rules' record.
#include <cinttypes>
#include <cstdio>
#include <fstream>

#include "recorded_games.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: recorded_games_maker FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  for (const core_test::RecordedGame& game : core_test::kRecordedGames) {
    std::vector<std::uint64_t> hashes;
    core::Replay replay = core_test::RecordScripted(game.Script, &hashes);
    // Fixed, so that remaking unchanged rules changes no byte.
    replay.Date = "2026-12-16 00:00:00 UTC";
    replay.Name = game.Name;
    std::ofstream(core_test::ReplayPath(folder, game.Name), std::ios::binary)
        << core::WriteReplay(replay);
    std::ofstream frames(core_test::FramesPath(folder, game.Name), std::ios::binary);
    for (const std::uint64_t hash : hashes) {
      char line[24];
      std::snprintf(line, sizeof line, "%016" PRIx64 "\n", hash);
      frames << line;
    }
    std::printf("%s: score %d, %u frames\n", game.Name, static_cast<int>(replay.Score),
                static_cast<unsigned>(replay.Frames));
  }
  return 0;
}
