// Saving through what each system implements (the new file, its rename, the folder's lock):
// what a save leaves is the same on every system.
#include "scores/file_update.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "scores/file_bytes.hpp"
#include "scores/file_paths.hpp"
#include "support/temp_folder.hpp"

namespace scores {
namespace {

using test_support::TempFolder;

namespace fs = std::filesystem;

constexpr const char* kFile = "hsc.res";

// What a save left beside the file: a new file it did not rename.
std::vector<std::string> NewFilesIn(const TempFolder& folder) {
  std::vector<std::string> names = folder.Names();
  std::erase_if(names, [](const std::string& name) { return !name.ends_with(".new"); });
  return names;
}

struct ReplaceCase {
  const char* rule;
  std::optional<std::string> old;  // none: there is no file yet
};

class ReplacingFiles : public testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplacingFiles, LeavesTheNewBytesAndNothingElse) {
  TempFolder folder;
  const ReplaceCase& c = GetParam();
  if (c.old) folder.Write(kFile, *c.old);
  fs::path written;
  EXPECT_EQ(ReplaceFile(folder.Path() / kFile, "[Najbod]\r\n1=7000\r\n",
                        [&](const fs::path& path) {
                          written = path;
                          EXPECT_EQ(TempFolder::ReadFile(path), "[Najbod]\r\n1=7000\r\n");
                        }),
            Replaced::Yes);
  EXPECT_EQ(written.parent_path(), folder.Path());
  EXPECT_EQ(folder.Read(kFile), "[Najbod]\r\n1=7000\r\n");
  EXPECT_EQ(NewFilesIn(folder), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Targets, ReplacingFiles,
    testing::Values(ReplaceCase{"Missing", {}}, ReplaceCase{"Empty", ""},
                    ReplaceCase{"Longer", "[Najbod]\r\n1=5000\r\n" + std::string(4096, 'x')}),
    [](const testing::TestParamInfo<ReplaceCase>& info) { return std::string(info.param.rule); });

TEST(ReplaceFileTest, FolderInTheFilesPlaceIsKeptAndTheNewFileRemoved) {
  TempFolder folder;
  fs::create_directory(folder.Path() / kFile);
  EXPECT_EQ(ReplaceFile(folder.Path() / kFile, "new"), Replaced::Failed);
  EXPECT_TRUE(fs::is_directory(folder.Path() / kFile));
  EXPECT_EQ(NewFilesIn(folder), std::vector<std::string>{});
}

// The update holds the file open from its reading to its writing; the new file still takes
// its place (Windows renames nothing over a file that is open).
TEST(FileUpdateTest, ReplacesTheFileItReadAndHoldsOpen) {
  TempFolder folder;
  folder.Write(kFile, "old");
  {
    FileUpdate update(folder.Path() / kFile);
    EXPECT_EQ(update.Current().State, FileState::Read);
    EXPECT_EQ(update.Current().Bytes, "old");
    EXPECT_TRUE(update.Write("new", {}));
  }
  EXPECT_EQ(folder.Read(kFile), "new");
  EXPECT_EQ(NewFilesIn(folder), std::vector<std::string>{});
  // The next update reads what this one wrote.
  EXPECT_EQ(FileUpdate(folder.Path() / kFile).Current().Bytes, "new");
}

TEST(FileUpdateTest, MakesAMissingFile) {
  TempFolder folder;
  FileUpdate update(folder.Path() / kFile);
  EXPECT_EQ(update.Current().State, FileState::Missing);
  EXPECT_TRUE(update.Write("new", {}));
  EXPECT_EQ(folder.Read(kFile), "new");
}

TEST(FileUpdateTest, FolderInTheFilesPlaceIsUnreadableAndNotWritten) {
  TempFolder folder;
  fs::create_directory(folder.Path() / kFile);
  FileUpdate update(folder.Path() / kFile);
  EXPECT_EQ(update.Current().State, FileState::Unreadable);
  EXPECT_FALSE(update.Write("new", {}));
  EXPECT_TRUE(fs::is_directory(folder.Path() / kFile));
}

// The read-only attribute on Windows, the modes on POSIX. Root ignores modes: for root,
// ProtectedFileIsNotReplaced pins this with root's power set aside.
TEST(FileUpdateTest, ReadOnlyFileIsReadAndNotWritten) {
  TempFolder folder;
  const fs::path path = folder.Write(kFile, "old");
  fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  if (std::ofstream(path, std::ios::app)) GTEST_SKIP() << "this user writes read-only files";
  {
    FileUpdate update(path);
    EXPECT_EQ(update.Current().Bytes, "old");
    EXPECT_FALSE(update.Write("new", {}));
  }
  EXPECT_EQ(folder.Read(kFile), "old");
  EXPECT_EQ(NewFilesIn(folder), std::vector<std::string>{});
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
}

TEST(MakeFoldersTest, MakesEveryMissingFolderAndStopsAtAFile) {
  TempFolder folder;
  const fs::path data = folder.Path() / "data" / "vorezore";
  EXPECT_TRUE(MakeFolders(data));
  EXPECT_TRUE(fs::is_directory(data));
  EXPECT_TRUE(MakeFolders(data)) << "a folder that is there already";
  folder.Write("file", "x");
  EXPECT_FALSE(MakeFolders(folder.Path() / "file"));
  EXPECT_FALSE(MakeFolders(folder.Path() / "file" / "vorezore"));
  EXPECT_EQ(folder.Read("file"), "x");
}

}  // namespace
}  // namespace scores
