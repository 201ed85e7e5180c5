#pragma once

#include <cstdint>
#include <optional>

#include "core/replay.hpp"
#include "core/replay_log.hpp"

namespace core {

// Records every game its Game plays, from StartGame to the frame the energy runs out or to
// Escape; the game calls it, the window only reads the finished replay. Between games
// (menus, the game over) it records nothing.
class ReplayRecorder {
 public:
  void Begin(GameSnapshot start);
  bool Recording() const { return recording_; }
  void Frame(const Directions& input, std::uint8_t tag) {
    log_.Frame(input);
    current_.Tags.push_back(static_cast<char>(tag));
  }
  void Event(ReplayEvent event) {
    if (recording_) log_.Event(event);
  }
  void End(GameSnapshot final);

  // The last game recorded to its end, or none yet.
  const std::optional<Replay>& Finished() const { return finished_; }

 private:
  bool recording_ = false;
  Replay current_;
  ReplayLogWriter log_;
  std::optional<Replay> finished_;
};

}  // namespace core
