/*
 * Builds the six actors once from the image set and starts games by resetting speeds, score,
 * energy, infection, pictures and positions. Key presses, eating food and random placement are
 * handled here as well. CreateActors must run before StartGame can succeed, and every later game
 * reuses the same actors. When a recorder is set, it gets a snapshot as each game begins and Space
 * or Escape events as they come.
 */
#include "core/game.hpp"

#include "common/key_codes.hpp"

#include "core/difficulty.hpp"
#include "core/food.hpp"
#include "core/freeze.hpp"
#include "core/ghost.hpp"
#include "core/gnarl.hpp"
#include "core/gnarl2.hpp"
#include "core/pacman.hpp"
#include "core/replay_recorder.hpp"
#include "core/rules.hpp"

namespace core {
namespace {

constexpr int kPickupWidth = 20;
constexpr int kCreatureWidth = 35;
constexpr int kCreatureFrames = 2;

constexpr double kPlayerStart = 10;
constexpr int kCornerMargin = 5;  // creatures start this far inside their corners

// Gives a sprite a looping animation and leaves its current frame where it is.
void Animate(ImageSprite& sprite, int frameCount, double frameSpeed) {
  sprite.FrameCount = frameCount;
  sprite.FrameLooped = true;
  sprite.FrameSpeed = frameSpeed;
}

}  // namespace

Game::Game(assets::ImageSet& images, Host& host, RandomSource& random)
    : images_(images), host_(host), random_(random) {}

Game::~Game() = default;

// The jitter comes from the same random source as placement, so drawing it advances the sequence
// that later placements see.
int Game::FirstPlacementPeriod() {
  return kFirstPlacementMs + random_.Random(kPlacementJitterMs);
}

void Game::CreateActors() {
  // Without this guard a second call would add a second set of actors to the world.
  if (HasActors()) return;
  const assets::ImageItem& pacman = images_.Find("Pacman");
  const assets::ImageItem& food = images_.Find("Food");
  const assets::ImageItem& freeze = images_.Find("Freeze");
  const assets::ImageItem& ghost = images_.Find("Ghost");

  player_ = std::make_unique<TPacman>(*this, pacman);
  food_ = std::make_unique<Tfood>(food);
  freeze_ = std::make_unique<Tfreeze>(freeze);
  ghost_ = std::make_unique<TGhost>(*this, ghost);
  // The three creatures all start from the Ghost picture.
  gnarl_ = std::make_unique<Tgnarl>(*this, ghost);
  gnarl2_ = std::make_unique<Tgnarl2>(*this, ghost);

  player_->Width = kPlayerWidth;
  Animate(*player_, kPlayerWalkFrames, kAnimationSpeed);
  food_->Width = kPickupWidth;
  freeze_->Width = kPickupWidth;
  freeze_->X = kFreezeParkedAt;
  freeze_->Y = kFreezeParkedAt;
  for (ImageSprite* creature :
       {static_cast<ImageSprite*>(ghost_.get()), static_cast<ImageSprite*>(gnarl_.get()),
        static_cast<ImageSprite*>(gnarl2_.get())}) {
    creature->Width = kCreatureWidth;
    Animate(*creature, kCreatureFrames, kAnimationSpeed);
  }
  for (ImageSprite* sprite :
       {static_cast<ImageSprite*>(player_.get()), static_cast<ImageSprite*>(food_.get()),
        static_cast<ImageSprite*>(freeze_.get()), static_cast<ImageSprite*>(ghost_.get()),
        static_cast<ImageSprite*>(gnarl_.get()), static_cast<ImageSprite*>(gnarl2_.get())}) {
    // Height is taken from each sprite's picture, while Width was fixed above by kind.
    sprite->Height = sprite->Image->Height();
    world_.Add(*sprite);
  }
}

// Kept on purpose: a new game resets only what is set here (the energy bar too, so a cure
// never refills it); the culprit, the Space count, a freeze in progress, the pickup and
// every actor's facing and animation carry over from the game before.
bool Game::StartGame() {
  if (!CanPlay()) return false;
  // Begin takes its snapshot before anything is reset, so a replay starts from the state carried
  // over from the game before.
  if (recorder_) recorder_->Begin(Snapshot());
  state_.GnarlSpeed = kGnarlRestSpeed;
  // Only the ghost's starting speed depends on difficulty; the gnarls restart at fixed speeds.
  state_.GhostSpeed = SettingsFor(state_.Difficulty).GhostSpeed;
  state_.Gnarl2Speed = kGnarl2Speed;
  state_.Score = 0;
  host_.SetEnergy(kFullEnergy);
  state_.Infected = false;

  const int width = host_.FieldWidth();
  const int height = host_.FieldHeight();
  // Each start sets every picture back to its named one, replacing whatever picture a sprite was
  // given during the last game.
  player_->Image = &images_.Find("Pacman");
  player_->X = kPlayerStart;
  player_->Y = kPlayerStart;
  food_->Image = &images_.Find("Food");
  PlaceAtRandom(*food_);
  ghost_->Image = &images_.Find("Ghost");
  // Creatures start in three corners: on a field 640 wide, a creature 35 wide sits at x = 640 − 35
  // − 5 = 600, while the player starts near the top-left at (10, 10).
  ghost_->X = width - ghost_->Width - kCornerMargin;
  ghost_->Y = height - ghost_->Height - kCornerMargin;
  gnarl_->Image = &images_.Find("Ghost");
  gnarl_->X = width - gnarl_->Width - kCornerMargin;
  gnarl_->Y = kCornerMargin;
  gnarl2_->Image = &images_.Find("Ghost");
  gnarl2_->X = kCornerMargin;
  gnarl2_->Y = height - gnarl2_->Height - kCornerMargin;
  return true;
}

bool Game::KeyPressed(int key) {
  // Space is counted before the Escape test and never reports the game as ended.
  if (key == common::keys::kVkSpace) {
    if (recorder_) recorder_->Event(ReplayEvent::Space);
    CountSpace();
  }
  if (key != common::keys::kVkEscape) return false;
  // The Escape event is written before End takes the final snapshot, and only while a recording
  // runs.
  if (recorder_ && recorder_->Recording()) {
    recorder_->Event(ReplayEvent::Escape);
    recorder_->End(Snapshot());
  }
  return true;
}

// Kept on purpose: the food may land on the player, who then eats it again next frame.
void Game::EatFood() {
  PlaceAtRandom(*food_);
  // Wraps as the game's 32-bit score always has, rather than overflowing.
  state_.Score = static_cast<std::int32_t>(static_cast<std::uint32_t>(state_.Score) +
                                           SettingsFor(state_.Difficulty).FoodPoints);
}

// Null for Culprit::None, so a caller must check it before use.
ImageSprite* Game::CreatureFor(Culprit culprit) const {
  switch (culprit) {
    case Culprit::Ghost:
      return ghost_.get();
    case Culprit::Gnarl:
      return gnarl_.get();
    case Culprit::Gnarl2:
      return gnarl2_.get();
    case Culprit::None:
      break;
  }
  return nullptr;
}

void Game::PlaceAtRandom(ImageSprite& sprite) {
  // X starts at kPlacementMargin and adds Random of the field width less the sprite's width and
  // the margin, so the sprite's right edge stays inside the field whenever Random(n) stays below
  // n.
  sprite.X =
      kPlacementMargin + random_.Random(host_.FieldWidth() - sprite.Width - kPlacementMargin);
  sprite.Y =
      kPlacementMargin + random_.Random(host_.FieldHeight() - sprite.Height - kPlacementMargin);
}

}  // namespace core
