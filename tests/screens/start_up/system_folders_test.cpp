// What this system says about the game's folders, and the player's data folder Windows
// names: on every system.
#include "screens/system_folders.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_folder.hpp"

namespace screens {
namespace {

namespace fs = std::filesystem;

TEST(SystemFoldersTest, ExecutableIsThisProgramsOwnFile) {
  const fs::path executable = ExecutablePath();
  EXPECT_TRUE(executable.is_absolute()) << executable;
  EXPECT_TRUE(fs::is_regular_file(executable)) << executable;
  EXPECT_EQ(executable.filename().string().rfind("start_up_tests", 0), 0u) << executable;
}

// Installed as each system lays a copy out: pictures in the data folder beside `bin` on
// POSIX, beside the program on Windows.
class InstalledCopy {
 public:
  InstalledCopy() {
    for (const char* pictures : {"prefix/bin/Pictures", "prefix/share/vorezore/Pictures"}) {
      fs::create_directories(folder_.Path() / pictures);
    }
  }
  FolderFacts Facts() const {
    FolderFacts facts;
    facts.Executable = folder_.Path() / "prefix/bin/vorezore.exe";
    facts.WorkingDir = folder_.Path() / "home";
    facts.Home = folder_.Path() / "home";
    return facts;
  }
  fs::path In(const char* path) const { return folder_.Path() / path; }

 private:
  test_support::TempFolder folder_;
};

TEST(SystemFoldersTest, AppDataHoldsTheScoresOfAnInstalledCopy) {
  const InstalledCopy copy;
  FolderFacts facts = copy.Facts();
  facts.AppData = copy.In("roaming");
  EXPECT_EQ(ChooseFolders(facts).ScoreDir, copy.In("roaming") / "Vorezore");
  // Like a relative XDG_DATA_HOME, a relative one names no folder.
  facts.AppData = "roaming";
  EXPECT_EQ(ChooseFolders(facts).ScoreDir, copy.In("home") / ".local/share/vorezore");
  facts.AppData = copy.In("roaming");
  facts.BaseDirOption = copy.In("elsewhere");
  EXPECT_EQ(ChooseFolders(facts), (GameFolders{copy.In("elsewhere"), copy.In("elsewhere")}));
}

}  // namespace
}  // namespace screens
