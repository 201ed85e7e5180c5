#include "core/freeze.hpp"
#include "core/game.hpp"
#include "core/replay_recorder.hpp"
#include "core/rules.hpp"

namespace core {

int Game::PlaceFreeze() {
  if (recorder_) recorder_->Event(ReplayEvent::Tick);
  const int period = kPlacementMs + random_.Random(kPlacementJitterMs);
  // Without actors (the pictures failed to load) there is no pickup to place.
  if (freeze_ && !state_.FreezeOnField) {
    PlaceAtRandom(*freeze_);
    state_.FreezeOnField = true;
  }
  return period;
}

// Taking another pickup during a freeze neither restarts nor lengthens it.
void Game::TakeFreeze() {
  state_.FreezeOnField = false;
  freeze_->X = kFreezeParkedAt;
  freeze_->Y = kFreezeParkedAt;
  state_.FreezeActive = true;
}

void Game::EndFreeze() {
  if (state_.FreezeFrames != kFreezeFrames) return;
  state_.GhostSpeed = kGhostSpeedAfterFreeze;
  state_.GnarlSpeed = kGnarlRestSpeed;
  state_.Gnarl2Speed = kGnarl2Speed;
  state_.FreezeFrames = 0;
  state_.FreezeActive = false;
}

void Game::HoldFreeze() {
  if (!state_.FreezeActive) return;
  state_.GhostSpeed = 0;
  state_.GnarlSpeed = 0;
  state_.Gnarl2Speed = 0;
  ++state_.FreezeFrames;
}

}  // namespace core
