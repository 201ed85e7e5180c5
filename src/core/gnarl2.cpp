/*
 * Each step animates, then moves toward the midpoint between the food and the player at the
 * state's Gnarl2Speed.
 */
#include "core/gnarl2.hpp"

#include "core/food.hpp"
#include "core/game.hpp"
#include "core/pacman.hpp"
#include "core/steering.hpp"

namespace core {

void Tgnarl2::Step(int moveCount) {
  ImageSprite::Step(moveCount);
  StepToward(*this, Midpoint(*game_.Food(), *game_.Player()), game_.State().Gnarl2Speed);
}

}  // namespace core
