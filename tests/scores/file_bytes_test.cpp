#include "scores/file_bytes.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "support/temp_folder.hpp"

namespace scores {
namespace {

using test_support::TempFolder;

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
  ASSERT_EQ(ReplaceFile(folder.Path() / "a", "new"), Replaced::Yes);
  EXPECT_EQ(folder.Read("a"), "new");
  EXPECT_EQ(ModeOf(folder.Path() / "a"), 0640u);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"a"});
}

}  // namespace
}  // namespace scores
