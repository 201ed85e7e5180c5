#pragma once

#include <memory>

#include "assets/image_set.hpp"
#include "core/game_snapshot.hpp"
#include "core/game_state.hpp"
#include "core/host.hpp"
#include "core/random_source.hpp"
#include "core/sprite_world.hpp"

namespace core {

class TPacman;
class Tfood;
class Tfreeze;
class TGhost;
class Tgnarl;
class Tgnarl2;
class ReplayRecorder;

// The game of one program run: its state, the sprite world with the six actors, and the
// image set, host and random source it plays with. The play window owns the one instance
// for the program's life; tests build a fresh one. A new game resets only what StartGame
// lists: everything else carries over from the game before.
class Game {
 public:
  Game(assets::ImageSet& images, Host& host, RandomSource& random);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  GameState& State() { return state_; }
  const GameState& State() const { return state_; }

  // The placement timer's first period, 1000 + random(5) ms, drawn before any picture is
  // loaded.
  int FirstPlacementPeriod();

  // Creates the six actors from the loaded pictures, once; a later call does nothing.
  void CreateActors();
  // False until CreateActors ran: then no game can start and no frame runs.
  bool HasActors() const { return player_ != nullptr; }

  // Starts a game: false, and nothing changes, while there are no actors or no
  // difficulty has been chosen. The window starts its frame timer when this succeeds.
  bool StartGame();
  // One tick of the frame timer with this frame's direction states; does nothing while no
  // game can run.
  FrameOutcome FrameStep(const Directions& input);
  // A key-down event of the play window with its virtual key code. Space counts toward
  // recovery; true for Escape, which ends the game: the window then closes itself.
  bool KeyPressed(int key);
  // The placement timer's tick: places a freeze pickup unless one is on the field, and
  // returns the timer's next period, 10000 + random(5) ms.
  int PlaceFreeze();

  // The rules the actors and the frame step call.
  void SteerPlayer(bool up, bool down, bool left, bool right);
  void Infect(Culprit culprit);
  void EatFood();
  void TakeFreeze();
  void DrainAndPark();
  void CountSpace();
  void TryRecover();

  // The six actors, null until CreateActors ran.
  TPacman* Player() const { return player_.get(); }
  Tfood* Food() const { return food_.get(); }
  Tfreeze* FreezePickup() const { return freeze_.get(); }
  TGhost* Ghost() const { return ghost_.get(); }
  Tgnarl* Gnarl() const { return gnarl_.get(); }
  Tgnarl2* Gnarl2() const { return gnarl2_.get(); }
  ImageSprite* CreatureFor(Culprit culprit) const;

  SpriteWorld& World() { return world_; }

  // Every game from now on is recorded into `recorder` (null: none is).
  void SetRecorder(ReplayRecorder* recorder) { recorder_ = recorder; }
  ReplayRecorder* Recorder() const { return recorder_; }
  // The whole state a game's course depends on; needs the actors.
  GameSnapshot Snapshot() const;
  // Sets the game to a snapshot; throws common::Error, changing nothing, when this game
  // cannot take it (no actors, another field size, a picture it does not have, a random
  // state its source cannot hold).
  void Restore(const GameSnapshot& snapshot);
  // FNV-1a 64 over the state, the actors and the energy, not the random source, so that it
  // costs a frame nothing to record; a replay keeps its low byte for every frame.
  std::uint64_t FrameHash() const;

 private:
  bool CanPlay() const { return HasActors() && state_.Difficulty != Difficulty::None; }
  void EndFreeze();
  void HoldFreeze();
  void DrawHeadUp(DrawTarget& target);
  void PlaceAtRandom(ImageSprite& sprite);
  void Respawn(Culprit culprit);

  assets::ImageSet& images_;
  Host& host_;
  RandomSource& random_;
  GameState state_;
  SpriteWorld world_;
  std::unique_ptr<TPacman> player_;
  std::unique_ptr<Tfood> food_;
  std::unique_ptr<Tfreeze> freeze_;
  std::unique_ptr<TGhost> ghost_;
  std::unique_ptr<Tgnarl> gnarl_;
  std::unique_ptr<Tgnarl2> gnarl2_;
  ReplayRecorder* recorder_ = nullptr;
};

}  // namespace core
