#pragma once

#include <cstdint>
#include <string>

#include "core/game.hpp"
#include "core/game_snapshot.hpp"
#include "core/replay.hpp"
#include "core/replay_player.hpp"

namespace screens {

// One recorded game watched in the play window's game: while it lives the game plays the
// replay and records nothing; when it goes, the game is as it was before, so that watching
// never changes the next game played.
class ReplayWatch {
 public:
  // Throws common::Error, changing nothing, when the game cannot take the replay.
  ReplayWatch(core::Game& game, core::Replay replay);

  // Plays the next frame; false, playing nothing, once the replay is over.
  bool Step() { return player_.Step(); }
  std::uint32_t FramesPlayed() const { return player_.FramesPlayed(); }
  // The player's name as shown, empty for a game saved under none.
  const std::string& Name() const { return name_; }

 private:
  // The game's carried-over state and recorder, put back when it goes: also when the
  // player cannot be made, as members already made go then too.
  class KeptGame {
   public:
    explicit KeptGame(core::Game& game);
    ~KeptGame();
    KeptGame(const KeptGame&) = delete;
    KeptGame& operator=(const KeptGame&) = delete;

   private:
    core::Game& game_;
    core::GameSnapshot before_;
    core::ReplayRecorder* recorder_;
  };

  core::Replay replay_;  // before the player, which reads it
  std::string name_;
  KeptGame kept_;
  core::ReplayPlayer player_;
};

}  // namespace screens
