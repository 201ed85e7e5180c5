#include "scores/file_bytes.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support_read_only.hpp"
#include "support_temp_folder.hpp"

namespace scores {
namespace {

using testing::ReadOnlyFolder;
using testing::TempFolder;

mode_t ModeOf(const std::filesystem::path& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status.st_mode & 07777;
}

TEST(ReadFileBytesTest, TellsMissingFromUnreadable) {
  TempFolder folder;
  folder.Write("a", std::string("x\0y", 3));
  std::filesystem::create_directory(folder.Path() / "dir");
  EXPECT_EQ(ReadFileBytes(folder.Path() / "a").Bytes, std::string("x\0y", 3));
  EXPECT_EQ(ReadFileBytes(folder.Path() / "a").State, FileState::Read);
  EXPECT_EQ(ReadFileBytes(folder.Path() / "none").State, FileState::Missing);
  EXPECT_EQ(ReadFileBytes(folder.Path() / "none" / "a").State, FileState::Missing);
  EXPECT_EQ(ReadFileBytes(folder.Path() / "dir").State, FileState::Unreadable);
}

TEST(ReplaceFileTest, ReplacesTheFileKeepingItsPermissions) {
  TempFolder folder;
  folder.Write("a", "old");
  ::chmod((folder.Path() / "a").c_str(), 0640);
  ASSERT_TRUE(ReplaceFile(folder.Path() / "a", "new"));
  EXPECT_EQ(folder.Read("a"), "new");
  EXPECT_EQ(ModeOf(folder.Path() / "a"), 0640u);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"a"});
}

TEST(ReplaceFileTest, StoppedBeforeTheRenameLeavesTheOldFile) {
  TempFolder folder;
  folder.Write("a", "old");
  std::string written;
  const auto crash = [&](const std::filesystem::path& newFile) {
    written = TempFolder::ReadFile(newFile);
    throw std::runtime_error("power cut");
  };
  EXPECT_THROW(ReplaceFile(folder.Path() / "a", "new", crash), std::runtime_error);
  EXPECT_EQ(written, "new");
  EXPECT_EQ(folder.Read("a"), "old");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"a"});
}

TEST(ReplaceFileTest, ReadOnlyFolderFailsAndLeavesTheOldFile) {
  TempFolder folder;
  folder.Write("a", "old");
  {
    ReadOnlyFolder readOnly(folder.Path());
    EXPECT_FALSE(ReplaceFile(folder.Path() / "a", "new"));
  }
  EXPECT_EQ(folder.Read("a"), "old");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"a"});
}

}  // namespace
}  // namespace scores
