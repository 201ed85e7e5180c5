#pragma once

#include <cstdint>

#include "assets/game_files.hpp"
#include "assets/image_set.hpp"
#include "common/key_codes.hpp"
#include "core/game.hpp"
#include "core/random_source.hpp"
#include "core/replay.hpp"
#include "core/replay_recorder.hpp"
#include "screens/game_folders.hpp"
#include "screens/headless_host.hpp"

namespace screens_test {

// A game with the real pictures (from BaseDir), recorded: the player walks a square,
// pressing Space now and then, pickups come on their pace, and Escape ends it after the
// frames given unless the energy ran out before.
inline core::Replay RecordWithRealPictures(core::Difficulty difficulty, std::uint32_t seed,
                                           int frames) {
  assets::ImageSet images = assets::MakeGameImageSet();
  assets::LoadPictures(images, screens::BaseDir, assets::kGamePictures);
  screens::HeadlessHost host;
  core::SeededRandom random(seed);
  core::Game game(images, host, random);
  game.CreateActors();
  game.State().Difficulty = difficulty;
  core::ReplayRecorder recorder;
  game.SetRecorder(&recorder);
  game.StartGame();
  for (int frame = 0; frame < frames; ++frame) {
    const int leg = frame / 40 % 4;
    if (frame % 9 == 0) game.KeyPressed(common::keys::kVkSpace);
    if (frame % 700 == 0) game.PlaceFreeze();
    if (game.FrameStep({leg == 3, leg == 1, leg == 2, leg == 0}).GameEnded) break;
  }
  game.KeyPressed(common::keys::kVkEscape);
  return *recorder.Finished();
}

}  // namespace screens_test
