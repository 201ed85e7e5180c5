/*
 * Captures one game at a time. Begin resets the replay and the log, Frame and Event append to
 * them, and End fills in the score, frame count, final hash, date and encoded log before moving
 * the replay into finished_.
 */
#include "core/replay_recorder.hpp"

#include <utility>

namespace core {

void ReplayRecorder::Begin(GameSnapshot start) {
  current_ = Replay{};
  current_.Start = std::move(start);
  log_ = ReplayLogWriter{};
  recording_ = true;
}

void ReplayRecorder::End(GameSnapshot final) {
  if (!recording_) return;
  recording_ = false;
  current_.Score = final.State.Score;
  current_.Frames = static_cast<std::uint32_t>(current_.Tags.size());
  current_.FinalHash = SnapshotHash(final);
  current_.Date = NowUtcText();
  current_.Log = log_.Encoded();
  finished_ = std::move(current_);
}

}  // namespace core
