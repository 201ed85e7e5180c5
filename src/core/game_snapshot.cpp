/*
 * Reads a GameSnapshot back from replay bytes, field by field in the order PutSnapshot writes it,
 * and passes any value outside the bounds below to Damaged. Bounded, Within and Flag each read one
 * value and check it. ReadLongDouble rebuilds a speed from PutLongDouble's sign, mantissa and
 * exponent. ReadState and ReadActor cover the two records. SnapshotHash feeds the same writer into
 * a hash, so a snapshot that was read back hashes exactly as it was written.
 */
#include "core/game_snapshot.hpp"

#include <string>

#include "core/rules.hpp"

namespace core {
namespace {

// Bounds no game comes near; beyond them a snapshot is damaged, and a value inside them
// cannot make a frame misbehave (no position, frame or speed overflows an int).
constexpr double kFarthest = 1e6;
constexpr int kLargestSize = 100000;
constexpr int kLargestFrame = 10000;
constexpr int kLargestExponent = 64;
constexpr std::size_t kLargestRandomState = 1024;

double Bounded(ByteReader& reader, double limit, const char* what) {
  const double value = reader.Double(what);
  // The test is negated so that a NaN, for which both comparisons are false, is refused as well.
  if (!(value >= -limit && value <= limit)) Damaged(std::string("an impossible ") + what);
  return value;
}

int Within(ByteReader& reader, int low, int high, const char* what) {
  const std::int32_t value = reader.I32(what);
  if (value < low || value > high) Damaged(std::string("an impossible ") + what);
  return value;
}

bool Flag(ByteReader& reader, const char* what) {
  const std::uint8_t value = reader.U8(what);
  // Only 0 and 1 are accepted, so each bool has exactly one byte form.
  if (value > 1) Damaged(std::string("an impossible ") + what);
  return value == 1;
}

long double ReadLongDouble(ByteReader& reader, const char* what) {
  const bool negative = Flag(reader, what);
  const std::uint64_t mantissa = reader.U64(what);
  const int exponent = Within(reader, -kLargestExponent, kLargestExponent, what);
  // The mantissa is the fraction scaled by 2^64, which is why 64 is taken off. For example, 1.0 is
  // written as fraction 0.5, exponent 1 and mantissa 2^63, and ldexp(2^63, 1 - 64) gives 1.0
  // again.
  const long double magnitude = std::ldexp(static_cast<long double>(mantissa), exponent - 64);
  return negative ? -magnitude : magnitude;
}

GameState ReadState(ByteReader& reader) {
  GameState state;
  const std::uint8_t difficulty = reader.U8("difficulty");
  // This relies on the declared order, None first and Hard last, so any byte above Hard's value is
  // refused. The score read next may be any int32.
  if (difficulty > static_cast<std::uint8_t>(Difficulty::Hard)) Damaged("an unknown difficulty");
  state.Difficulty = static_cast<Difficulty>(difficulty);
  state.Score = reader.I32("score");
  state.Infected = Flag(reader, "infection");
  const std::uint8_t culprit = reader.U8("culprit");
  if (culprit > static_cast<std::uint8_t>(Culprit::Gnarl2)) Damaged("an unknown culprit");
  state.Culprit = static_cast<Culprit>(culprit);
  state.SpacePresses = Within(reader, 0, INT32_MAX / 2, "Space count");
  state.FreezeOnField = Flag(reader, "pickup flag");
  state.FreezeActive = Flag(reader, "freeze flag");
  state.FreezeFrames = Within(reader, 0, kFreezeFrames, "freeze count");
  state.GhostSpeed = ReadLongDouble(reader, "ghost speed");
  state.GnarlSpeed = ReadLongDouble(reader, "gnarl speed");
  state.Gnarl2Speed = ReadLongDouble(reader, "gnarl2 speed");
  return state;
}

ActorSnapshot ReadActor(ByteReader& reader) {
  ActorSnapshot actor;
  actor.X = Bounded(reader, kFarthest, "position");
  actor.Y = Bounded(reader, kFarthest, "position");
  actor.Width = Within(reader, 0, kLargestSize, "size");
  actor.Height = Within(reader, 0, kLargestSize, "size");
  actor.Image = reader.Text("picture name");
  actor.FrameCount = Within(reader, 0, kLargestFrame, "frame count");
  actor.FrameLooped = Flag(reader, "animation");
  actor.FramePos = Bounded(reader, kLargestFrame, "animation frame");
  actor.FrameSpeed = Bounded(reader, kLargestFrame, "animation speed");
  actor.FrameBase = Within(reader, 0, kLargestFrame, "facing");
  actor.PixelExact = Flag(reader, "contact test");
  return actor;
}

}  // namespace

GameSnapshot ReadSnapshot(ByteReader& reader) {
  GameSnapshot snapshot;
  snapshot.State = ReadState(reader);
  // The six actors arrive in the array's order, which is the order ActorsOf uses.
  for (ActorSnapshot& actor : snapshot.Actors) actor = ReadActor(reader);
  snapshot.Energy = Within(reader, 0, kFullEnergy, "energy");
  snapshot.FieldWidth = Within(reader, 1, kLargestSize, "field size");
  snapshot.FieldHeight = Within(reader, 1, kLargestSize, "field size");
  const std::size_t words = reader.U16("random state");
  // PutRandom writes the count as 16 bits, and an empty state is refused here before RestoreState
  // ever sees it.
  if (words == 0 || words > kLargestRandomState) Damaged("an impossible random state");
  snapshot.Random.resize(words);
  for (std::uint32_t& word : snapshot.Random) word = reader.U32("random state");
  return snapshot;
}

std::uint64_t SnapshotHash(const GameSnapshot& snapshot) {
  Fnv1a64 hash;
  PutSnapshot(hash, snapshot);
  return hash.Value();
}

}  // namespace core
