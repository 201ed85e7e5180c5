/*
 * Table-driven tests of ReadCommandLine. Each LineCase pairs an argument list with the whole
 * CommandLine it must equal, built through Line and its short wrappers, so that a case names only
 * what differs from the defaults: Play, no folder, empty fault, no scale, Auto scaling, empty
 * replay. The cases pin the parse rules: help wins over version and over a replay action, the
 * first fault is reported even beside --help, each valued option takes its value as the next word
 * or after '=', giving an option twice or without a value is refused, and --scale accepts only
 * whole numbers from 1 to 10. A second test checks the version, help and refusal texts.
 */
#include "screens/command_line.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace screens {
namespace {

using Action = CommandLine::Action;

// rule names the case in output and in the generated test name. arguments hold only what follows
// the program name, since a lone word is refused as an unexpected argument.
struct LineCase {
  const char* rule;
  std::vector<std::string_view> arguments;
  // Compared whole with ==, so every field must match, empty ones included.
  CommandLine expected;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const LineCase& c, std::ostream* out) {
  *out << c.rule;
}

// No fixture state; the class exists only to carry the parameter.
class ReadingTheCommandLine : public testing::TestWithParam<LineCase> {};

TEST_P(ReadingTheCommandLine, GivesTheActionFolderOrFault) {
  EXPECT_EQ(ReadCommandLine(GetParam().arguments), GetParam().expected);
}

// Sets every CommandLine field explicitly, defaulting scaling to Auto and replay to empty, so
// expected values never depend on the struct's own defaults.
CommandLine Line(Action action, std::optional<std::filesystem::path> baseDir, const char* fault,
                 std::optional<int> scale, platform::Scaling scaling = platform::Scaling::Auto,
                 const char* replay = "") {
  CommandLine line;
  line.What = action;
  line.BaseDir = std::move(baseDir);
  line.Fault = fault;
  line.Scale = scale;
  line.FullScreenScaling = scaling;
  line.Replay = replay;
  return line;
}
// Expects only an action, with every other field at its default.
CommandLine Doing(Action action) {
  return Line(action, std::nullopt, "", std::nullopt);
}
CommandLine PlayingIn(const char* baseDir) {
  return Line(Action::Play, baseDir, "", std::nullopt);
}
// Expects Refuse with the given fault text and defaults everywhere else.
CommandLine Refused(const char* fault) {
  return Line(Action::Refuse, std::nullopt, fault, std::nullopt);
}
// A folder that is not there is named whole: on Windows that adds the current drive.
CommandLine NoFolder(const char* dir) {
  // On POSIX, absolute() leaves an already absolute path unchanged, so the expected message names
  // the folder as typed.
  const std::string fault =
      "--base-dir: no folder " + std::filesystem::absolute(std::filesystem::path(dir)).string();
  return Refused(fault.c_str());
}
CommandLine ScaledBy(int scale) {
  return Line(Action::Play, std::nullopt, "", scale);
}
// A single message covers every bad form: zero, 11, negative, words, trailing text, fractions, a
// missing value and an empty value.
constexpr const char* kBadScale = "--scale needs a whole number from 1 to 10";
CommandLine ScalingBy(platform::Scaling scaling) {
  return Line(Action::Play, std::nullopt, "", std::nullopt, scaling);
}
constexpr const char* kBadScaling = "--scaling needs whole or sharp";
// The file named after --check-replay is kept in Replay, alongside the CheckReplay action.
CommandLine CheckingReplay(const char* file) {
  return Line(Action::CheckReplay, std::nullopt, "", std::nullopt, platform::Scaling::Auto, file);
}
CommandLine WatchingReplay(const char* file) {
  return Line(Action::WatchReplay, std::nullopt, "", std::nullopt, platform::Scaling::Auto, file);
}
// Refused in either order of the two options.
constexpr const char* kBothReplays = "--check-replay and --replay cannot go together";

// The rule strings become test names, so each must be unique and a valid gtest name.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadingTheCommandLine,
    testing::Values(
        LineCase{"NothingPlays", {}, Doing(Action::Play)},
        LineCase{"HelpLong", {"--help"}, Doing(Action::Help)},
        LineCase{"HelpShort", {"-h"}, Doing(Action::Help)},
        LineCase{"Version", {"--version"}, Doing(Action::Version)},
        LineCase{"HelpGoesBeforeVersion", {"--version", "--help"}, Doing(Action::Help)},
        LineCase{"BaseDirAsTwoWords", {"--base-dir", "/"}, PlayingIn("/")},
        LineCase{"BaseDirWithEquals", {"--base-dir=/"}, PlayingIn("/")},
        LineCase{"BaseDirKeptAsGiven", {"--base-dir", "."}, PlayingIn(".")},
        LineCase{"UnknownOption", {"--fast"}, Refused("unknown option '--fast'")},
        LineCase{
            "OptionThatTakesNoValue", {"--version=2"}, Refused("unknown option '--version=2'")},
        LineCase{"LoneArgument", {"game"}, Refused("unexpected argument 'game'")},
        LineCase{"BaseDirWithoutFolder", {"--base-dir"}, Refused("--base-dir needs a folder")},
        LineCase{"BaseDirEmpty", {"--base-dir="}, Refused("--base-dir needs a folder")},
        LineCase{
            "BaseDirTwice", {"--base-dir", "/", "--base-dir=/"}, Refused("--base-dir given twice")},
        LineCase{"BaseDirMissing",
                 {"--base-dir", "/no/such/vorezore/folder"},
                 NoFolder("/no/such/vorezore/folder")},
        LineCase{"ScaleAsTwoWords", {"--scale", "2"}, ScaledBy(2)},
        LineCase{"ScaleOneTurnsScalingOff", {"--scale=1"}, ScaledBy(1)},
        LineCase{"ScaleLargest", {"--scale=10"}, ScaledBy(10)},
        LineCase{"ScaleBesideBaseDir",
                 {"--scale", "3", "--base-dir", "/"},
                 Line(Action::Play, "/", "", 3)},
        LineCase{"ScaleZero", {"--scale=0"}, Refused(kBadScale)},
        LineCase{"ScaleTooLarge", {"--scale", "11"}, Refused(kBadScale)},
        LineCase{"ScaleNegative", {"--scale=-2"}, Refused(kBadScale)},
        LineCase{"ScaleNotANumber", {"--scale", "big"}, Refused(kBadScale)},
        LineCase{"ScaleWithTrailingText", {"--scale=2x"}, Refused(kBadScale)},
        LineCase{"ScaleFraction", {"--scale=1.5"}, Refused(kBadScale)},
        LineCase{"ScaleWithoutNumber", {"--scale"}, Refused(kBadScale)},
        LineCase{"ScaleEmpty", {"--scale="}, Refused(kBadScale)},
        LineCase{"ScaleTwice", {"--scale", "2", "--scale=3"}, Refused("--scale given twice")},
        LineCase{"ScalingWhole", {"--scaling", "whole"}, ScalingBy(platform::Scaling::Whole)},
        LineCase{"ScalingSharp", {"--scaling=sharp"}, ScalingBy(platform::Scaling::Sharp)},
        LineCase{"ScalingOther", {"--scaling", "smooth"}, Refused(kBadScaling)},
        LineCase{"ScalingWithoutValue", {"--scaling"}, Refused(kBadScaling)},
        LineCase{"ScalingTwice",
                 {"--scaling=whole", "--scaling=whole"},
                 Refused("--scaling given twice")},
        LineCase{"CheckReplay", {"--check-replay", "a.vzr"}, CheckingReplay("a.vzr")},
        LineCase{"CheckReplayWithEquals", {"--check-replay=-a"}, CheckingReplay("-a")},
        LineCase{
            "CheckReplayWithoutFile", {"--check-replay"}, Refused("--check-replay needs a file")},
        LineCase{"CheckReplayTwice",
                 {"--check-replay=a", "--check-replay", "b"},
                 Refused("--check-replay given twice")},
        LineCase{"Replay", {"--replay", "a.vzr"}, WatchingReplay("a.vzr")},
        LineCase{"ReplayWithEquals", {"--replay=-a"}, WatchingReplay("-a")},
        LineCase{"ReplayBesideScale",
                 {"--replay", "a", "--scale", "2"},
                 Line(Action::WatchReplay, std::nullopt, "", 2, platform::Scaling::Auto, "a")},
        LineCase{"ReplayWithoutFile", {"--replay"}, Refused("--replay needs a file")},
        LineCase{"ReplayTwice", {"--replay=a", "--replay", "b"}, Refused("--replay given twice")},
        LineCase{"ReplayAndCheckReplay", {"--replay=a", "--check-replay=b"}, Refused(kBothReplays)},
        LineCase{
            "CheckReplayAndReplay", {"--check-replay=a", "--replay", "a"}, Refused(kBothReplays)},
        LineCase{"HelpGoesBeforeCheckReplay",
                 {"--check-replay=a", "--help"},
                 Line(Action::Help, std::nullopt, "", std::nullopt, platform::Scaling::Auto, "a")},
        LineCase{"FirstFaultIsNamed", {"--fast", "extra"}, Refused("unknown option '--fast'")},
        // A mistyped option is not played past, even beside --help.
        LineCase{"FaultGoesBeforeHelp", {"--help", "--fast"}, Refused("unknown option '--fast'")}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.rule); });

TEST(CommandLineTexts, NameTheVersionAndEveryOptionAndRefuseOnOneLine) {
  // VOREZORE_VERSION is joined to the surrounding literals at compile time, so the version line
  // must read exactly "vorezore <version>" plus a newline.
  EXPECT_EQ(VersionText(), "vorezore " VOREZORE_VERSION "\n");
  const std::string help = HelpText();
  for (const char* option :
       {"--base-dir DIR", "--scale N", "--scaling whole|sharp", "--check-replay FILE",
        "--replay FILE", "--help", "--version", "XDG_DATA_HOME", "F11"}) {
    // Streaming the option name shows which entry the help text lacks.
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
  const std::string refusal = RefusalLine("unknown option '--fast'");
  // The refusal must fit on a single line with no newline inside it.
  EXPECT_EQ(refusal.find('\n'), std::string::npos);
  // rfind with position 0 returning 0 is a starts-with check: the line opens with the program name
  // and the fault.
  EXPECT_EQ(refusal.rfind("vorezore: unknown option '--fast'", 0), 0u);
  EXPECT_NE(refusal.find("usage: vorezore [--base-dir DIR]"), std::string::npos);
}

}  // namespace
}  // namespace screens
