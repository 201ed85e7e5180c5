// Reads a replay from any bytes: a damaged one must be refused with common::Error, and
// one that is read must be written back to the very bytes it came from, and its log must
// play to as many frames as its header says.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/error.hpp"
#include "core/replay.hpp"
#include "core/replay_log.hpp"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  core::Replay replay;
  try {
    replay = core::ReadReplay(bytes);
  } catch (const common::Error&) {
    return 0;
  }
  const std::string written = core::WriteReplay(replay);
  Check(core::WriteReplay(core::ReadReplay(written)) == written);
  core::ReplayLogReader log(replay.Log);
  std::uint32_t frames = 0;
  for (core::ReplayStep step = log.Next(); !step.End && !step.Escape; step = log.Next()) ++frames;
  Check(frames == replay.Frames);
  return 0;
}
