/*
 * Copies the game's state, its six actors, the energy, the field size and the random state into a
 * GameSnapshot and back, and hashes a running frame. ActorsOf fixes the actor order, so Snapshot,
 * Restore and FrameHash use the same slot for the same actor. Restore runs every check that can
 * fail before it writes anything, so a refused snapshot leaves the game as it was.
 */
#include <array>

#include "common/error.hpp"
#include "core/food.hpp"
#include "core/freeze.hpp"
#include "core/game.hpp"
#include "core/ghost.hpp"
#include "core/gnarl.hpp"
#include "core/gnarl2.hpp"
#include "core/pacman.hpp"

namespace core {
namespace {

std::array<ImageSprite*, kActorCount> ActorsOf(const Game& game) {
  return {game.Player(), game.Food(),  game.FreezePickup(),
          game.Ghost(),  game.Gnarl(), game.Gnarl2()};
}

// Keeps the picture by name rather than by pointer, and leaves Z out. RestoreActor gets a picture
// found again by that name.
ActorSnapshot SnapshotOf(const ImageSprite& sprite) {
  return {.X = sprite.X,
          .Y = sprite.Y,
          .Width = sprite.Width,
          .Height = sprite.Height,
          .Image = sprite.Image->Name,
          .FrameCount = sprite.FrameCount,
          .FrameLooped = sprite.FrameLooped,
          .FramePos = sprite.FramePos,
          .FrameSpeed = sprite.FrameSpeed,
          .FrameBase = sprite.FrameBase,
          .PixelExact = sprite.PixelExact};
}

void RestoreActor(ImageSprite& sprite, const ActorSnapshot& actor, const assets::ImageItem& image) {
  sprite.X = actor.X;
  sprite.Y = actor.Y;
  sprite.Width = actor.Width;
  sprite.Height = actor.Height;
  sprite.Image = &image;
  sprite.FrameCount = actor.FrameCount;
  sprite.FrameLooped = actor.FrameLooped;
  sprite.FramePos = actor.FramePos;
  sprite.FrameSpeed = actor.FrameSpeed;
  sprite.FrameBase = actor.FrameBase;
  sprite.PixelExact = actor.PixelExact;
}

}  // namespace

GameSnapshot Game::Snapshot() const {
  GameSnapshot snapshot{.State = state_,
                        .Actors = {},
                        .Energy = host_.Energy(),
                        .FieldWidth = host_.FieldWidth(),
                        .FieldHeight = host_.FieldHeight(),
                        .Random = random_.SaveState()};
  const auto actors = ActorsOf(*this);
  for (int i = 0; i < kActorCount; ++i) snapshot.Actors[i] = SnapshotOf(*actors[i]);
  return snapshot;
}

void Game::Restore(const GameSnapshot& snapshot) {
  if (!HasActors()) throw common::Error("The replay cannot play: the game has no pictures");
  // The field size is read from the host and never restored, so a snapshot fits only a field of
  // exactly the same size.
  if (snapshot.FieldWidth != host_.FieldWidth() || snapshot.FieldHeight != host_.FieldHeight()) {
    throw common::Error("The replay was recorded on a field of another size");
  }
  // Every picture is found before anything changes.
  std::array<const assets::ImageItem*, kActorCount> images{};
  for (int i = 0; i < kActorCount; ++i) {
    try {
      // A name the images do not have comes back from Find as common::Error, which is turned into
      // the replay's own message here.
      images[i] = &images_.Find(snapshot.Actors[i].Image);
    } catch (const common::Error&) {
      throw common::Error("The replay is damaged: it shows a picture the game does not have");
    }
  }
  // This is the last check: a refused random state leaves the engine unchanged, and nothing else
  // has been written yet.
  if (!random_.RestoreState(snapshot.Random)) {
    throw common::Error("The replay is damaged: its random state is impossible");
  }
  state_ = snapshot.State;
  host_.SetEnergy(snapshot.Energy);
  const auto actors = ActorsOf(*this);
  for (int i = 0; i < kActorCount; ++i) RestoreActor(*actors[i], snapshot.Actors[i], *images[i]);
}

std::uint64_t Game::FrameHash() const {
  Fnv1a64 hash;
  PutState(hash, state_);
  // Writes the state, the actors and the energy in the same order as the start of PutSnapshot, but
  // leaves out the field size and the random state.
  for (const ImageSprite* actor : ActorsOf(*this)) PutActor(hash, *actor);
  PutI32(hash, host_.Energy());
  return hash.Value();
}

}  // namespace core
