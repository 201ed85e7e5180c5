#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/present/scale.hpp"

namespace screens {

// What the command line asks for.
struct CommandLine {
  enum class Action { Play, Help, Version, Refuse, CheckReplay, WatchReplay };

  Action What = Action::Play;
  std::optional<std::filesystem::path> BaseDir;                   // --base-dir, as given
  std::string Fault;                                              // why it was refused
  std::optional<int> Scale;                                       // --scale, 1 ... kLargestScale
  platform::Scaling FullScreenScaling = platform::Scaling::Auto;  // --scaling
  std::filesystem::path Replay;  // --check-replay or --replay, as given

  bool operator==(const CommandLine&) const = default;
};

// Reads the arguments that follow the program's name. The first fault refuses the whole
// line; otherwise --help goes before --version, and either before playing. The folder
// given with --base-dir must exist; --scale takes a whole number from 1 to the largest
// scale; --scaling takes whole or sharp; --check-replay and --replay take a file, and
// only one of them is given.
CommandLine ReadCommandLine(const std::vector<std::string_view>& arguments);

// The texts the program prints for --help and --version, each ending in a newline.
std::string HelpText();
std::string VersionText();
// The one line of a refused command line, without its newline.
std::string RefusalLine(const std::string& fault);

// Writes the whole text to `out`, flushed: the program's status, 0 when it was written and
// 1 when it was not (a full disk, a closed pipe), which is then said on standard error.
int PrintAnswer(std::FILE* out, const std::string& text);

}  // namespace screens
