#include <algorithm>

#include "core/game.hpp"
#include "core/pacman.hpp"
#include "core/rules.hpp"

namespace core {
namespace {

// Respawn points lie just past the field's corners, or just above its top edge.
constexpr int kRespawnOutside = 5;
constexpr int kRespawnAbove = -15;

}  // namespace

void Game::Infect(Culprit culprit) {
  player_->Image = &images_.Find("Explode");
  state_.Infected = true;
  state_.Culprit = culprit;
}

// Parked before the world moves, so the culprit's own step still takes it one step toward
// its target from there: it stays off the field.
void Game::DrainAndPark() {
  if (!state_.Infected) return;
  host_.SetEnergy(std::max(0, host_.Energy() - 1));
  if (ImageSprite* culprit = CreatureFor(state_.Culprit)) {
    culprit->X = kCulpritParkedAt;
    culprit->Y = kCulpritParkedAt;
  }
}

// Kept on purpose: counts every press, healthy or not, and the count carries over into
// the next game, so presses made while healthy count toward the next cure.
void Game::CountSpace() {
  ++state_.SpacePresses;
}

// Two presses between frames can take the count from 4 straight to 6, so any count of
// five or more cures; otherwise that player would be stranded until the bar ran out.
// Kept on purpose: runs while healthy too; it then resets the player's picture, facing and
// the count, and sends a culprit left from the last game to its respawn point.
void Game::TryRecover() {
  if (state_.SpacePresses < kRecoveryPresses) return;
  state_.Infected = false;
  Respawn(state_.Culprit);
  state_.Culprit = Culprit::None;
  state_.SpacePresses = 0;
  TPacman& player = *player_;
  player.Image = &images_.Find("Pacman");
  player.Width = kPlayerWidth;
  player.Height = player.Image->Height();
  player.FrameCount = kPlayerWalkFrames;
  player.FrameLooped = true;
  player.FrameSpeed = kAnimationSpeed;
  player.FrameBase = kPlayerFacingDown;
}

void Game::Respawn(Culprit culprit) {
  ImageSprite* creature = CreatureFor(culprit);
  if (!creature) return;
  const int width = host_.FieldWidth();
  const int height = host_.FieldHeight();
  switch (culprit) {
    case Culprit::Ghost:
      creature->X = width + kRespawnOutside;
      creature->Y = height + kRespawnOutside;
      break;
    case Culprit::Gnarl:
      creature->X = width - creature->Width - kRespawnOutside;
      creature->Y = kRespawnAbove;
      break;
    case Culprit::Gnarl2:
      creature->X = kRespawnAbove;
      creature->Y = height + kRespawnOutside;
      break;
    case Culprit::None:
      break;
  }
}

}  // namespace core
