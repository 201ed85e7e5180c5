#pragma once

#include "core/game_state.hpp"

namespace core {

// The only settings that differ between the difficulties.
struct DifficultySettings {
  long double GhostSpeed;       // at the start of a game
  long double GnarlChaseSpeed;  // while no freeze pickup lies on the field
  long double GnarlGuardSpeed;  // while one does
  long double Gnarl2Speed;
  int FoodPoints;
};

// No game starts without a chosen difficulty; Difficulty::None reads as Easy so that a
// stray call can never index past the table.
const DifficultySettings& SettingsFor(Difficulty difficulty);

}  // namespace core
