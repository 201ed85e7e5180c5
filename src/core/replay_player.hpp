#pragma once

#include <cstdint>
#include <optional>

#include "core/game.hpp"
#include "core/replay.hpp"
#include "core/replay_log.hpp"

namespace core {

// Plays a replay through a game's own frame step: the game is set to the replay's start
// and started, then each Step plays the presses, placement ticks and directions of one
// frame. The game's recorder, if any, must be detached meanwhile.
class ReplayPlayer {
 public:
  // Throws common::Error when the game cannot take the replay (no actors, another field
  // size, a picture it does not have).
  ReplayPlayer(Game& game, const Replay& replay);

  // Plays the next frame; false, playing nothing, once the replay is over.
  bool Step();
  bool Over() const { return over_; }
  std::uint32_t FramesPlayed() const { return frames_; }
  // The first frame (from 1) after which the game's state differs from the recorded one.
  std::optional<std::uint32_t> PartedAt() const { return partedAt_; }
  // Once over: the game went as recorded every frame and came to the recorded score and
  // final state.
  bool Matches() const;

 private:
  Game& game_;
  const Replay& replay_;
  ReplayLogReader log_;
  std::uint32_t frames_ = 0;
  bool over_ = false;
  std::optional<std::uint32_t> partedAt_;
};

struct ReplayCheck {
  std::int32_t Score = 0;
  std::uint32_t Frames = 0;
  bool Matches = false;
  // Where the game parted from the recorded one; the last frame when only the final state
  // differs.
  std::optional<std::uint32_t> PartedAt;
};

// Plays the whole replay as fast as the game runs.
ReplayCheck CheckReplay(Game& game, const Replay& replay);

}  // namespace core
