#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/host.hpp"

namespace core {

// What happened between two frames, in the order a replay plays it back.
enum class ReplayEvent : std::uint8_t {
  Space = 0x10,  // a Space press
  Tick = 0x11,   // the placement timer fired
  Escape = 0x12  // Escape ended the game: always the log's last entry
};

// The log of one game, run-length coded as it is written: a byte 0x00 ... 0x0F holds a
// frame's four direction bits (up 1, down 2, left 4, right 8) and is followed by how many
// frames in a row held them (LEB128); an event is one byte of its own.
class ReplayLogWriter {
 public:
  void Frame(const Directions& input) {
    const std::uint8_t code = DirectionCode(input);
    if (runFrames_ > 0 && code == runCode_) {
      ++runFrames_;
      return;
    }
    EndRun();
    runCode_ = code;
    runFrames_ = 1;
  }
  void Event(ReplayEvent event);
  // The log so far, the open run included.
  std::string Encoded() const;

  static std::uint8_t DirectionCode(const Directions& input) {
    return static_cast<std::uint8_t>(input.Up | input.Down << 1 | input.Left << 2 |
                                     input.Right << 3);
  }

 private:
  void EndRun();

  std::string bytes_;
  std::uint8_t runCode_ = 0;
  std::uint32_t runFrames_ = 0;
};

// One step of a replay: the events before a frame, then the frame's directions.
struct ReplayStep {
  int Spaces = 0;
  int Ticks = 0;
  bool Escape = false;  // the game ended here, before any frame
  bool End = false;     // the log is over
  Directions Input;
};

// Walks a log that ReadReplayLog accepted.
class ReplayLogReader {
 public:
  explicit ReplayLogReader(std::string_view log) : log_(log) {}
  ReplayStep Next();

 private:
  std::string_view log_;
  std::size_t position_ = 0;
  std::uint8_t runCode_ = 0;
  std::uint32_t runLeft_ = 0;
};

// Checks a log of outside origin and returns how many frames it holds; throws
// common::Error for anything that is not a log.
std::uint32_t CountLogFrames(std::string_view log);

}  // namespace core
