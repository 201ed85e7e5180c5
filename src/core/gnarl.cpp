#include "core/gnarl.hpp"

#include "core/difficulty.hpp"
#include "core/freeze.hpp"
#include "core/game.hpp"
#include "core/pacman.hpp"
#include "core/steering.hpp"

namespace core {

// Kept on purpose: during a freeze the gnarl chooses no speed; in the frame the pickup is
// taken it still steps with last frame's (guard) speed, then with the 0 the frame step
// puts there.
void Tgnarl::Step(int moveCount) {
  ImageSprite::Step(moveCount);
  GameState& state = game_.State();
  const DifficultySettings& settings = SettingsFor(state.Difficulty);
  const ImageSprite& pickup = *game_.FreezePickup();
  const ImageSprite& player = *game_.Player();
  if (!state.FreezeActive) state.GnarlSpeed = settings.GnarlChaseSpeed;
  if (pickup.X > 0) {
    if (!state.FreezeActive) state.GnarlSpeed = settings.GnarlGuardSpeed;
    StepToward(*this, Midpoint(pickup, player), state.GnarlSpeed);
  }
  if (pickup.X < 0) StepToward(*this, PositionOf(player), state.GnarlSpeed);
}

}  // namespace core
