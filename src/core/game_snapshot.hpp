#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/game_state.hpp"
#include "core/image_sprite.hpp"
#include "core/replay_bytes.hpp"

namespace core {

// One actor as a replay keeps it: where it is, its size, and which picture it shows how.
struct ActorSnapshot {
  double X = 0;
  double Y = 0;
  int Width = 0;
  int Height = 0;
  std::string Image;
  int FrameCount = 0;
  bool FrameLooped = false;
  double FramePos = 0;
  double FrameSpeed = 0;
  int FrameBase = 0;
  bool PixelExact = false;
};

// The six actors in creation order: player, food, freeze pickup, ghost, gnarl, gnarl2.
inline constexpr int kActorCount = 6;

// Everything one game's course depends on: the state, the actors, the energy, the field's
// size and the random source.
struct GameSnapshot {
  GameState State;
  std::array<ActorSnapshot, kActorCount> Actors;
  std::int32_t Energy = 0;
  std::int32_t FieldWidth = 0;
  std::int32_t FieldHeight = 0;
  std::vector<std::uint32_t> Random;
};

inline const std::string& ImageName(const ActorSnapshot& actor) {
  return actor.Image;
}
inline const std::string& ImageName(const ImageSprite& sprite) {
  return sprite.Image->Name;
}

// A long double as sign, 64-bit mantissa and exponent: exact for the x87 format that both
// the Linux and the Windows builds use.
template <typename Sink>
void PutLongDouble(Sink& sink, long double value) {
  int exponent = 0;
  const long double fraction = std::frexp(value, &exponent);
  sink.Put(fraction < 0 ? 1 : 0);
  PutU64(sink, static_cast<std::uint64_t>(std::ldexp(std::fabs(fraction), 64)));
  PutI32(sink, exponent);
}

// Works on an actor of the field and on its snapshot alike, so that the hash of a game
// running and of a game read back cannot disagree.
template <typename Sink, typename Actor>
void PutActor(Sink& sink, const Actor& actor) {
  PutDouble(sink, actor.X);
  PutDouble(sink, actor.Y);
  PutI32(sink, actor.Width);
  PutI32(sink, actor.Height);
  PutText(sink, ImageName(actor));
  PutI32(sink, actor.FrameCount);
  sink.Put(actor.FrameLooped);
  PutDouble(sink, actor.FramePos);
  PutDouble(sink, actor.FrameSpeed);
  PutI32(sink, actor.FrameBase);
  sink.Put(actor.PixelExact);
}

template <typename Sink>
void PutState(Sink& sink, const GameState& state) {
  sink.Put(static_cast<std::uint8_t>(state.Difficulty));
  PutI32(sink, state.Score);
  sink.Put(state.Infected);
  sink.Put(static_cast<std::uint8_t>(state.Culprit));
  PutI32(sink, state.SpacePresses);
  sink.Put(state.FreezeOnField);
  sink.Put(state.FreezeActive);
  PutI32(sink, state.FreezeFrames);
  PutLongDouble(sink, state.GhostSpeed);
  PutLongDouble(sink, state.GnarlSpeed);
  PutLongDouble(sink, state.Gnarl2Speed);
}

template <typename Sink>
void PutRandom(Sink& sink, const std::vector<std::uint32_t>& random) {
  PutU16(sink, static_cast<std::uint16_t>(random.size()));
  for (const std::uint32_t word : random) PutU32(sink, word);
}

template <typename Sink>
void PutSnapshot(Sink& sink, const GameSnapshot& snapshot) {
  PutState(sink, snapshot.State);
  for (const ActorSnapshot& actor : snapshot.Actors) PutActor(sink, actor);
  PutI32(sink, snapshot.Energy);
  PutI32(sink, snapshot.FieldWidth);
  PutI32(sink, snapshot.FieldHeight);
  PutRandom(sink, snapshot.Random);
}

// Reads a snapshot of outside origin: a value no game can hold throws common::Error.
GameSnapshot ReadSnapshot(ByteReader& reader);

// FNV-1a 64 of the snapshot's bytes: the final state's hash a replay carries.
std::uint64_t SnapshotHash(const GameSnapshot& snapshot);

}  // namespace core
