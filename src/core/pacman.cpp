/*
 * While healthy, the player animates, becomes pixel-exact and asks the world for its contacts on
 * each step. Each contact's kind then decides between infection, eating and the freeze.
 */
#include "core/pacman.hpp"

#include "core/food.hpp"
#include "core/freeze.hpp"
#include "core/game.hpp"
#include "core/ghost.hpp"
#include "core/gnarl.hpp"
#include "core/gnarl2.hpp"

namespace core {

void TPacman::Step(int moveCount) {
  ImageSprite::Step(moveCount);
  if (game_.State().Infected) return;
  PixelExact = true;
  game_.World().TestContacts(*this);
}

void TPacman::OnContact(ImageSprite& other) {
  // At most one creature infects per contact, while food and the freeze pickup are each tested on
  // their own.
  if (dynamic_cast<TGhost*>(&other)) {
    game_.Infect(Culprit::Ghost);
  } else if (dynamic_cast<Tgnarl*>(&other)) {
    game_.Infect(Culprit::Gnarl);
  } else if (dynamic_cast<Tgnarl2*>(&other)) {
    game_.Infect(Culprit::Gnarl2);
  }
  if (dynamic_cast<Tfood*>(&other)) game_.EatFood();
  if (dynamic_cast<Tfreeze*>(&other)) game_.TakeFreeze();
}

}  // namespace core
