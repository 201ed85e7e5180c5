#include "screens/replay_watch.hpp"

#include <utility>

#include "scores/name_codec.hpp"

namespace screens {

ReplayWatch::ReplayWatch(core::Game& game, core::Replay replay)
    : replay_(std::move(replay)),
      name_(replay_.Name ? scores::DecodeStoredName(*replay_.Name) : std::string()),
      kept_(game),
      player_(game, replay_) {}

ReplayWatch::KeptGame::KeptGame(core::Game& game)
    : game_(game), before_(game.Snapshot()), recorder_(game.Recorder()) {
  game_.SetRecorder(nullptr);
}

ReplayWatch::KeptGame::~KeptGame() {
  game_.SetRecorder(recorder_);
  // The game's own snapshot always fits it: Restore has nothing to refuse here.
  try {
    game_.Restore(before_);
  } catch (...) {
  }
}

}  // namespace screens
