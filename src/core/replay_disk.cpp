/*
 * Loads a replay from disk: only a regular file is opened, its bytes are read whole and passed to
 * ReadReplay, and any common::Error from parsing is thrown again with the file's path in front.
 */
#include "core/replay_disk.hpp"

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "common/error.hpp"

namespace core {

Replay LoadReplay(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    throw common::Error("No replay file " + path.string());
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A read that stops early leaves the stream neither good nor at eof.
  if (!in.good() && !in.eof())
    throw common::Error("The replay " + path.string() + " cannot be read");
  try {
    return ReadReplay(bytes);
  } catch (const common::Error& failure) {
    throw common::Error(path.string() + ": " + failure.what());
  }
}

}  // namespace core
