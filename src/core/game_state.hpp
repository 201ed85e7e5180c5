#pragma once

#include <cstdint>

namespace core {

enum class Difficulty { None, Easy, Medium, Hard };

// Which creature caught the player last.
enum class Culprit { None, Ghost, Gnarl, Gnarl2 };

// The variables of the game. One record lives as long as the program: a new game resets
// only what StartGame lists, everything else carries over from the game before. The energy
// is not kept here: the play screen's energy bar holds it (Host::Energy).
struct GameState {
  core::Difficulty Difficulty = core::Difficulty::None;
  std::int32_t Score = 0;
  bool Infected = false;
  core::Culprit Culprit = core::Culprit::None;
  std::int32_t SpacePresses = 0;
  bool FreezeOnField = false;
  bool FreezeActive = false;
  std::int32_t FreezeFrames = 0;
  // Extended precision on purpose: the creatures' paths depend on how these round.
  long double GhostSpeed = 0;
  long double GnarlSpeed = 0;
  long double Gnarl2Speed = 0;
};

}  // namespace core
