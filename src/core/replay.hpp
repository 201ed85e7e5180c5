#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/game_snapshot.hpp"

namespace core {

// One recorded game: where it started, what was pressed, and what it came to.
struct Replay {
  // The header a person can read: the difficulty is also the start state's.
  std::int32_t Score = 0;
  std::uint32_t Frames = 0;
  std::string Date;                 // UTC, "2026-12-16 11:40:00 UTC"
  std::optional<std::string> Name;  // the player's, as hsc.res stores it, once saved
  std::uint64_t FinalHash = 0;      // SnapshotHash of the state after the last frame

  GameSnapshot Start;  // the state just before the game started
  std::string Log;     // ReplayLogWriter's bytes
  std::string Tags;    // one byte a frame: the low byte of FrameHash after it
};

// The file: a text header of "key: value" lines after "Vorezore replay 1", ended by an
// empty line, then the start snapshot, the log and the tags, each but the tags after its
// length (32 bits, little-endian).
std::string WriteReplay(const Replay& replay);
// Reads bytes of outside origin: anything but a whole replay of this version throws
// common::Error saying what is wrong.
Replay ReadReplay(std::string_view bytes);

// The difficulty's name as the header has it.
std::string_view DifficultyName(Difficulty difficulty);

// Now, in the header's form.
std::string NowUtcText();

}  // namespace core
