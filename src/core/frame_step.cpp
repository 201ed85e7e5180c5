/*
 * Runs one frame of play. The freeze is ended or held, the player is steered, energy drains, and
 * recovery is tried. Then the world moves and, when the host gives a target, the background,
 * sprites and head-up text are drawn and presented. A running recording takes the frame's input
 * and hash byte, and it takes a final snapshot when energy runs out.
 */
#include <string>

#include "core/game.hpp"
#include "core/replay_recorder.hpp"
#include "core/rules.hpp"

namespace core {
namespace {

constexpr int kBackgroundItem = 0;
constexpr int kScorePoints = 10;
constexpr int kRatePoints = 8;
// The score sits this far left of the field's right edge and above its bottom edge.
constexpr int kScoreFromRight = 100;
constexpr int kScoreFromBottom = 50;

}  // namespace

FrameOutcome Game::FrameStep(const Directions& input) {
  if (!CanPlay()) return {};
  // EndFreeze runs before HoldFreeze, so the frame after the count reaches kFreezeFrames moves at
  // restored speeds rather than holding once more.
  EndFreeze();
  HoldFreeze();
  SteerPlayer(input.Up, input.Down, input.Left, input.Right);
  DrainAndPark();
  TryRecover();
  DrawTarget* target = host_.Target();
  if (target) images_[kBackgroundItem].Draw(target->Surface(), 0, 0, 0);
  world_.Move(kMoveCount);
  if (target) {
    world_.Draw(target->Surface());
    DrawHeadUp(*target);
    target->Present();
  }
  const FrameOutcome outcome{.GameEnded = host_.Energy() <= 0};
  if (recorder_ && recorder_->Recording()) {
    recorder_->Frame(input, static_cast<std::uint8_t>(FrameHash()));
    if (outcome.GameEnded) recorder_->End(Snapshot());
  }
  return outcome;
}

void Game::DrawHeadUp(DrawTarget& target) {
  target.TextOut(host_.FieldWidth() - kScoreFromRight, host_.FieldHeight() - kScoreFromBottom,
                 "Score:  " + std::to_string(state_.Score), kScorePoints);
  target.TextOut(1, 1, "FPS:  " + std::to_string(host_.FrameRate()), kRatePoints);
}

}  // namespace core
