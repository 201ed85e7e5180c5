#pragma once

#include <cstdint>

#include "common/key_codes.hpp"
#include "core/replay.hpp"
#include "core/replay_player.hpp"
#include "core/replay_recorder.hpp"
#include "support_game.hpp"

namespace core_test {

// A player made of dice: it holds a direction for a while, presses Space now and then (in
// bursts while infected), and the placement timer fires on its own pace. Played through
// the real core into a recorder.
struct PlayScript {
  core::Difficulty Difficulty = core::Difficulty::Easy;
  std::uint32_t GameSeed = 7;     // the game's random source
  std::uint32_t PlayerSeed = 11;  // the dice of the player's hands
  int HoldFrames = 12;            // how long one choice of directions is held at most
  int SpaceOneIn = 40;            // a Space press before about one frame in this many
  int InfectedSpaceOneIn = 3;     // the same while infected
  int TickEvery = 714;            // placement timer ticks, in frames (10 s at 14 ms a frame)
  int FirstTick = 71;             // the first tick, in frames
  int PauseAt = -1;               // a pause here: two ticks with no frame between
  int MostFrames = 100000;        // then Escape ends the game
  int WarmUpFrames = 0;           // a game before, left with Escape, whose state carries over
};

// Plays the script's game; the recorder holds it when this returns.
inline void PlayScripted(TestGame& t, const PlayScript& script, core::ReplayRecorder& recorder,
                         std::vector<std::uint64_t>* frameHashes = nullptr) {
  core::SeededRandom dice(script.PlayerSeed);
  int holdLeft = 0;
  int nextTick = script.FirstTick;
  const auto play = [&](int mostFrames, bool recorded) {
    for (int frame = 0; frame < mostFrames; ++frame) {
      if (holdLeft-- <= 0) {
        const int keys = dice.Random(16);
        t.input = {(keys & 1) != 0, (keys & 2) != 0, (keys & 4) != 0, (keys & 8) != 0};
        holdLeft = dice.Random(script.HoldFrames);
      }
      const int spaceOneIn = t.State().Infected ? script.InfectedSpaceOneIn : script.SpaceOneIn;
      if (dice.Random(spaceOneIn) == 0) t.game.KeyPressed(common::keys::kVkSpace);
      if (frame == nextTick) {
        t.game.PlaceFreeze();
        nextTick += script.TickEvery;
      }
      if (recorded && frame == script.PauseAt) {
        t.game.PlaceFreeze();
        t.game.PlaceFreeze();
      }
      const bool ended = t.game.FrameStep(t.input).GameEnded;
      if (recorded && frameHashes) frameHashes->push_back(t.game.FrameHash());
      if (ended) return;
    }
    t.game.KeyPressed(common::keys::kVkEscape);
  };
  t.game.State().Difficulty = script.Difficulty;
  if (script.WarmUpFrames > 0) {
    t.game.StartGame();
    play(script.WarmUpFrames, false);
  }
  t.game.SetRecorder(&recorder);
  t.game.StartGame();
  play(script.MostFrames, true);
  t.game.SetRecorder(nullptr);
}

inline core::Replay RecordScripted(const PlayScript& script,
                                   std::vector<std::uint64_t>* frameHashes = nullptr) {
  TestGame t(script.Difficulty, script.GameSeed);
  t.host.Initialized = false;
  core::ReplayRecorder recorder;
  PlayScripted(t, script, recorder, frameHashes);
  return *recorder.Finished();
}

}  // namespace core_test
