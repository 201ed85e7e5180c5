/*
 * Checks a recorded game with no window. It loads the replay and the game's pictures from BaseDir,
 * then builds a game on a headless host and plays the replay through it. It prints the score and
 * frame count, and on a mismatch it names the frame where play parted from the recording.
 */
#include "screens/replay_check.hpp"

#include <cstdio>

#include "assets/game_files.hpp"
#include "assets/image_set.hpp"
#include "common/error.hpp"
#include "core/game.hpp"
#include "core/random_source.hpp"
#include "core/replay_disk.hpp"
#include "core/replay_player.hpp"
#include "core/rules.hpp"
#include "screens/game_folders.hpp"
#include "screens/headless_host.hpp"

namespace screens {
namespace {

constexpr int kMismatchStatus = 1;

}  // namespace

int CheckReplayFile(const std::filesystem::path& path) {
  try {
    const core::Replay replay = core::LoadReplay(path);
    assets::ImageSet images = assets::MakeGameImageSet();
    assets::LoadPictures(images, BaseDir, assets::kGamePictures);
    HeadlessHost host;
    core::SeededRandom random(0);  // the replay brings its own state
    core::Game game(images, host, random);
    game.CreateActors();
    const core::ReplayCheck check = core::CheckReplay(game, replay);
    std::printf("score %d, %u frames\n", static_cast<int>(check.Score),
                static_cast<unsigned>(check.Frames));
    // Flushed so that the result line comes out before any message written to stderr.
    std::fflush(stdout);
    if (check.Matches) return 0;
    // A mismatch reports the frame held in PartedAt beside the recorded score and frame count.
    std::fprintf(stderr,
                 "vorezore: the game parts from the recorded one at frame %u (recorded: score "
                 "%d, %u frames)\n",
                 static_cast<unsigned>(*check.PartedAt), static_cast<int>(replay.Score),
                 static_cast<unsigned>(replay.Frames));
    return kMismatchStatus;
  } catch (const common::Error& error) {
    std::fprintf(stderr, "vorezore: %s\n", error.what());
    return kMismatchStatus;
  }
}

}  // namespace screens
