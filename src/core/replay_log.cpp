/*
 * Encodes and decodes the direction log. The writer folds identical consecutive frames into one
 * code byte plus a LEB128 count, and closes the open run before writing an event byte. The reader
 * turns the bytes back into one step per frame, and CountLogFrames validates a log from outside
 * before it is walked.
 */
#include "core/replay_log.hpp"

#include "core/replay_bytes.hpp"

namespace core {
namespace {

constexpr std::uint8_t kLargestDirectionCode = 0x0F;

Directions FromCode(std::uint8_t code) {
  return {.Up = (code & 1) != 0,
          .Down = (code & 2) != 0,
          .Left = (code & 4) != 0,
          .Right = (code & 8) != 0};
}

}  // namespace

void ReplayLogWriter::EndRun() {
  if (runFrames_ == 0) return;
  ByteWriter run;
  run.Put(runCode_);
  run.PutVarint(runFrames_);
  bytes_ += run.Bytes();
  runFrames_ = 0;
}

void ReplayLogWriter::Event(ReplayEvent event) {
  EndRun();
  bytes_ += static_cast<char>(event);
}

// Works on a copy, so the writer's open run stays open and later identical frames still extend it.
std::string ReplayLogWriter::Encoded() const {
  ReplayLogWriter copy = *this;
  copy.EndRun();
  return copy.bytes_;
}

// Collects events up to the next frame: bytes 10 11 01 02 give a step with one Space, one Tick and
// Up, then a second Up step with no events.
ReplayStep ReplayLogReader::Next() {
  ReplayStep step;
  while (runLeft_ == 0) {
    if (position_ == log_.size()) {
      step.End = true;
      return step;
    }
    const auto code = static_cast<std::uint8_t>(log_[position_++]);
    switch (static_cast<ReplayEvent>(code)) {
      case ReplayEvent::Space:
        ++step.Spaces;
        continue;
      case ReplayEvent::Tick:
        ++step.Ticks;
        continue;
      case ReplayEvent::Escape:
        step.Escape = true;
        return step;
    }
    // Any byte that is not an event is taken as a run's direction code; position_ moves past the
    // varint by however many bytes the sub-reader left.
    ByteReader count(log_.substr(position_));
    runLeft_ = count.Varint("the log");
    position_ = log_.size() - count.Left();
    runCode_ = code;
  }
  --runLeft_;
  step.Input = FromCode(runCode_);
  return step;
}

std::uint32_t CountLogFrames(std::string_view log) {
  ByteReader reader(log);
  std::uint64_t frames = 0;
  while (!reader.AtEnd()) {
    const std::uint8_t code = reader.U8("the log");
    if (code == static_cast<std::uint8_t>(ReplayEvent::Escape)) {
      if (!reader.AtEnd()) Damaged("the log goes on after the game ended");
    } else if (code == static_cast<std::uint8_t>(ReplayEvent::Space) ||
               code == static_cast<std::uint8_t>(ReplayEvent::Tick)) {
    } else if (code <= kLargestDirectionCode) {
      const std::uint32_t run = reader.Varint("the log");
      if (run == 0) Damaged("an empty run of frames in the log");
      frames += run;
      // Summed in 64 bits, so a total past UINT32_MAX is refused instead of wrapping.
      if (frames > UINT32_MAX) Damaged("too many frames in the log");
    } else {
      Damaged("an unknown entry in the log");
    }
  }
  return static_cast<std::uint32_t>(frames);
}

}  // namespace core
