/*
 * Holds one settings table per difficulty and returns the matching one, with None falling back to
 * Easy.
 */
#include "core/difficulty.hpp"

namespace core {
namespace {

// Gnarl2Speed is 1.4 in all three tables; only the other fields differ.
constexpr DifficultySettings kEasy{3.5L, 2.0L, 1.0L, 1.4L, 100};
constexpr DifficultySettings kMedium{3.7L, 2.5L, 1.2L, 1.4L, 250};
constexpr DifficultySettings kHard{3.9L, 3.0L, 1.7L, 1.4L, 500};

}  // namespace

const DifficultySettings& SettingsFor(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::Medium:
      return kMedium;
    case Difficulty::Hard:
      return kHard;
    case Difficulty::Easy:
    case Difficulty::None:
      break;
  }
  return kEasy;
}

}  // namespace core
