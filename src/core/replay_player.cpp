/*
 * Replays a recorded game against a live Game. The constructor restores the start snapshot and
 * starts the game, and each Step feeds one logged step and compares the game's frame hash with the
 * recorded tag. CheckReplay runs Step to the end and sums up the result, with partedAt_ keeping
 * the first mismatching frame.
 */
#include "core/replay_player.hpp"

#include "common/key_codes.hpp"

namespace core {

ReplayPlayer::ReplayPlayer(Game& game, const Replay& replay)
    : game_(game), replay_(replay), log_(replay.Log) {
  game_.Restore(replay_.Start);
  game_.StartGame();
}

bool ReplayPlayer::Step() {
  if (over_) return false;
  const ReplayStep step = log_.Next();
  // Presses come before ticks, and both are played even on the step where the log ends.
  for (int i = 0; i < step.Spaces; ++i) game_.KeyPressed(common::keys::kVkSpace);
  for (int i = 0; i < step.Ticks; ++i) game_.PlaceFreeze();
  if (step.End || step.Escape) {
    over_ = true;
    return false;
  }
  const bool ended = game_.FrameStep(step.Input).GameEnded;
  ++frames_;
  // Only the low byte of FrameHash is recorded per frame, so only that byte is compared; frames_
  // counts from 1, hence the index frames_ - 1.
  if (!partedAt_ && static_cast<std::uint8_t>(game_.FrameHash()) !=
                        static_cast<std::uint8_t>(replay_.Tags[frames_ - 1])) {
    partedAt_ = frames_;
  }
  // A game that ends before its log does has parted from the recorded one.
  if (ended && frames_ < replay_.Frames) {
    if (!partedAt_) partedAt_ = frames_;
    over_ = true;
  }
  return true;
}

bool ReplayPlayer::Matches() const {
  return over_ && !partedAt_ && frames_ == replay_.Frames && game_.State().Score == replay_.Score &&
         SnapshotHash(game_.Snapshot()) == replay_.FinalHash;
}

ReplayCheck CheckReplay(Game& game, const Replay& replay) {
  ReplayPlayer player(game, replay);
  while (player.Step()) {
  }
  ReplayCheck check{.Score = game.State().Score,
                    .Frames = player.FramesPlayed(),
                    .Matches = player.Matches(),
                    .PartedAt = player.PartedAt()};
  // A replay that went as recorded on every frame but failed the final checks reports its last
  // played frame.
  if (!check.Matches && !check.PartedAt) check.PartedAt = player.FramesPlayed();
  return check;
}

}  // namespace core
