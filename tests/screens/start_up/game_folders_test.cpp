#include "screens/game_folders.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "common/error.hpp"
#include "screens/support/play_folder.hpp"

namespace screens {
namespace {

// A scratch root holding an installed copy (prefix/bin, prefix/share/vorezore/Pictures),
// a build tree with no pictures beside its program, and a home folder whose Pictures are
// the player's photos.
class Scratch : public screens_test::PlayFolder {
 public:
  Scratch() {
    for (const char* folder :
         {"prefix/bin", "prefix/share/vorezore/Pictures", "build/src/screens", "home/Pictures",
          "home/data", "elsewhere", "broken/bin", "broken/share/vorezore"}) {
      std::filesystem::create_directories(Path() / folder);
    }
    // An install whose Pictures is a file: no pictures there.
    std::ofstream(Path() / "broken/share/vorezore/Pictures") << "not a folder";
  }

  // A path inside the scratch root; "" stays empty and an absolute-looking "/x" is made
  // absolute inside the root as well.
  std::filesystem::path In(const std::string& path) const {
    if (path.empty()) return {};
    return Path() / std::filesystem::path(path).relative_path();
  }
};

struct FolderCase {
  const char* rule;
  std::optional<std::string> baseDirOption;  // as given: relative to the working directory
  std::string executable;
  std::optional<std::string> xdgDataHome;  // "relative/..." stays relative
  std::optional<std::string> home;
  std::string baseDir;
  std::string scoreDir;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const FolderCase& c, std::ostream* out) {
  *out << c.rule;
}

class ChoosingFolders : public testing::TestWithParam<FolderCase> {};

TEST_P(ChoosingFolders, FindsPicturesAndScores) {
  const Scratch scratch;
  const FolderCase& c = GetParam();
  FolderFacts facts;
  if (c.baseDirOption) facts.BaseDirOption = *c.baseDirOption;
  facts.Executable = scratch.In(c.executable);
  facts.WorkingDir = scratch.In("home");  // the launcher starts the game in the home folder
  if (c.xdgDataHome) {
    facts.XdgDataHome = c.xdgDataHome->starts_with("relative")
                            ? std::filesystem::path(*c.xdgDataHome)
                            : scratch.In(*c.xdgDataHome);
  }
  if (c.home) facts.Home = scratch.In(*c.home);

  EXPECT_EQ(ChooseFolders(facts), (GameFolders{scratch.In(c.baseDir), scratch.In(c.scoreDir)}));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ChoosingFolders,
    testing::Values(
        // The home folder's Pictures are the player's photos, never the game's.
        FolderCase{"InstalledKeepsScoresInXdgDataHome",
                   {},
                   "prefix/bin/vorezore",
                   "home/data",
                   "home",
                   "prefix/share/vorezore",
                   "home/data/vorezore"},
        FolderCase{"InstalledWithoutXdgDataHomeUsesLocalShare",
                   {},
                   "prefix/bin/vorezore",
                   {},
                   "home",
                   "prefix/share/vorezore",
                   "home/.local/share/vorezore"},
        FolderCase{"RelativeXdgDataHomeCountsAsUnset",
                   {},
                   "prefix/bin/vorezore",
                   "relative/data",
                   "home",
                   "prefix/share/vorezore",
                   "home/.local/share/vorezore"},
        FolderCase{"InstalledWithNoHomeKeepsScoresInTheWorkingDir",
                   {},
                   "prefix/bin/vorezore",
                   {},
                   {},
                   "prefix/share/vorezore",
                   "home"},
        FolderCase{"BuildTreeUsesTheWorkingDirForBoth",
                   {},
                   "build/src/screens/vorezore",
                   "home/data",
                   "home",
                   "home",
                   "home"},
        FolderCase{
            "UnknownProgramUsesTheWorkingDirForBoth", {}, "", "home/data", "home", "home", "home"},
        FolderCase{"InstallWithoutAPicturesFolderIsNoInstall",
                   {},
                   "broken/bin/vorezore",
                   "home/data",
                   "home",
                   "home",
                   "home"},
        FolderCase{"BaseDirServesBothForAnInstalledCopy", "../elsewhere", "prefix/bin/vorezore",
                   "home/data", "home", "elsewhere", "elsewhere"},
        FolderCase{"BaseDirServesBothForTheBuildTree",
                   "../elsewhere/",
                   "build/src/screens/vorezore",
                   {},
                   "home",
                   "elsewhere",
                   "elsewhere"},
        FolderCase{
            "BaseDirDotIsTheWorkingDir", ".", "prefix/bin/vorezore", {}, "home", "home", "home"}),
    [](const testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.rule); });

TEST(ChoosingFolders, AbsoluteBaseDirIsTakenAsItIs) {
  const Scratch scratch;
  FolderFacts facts;
  facts.BaseDirOption = scratch.In("elsewhere");
  facts.Executable = scratch.In("prefix/bin/vorezore");
  facts.WorkingDir = scratch.In("home");
  EXPECT_EQ(ChooseFolders(facts), (GameFolders{scratch.In("elsewhere"), scratch.In("elsewhere")}));
}

// A working directory that was deleted is none: whatever needs it is refused in so many
// words, and an absolute --base-dir or an installed copy with a home folder play on.
TEST(ChoosingFolders, WithoutAWorkingDirOnlyWhatNeedsNoneIsChosen) {
  const Scratch scratch;
  const auto choose = [&](std::optional<std::filesystem::path> option, const std::string& program,
                          std::optional<std::string> home) {
    FolderFacts facts;
    facts.BaseDirOption = std::move(option);
    facts.Executable = scratch.In(program);
    if (home) facts.Home = scratch.In(*home);
    return ChooseFolders(facts);
  };
  EXPECT_EQ(choose(scratch.In("elsewhere"), "build/src/screens/vorezore", {}),
            (GameFolders{scratch.In("elsewhere"), scratch.In("elsewhere")}));
  EXPECT_EQ(
      choose({}, "prefix/bin/vorezore", "home"),
      (GameFolders{scratch.In("prefix/share/vorezore"), scratch.In("home/.local/share/vorezore")}));
  const std::string refusal =
      "The folder the game was started in cannot be found (was it deleted?): start the game in "
      "another folder, or name its folder with --base-dir";
  struct Needing {
    std::optional<std::filesystem::path> option;
    std::string program;
    std::optional<std::string> home;
  };
  for (const auto& [option, program, home] :
       {Needing{"elsewhere", "build/src/screens/vorezore", "home"},
        Needing{{}, "build/src/screens/vorezore", "home"},
        Needing{{}, "prefix/bin/vorezore", {}}}) {
    try {
      choose(option, program, home);
      ADD_FAILURE() << "chosen without a working directory: " << program;
    } catch (const common::Error& error) {
      EXPECT_EQ(error.what(), refusal);
    }
  }
}

// The facts come from this process: its own program file, and the environment with an
// empty XDG_DATA_HOME counting as unset.
TEST(ReadingFolderFacts, TakesTheProgramFileAndTheEnvironment) {
  const std::optional<std::string> saved =
      std::getenv("XDG_DATA_HOME") ? std::optional<std::string>(std::getenv("XDG_DATA_HOME"))
                                   : std::nullopt;
  ::setenv("XDG_DATA_HOME", "/scores/here", 1);
  const FolderFacts set = ReadFolderFacts();
  ::setenv("XDG_DATA_HOME", "", 1);
  const FolderFacts empty = ReadFolderFacts();
  if (saved) {
    ::setenv("XDG_DATA_HOME", saved->c_str(), 1);
  } else {
    ::unsetenv("XDG_DATA_HOME");
  }

  EXPECT_EQ(set.XdgDataHome, std::filesystem::path("/scores/here"));
  EXPECT_EQ(empty.XdgDataHome, std::nullopt);
  EXPECT_EQ(set.Executable.filename().string().rfind("start_up_tests", 0), 0u);
  EXPECT_TRUE(set.Executable.is_absolute());
  EXPECT_EQ(set.WorkingDir, std::filesystem::current_path());
  EXPECT_TRUE(set.Home.has_value());
}

}  // namespace
}  // namespace screens
