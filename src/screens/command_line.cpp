/*
 * Turns the arguments after the program's name into a CommandLine, and supplies the texts the
 * program prints. A one-use Reader walks the arguments with the index at_. An option that takes a
 * value reads it either from the next argument, moving at_ past it, or from after an '='. The
 * first fault stops the walk and yields a bare refusal. Otherwise help, then version, then a
 * replay option decides the action, with playing as the default. PrintAnswer writes any of these
 * texts and turns a failed write into status 1.
 */
#include "screens/command_line.hpp"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>

#include "platform/present/scale.hpp"

namespace screens {
namespace {

// Shared by HelpText and RefusalLine, so both show the same usage.
constexpr std::string_view kUsage =
    "usage: vorezore [--base-dir DIR] [--scale N] [--scaling whole|sharp] "
    "[--check-replay FILE | --replay FILE] [--help] [--version]";
constexpr std::string_view kBaseDir = "--base-dir";
constexpr std::string_view kScale = "--scale";
constexpr std::string_view kScaling = "--scaling";
constexpr std::string_view kCheckReplay = "--check-replay";
constexpr std::string_view kReplay = "--replay";

// Holds a reference to the arguments, so it must not outlive them; ReadCommandLine uses it only as
// a temporary.
class Reader {
 public:
  explicit Reader(const std::vector<std::string_view>& arguments) : arguments_(arguments) {}

  CommandLine Read() {
    // ReadOne may advance at_ to take an option's value, and the loop's ++at_ then steps past it.
    // For {"--scale", "3", "--help"}, --scale takes "3" at 1, and the next pass reads --help at 2.
    // The Fault test ends the walk at the first refusal.
    for (at_ = 0; at_ < arguments_.size() && line_.Fault.empty(); ++at_) ReadOne(arguments_[at_]);
    // Everything gathered before the fault is dropped; only Fault is carried.
    if (!line_.Fault.empty())
      return {CommandLine::Action::Refuse,
              std::nullopt,
              line_.Fault,
              std::nullopt,
              platform::Scaling::Auto,
              {}};
    // Help wins over version and over a replay option. None of them overrides a fault, which has
    // already returned.
    if (help_) {
      line_.What = CommandLine::Action::Help;
    } else if (version_) {
      line_.What = CommandLine::Action::Version;
    } else if (replay_) {
      line_.What = *replay_;
    }
    return line_;
  }

 private:
  void ReadOne(std::string_view argument) {
    // -h is the only short form; any other argument starting with "-" is an unknown option, even a
    // lone "-".
    if (argument == "--help" || argument == "-h") {
      help_ = true;
    } else if (argument == "--version") {
      version_ = true;
    } else if (argument == kBaseDir) {
      // A missing value at the end gets the same message as an empty "--base-dir=".
      if (at_ + 1 == arguments_.size()) return Refuse("--base-dir needs a folder");
      SetBaseDir(arguments_[++at_]);
    } else if (argument.starts_with(std::string(kBaseDir) + "=")) {
      SetBaseDir(argument.substr(kBaseDir.size() + 1));
    } else if (argument == kScale) {
      // An empty value gives the scale's range message. The next argument is always taken as the
      // value, so "--scale --help" is refused.
      if (at_ + 1 == arguments_.size()) return SetScale("");
      SetScale(arguments_[++at_]);
    } else if (argument.starts_with(std::string(kScale) + "=")) {
      SetScale(argument.substr(kScale.size() + 1));
    } else if (argument == kScaling) {
      if (at_ + 1 == arguments_.size()) return SetScaling("");
      SetScaling(arguments_[++at_]);
    } else if (argument.starts_with(std::string(kScaling) + "=")) {
      SetScaling(argument.substr(kScaling.size() + 1));
    } else if (argument == kCheckReplay || argument == kReplay) {
      if (at_ + 1 == arguments_.size()) return SetReplay(argument, "");
      SetReplay(argument, arguments_[++at_]);
    } else if (argument.starts_with(std::string(kCheckReplay) + "=")) {
      SetReplay(kCheckReplay, argument.substr(kCheckReplay.size() + 1));
    } else if (argument.starts_with(std::string(kReplay) + "=")) {
      SetReplay(kReplay, argument.substr(kReplay.size() + 1));
    } else if (argument.starts_with("-")) {
      Refuse("unknown option '" + std::string(argument) + "'");
    } else {
      Refuse("unexpected argument '" + std::string(argument) + "'");
    }
  }

  void SetBaseDir(std::string_view value) {
    // The value is checked before the duplicate test, so a bad second --base-dir reports its
    // value.
    if (value.empty()) return Refuse("--base-dir needs a folder");
    if (line_.BaseDir) return Refuse("--base-dir given twice");
    const std::filesystem::path dir(value);
    std::error_code error;
    // The error_code overload does not throw; a missing path or a file that is no folder is
    // refused.
    if (!std::filesystem::is_directory(dir, error)) {
      // Named as given where the working directory that would make it whole is gone.
      const std::filesystem::path whole = std::filesystem::absolute(dir, error);
      // For "maps" started in /games, the message names /games/maps. If absolute fails, the error
      // is set and the name is shown as typed.
      return Refuse("--base-dir: no folder " + (error ? dir : whole).string());
    }
    // Stored as given; relative paths are joined to the working folder later, when folders are
    // chosen.
    line_.BaseDir = dir;
  }

  void SetScale(std::string_view value) {
    int scale = 0;
    // from_chars takes no leading '+' or spaces. For "3x" it stops at 'x', so the end test refuses
    // it, as it refuses 0 or anything above kLargestScale.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), scale);
    if (value.empty() || error != std::errc() || end != value.data() + value.size() || scale < 1 ||
        scale > platform::kLargestScale) {
      return Refuse("--scale needs a whole number from 1 to " +
                    std::to_string(platform::kLargestScale));
    }
    if (line_.Scale) return Refuse("--scale given twice");
    line_.Scale = scale;
  }

  void SetScaling(std::string_view value) {
    // Matched exactly, so "Whole" is refused.
    if (value != "whole" && value != "sharp") return Refuse("--scaling needs whole or sharp");
    // A separate flag, because the Auto default in line_ cannot tell whether --scaling was given.
    if (scalingGiven_) return Refuse("--scaling given twice");
    scalingGiven_ = true;
    line_.FullScreenScaling =
        value == "whole" ? platform::Scaling::Whole : platform::Scaling::Sharp;
  }

  void SetReplay(std::string_view option, std::string_view file) {
    if (file.empty()) return Refuse(std::string(option) + " needs a file");
    const CommandLine::Action action =
        option == kReplay ? CommandLine::Action::WatchReplay : CommandLine::Action::CheckReplay;
    // For "--replay a --check-replay b", replay_ is WatchReplay and the new action is CheckReplay:
    // they differ, so the second message is chosen.
    if (replay_ == action) return Refuse(std::string(option) + " given twice");
    if (replay_) return Refuse("--check-replay and --replay cannot go together");
    replay_ = action;
    line_.Replay = std::filesystem::path(file);
  }

  // Only records the fault; callers return right after, and Read's loop test ends the walk.
  void Refuse(std::string fault) { line_.Fault = std::move(fault); }

  const std::vector<std::string_view>& arguments_;
  std::size_t at_ = 0;
  CommandLine line_;
  bool help_ = false;
  bool version_ = false;
  bool scalingGiven_ = false;
  std::optional<CommandLine::Action> replay_;
};

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string_view>& arguments) {
  return Reader(arguments).Read();
}

std::string HelpText() {
  return std::string(kUsage) +
         "\n"
         "An astronaut gathers the parts of its broken ship on an alien planet while three\n"
         "creatures hunt it. Arrow keys walk, Space fights an infection, Escape leaves.\n"
         "\n"
         "  --base-dir DIR  read the pictures from DIR/Pictures and keep the top ten in\n"
         "                  DIR/hsc.res\n"
         "  --scale N       show every pixel N times over, from 1 (no scaling) to " +
         std::to_string(platform::kLargestScale) +
         "; by\n"
         "                  default the largest that fits nine tenths of the screen; a\n"
         "                  larger N is brought down to the largest that fits it\n"
         "  --scaling whole|sharp\n"
         "                  how full screen scales: whole pixels only, or sharp to the\n"
         "                  screen's height (edges softened by one pixel at most); by\n"
         "                  default whole where that fills three quarters of the\n"
         "                  screen's height\n"
         "  --check-replay FILE\n"
         "                  play the recorded game in FILE without a window, as fast as\n"
         "                  it runs, print its score and frames, and exit 0 when it\n"
         "                  comes to the recorded state, else 1 with the frame where it\n"
         "                  parts\n"
         "  --replay FILE   watch the recorded game in FILE in the game's window at the\n"
         "                  game's pace, and exit at its end or on Escape\n"
         "  --help          show this help and exit\n"
         "  --version       show the version and exit\n"
         "\n"
         "Installed, the game reads its pictures from ../share/vorezore/Pictures as seen\n"
         "from the folder that holds the program (/usr/share/vorezore/Pictures for\n"
         "/usr/games/vorezore) and keeps the top ten in $XDG_DATA_HOME/vorezore/hsc.res\n"
         "(~/.local/share/vorezore/hsc.res by default). Anywhere else both are in the\n"
         "folder it is started in.\n"
         "\n"
         "F11 or Alt+Enter switches full screen on and off. A click on a row of the high\n"
         "scores that has a recorded game plays it; Escape ends it.\n";
}

std::string VersionText() {
  // VOREZORE_VERSION is joined to the literals at compile time, so it must expand to a string
  // literal.
  return "vorezore " VOREZORE_VERSION "\n";
}

std::string RefusalLine(const std::string& fault) {
  return "vorezore: " + fault + " (" + std::string(kUsage) + ")";
}

int PrintAnswer(std::FILE* out, const std::string& text) {
  // Cleared so that a failed write that sets no errno is reported as a write error, not as some
  // earlier error.
  errno = 0;
  // Both the write and the flush must succeed; a flush failure alone also counts as unwritten.
  if (std::fputs(text.c_str(), out) != EOF && std::fflush(out) == 0) return 0;
  const int error = errno;
  std::fprintf(stderr, "vorezore: the answer could not be written: %s\n",
               error ? std::strerror(error) : "write error");
  return 1;
}

}  // namespace screens
