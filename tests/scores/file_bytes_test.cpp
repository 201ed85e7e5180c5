/*
 * Tests reading a file's bytes into a FileBytes whose State says whether it was read, missing,
 * unreadable or too large, and replacing a file's contents. Each test works in its own TempFolder,
 * so the files and modes it sets go away with that folder.
 */
#include "scores/file_bytes.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/temp_folder.hpp"

namespace scores {
namespace {

using test_support::TempFolder;

// Keeps only the permission bits (mask 07777), so the file-type bits of st_mode take no part in
// the comparison; the result of stat is not checked.
mode_t ModeOf(const std::filesystem::path& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status.st_mode & 07777;
}

// A path under a missing folder reads as Missing just as a missing file does, while a folder at
// the path reads as Unreadable; the NUL in the middle checks that the bytes are not cut at a zero.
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

// A file of any size takes no more memory than a table could: a junk file of 200 MB is
// read only to the limit (its zeros take no room on disk).
TEST(ReadFileBytesTest, ReadsNoFurtherThanATableCouldReach) {
  TempFolder folder;
  const std::filesystem::path path = folder.Write("a", "[Najbod]\r\n1=5000\r\n");
  // Grows the file to 200 << 20 bytes, that is 200 MiB, with the table text kept at its start.
  ASSERT_EQ(::truncate(path.c_str(), off_t{200} << 20), 0);
  const FileBytes file = ReadFileBytes(path);
  EXPECT_EQ(file.State, FileState::TooLarge);
  EXPECT_EQ(file.Bytes.size(), kMaxReadBytes);
  EXPECT_TRUE(file.Bytes.starts_with("[Najbod]\r\n1=5000\r\n"));
}

TEST(ReplaceFileTest, ReplacesTheFileKeepingItsPermissions) {
  TempFolder folder;
  folder.Write("a", "old");
  ::chmod((folder.Path() / "a").c_str(), 0640);
  // The new bytes take the old file's place with its 0640 mode, and no other file is left beside
  // it.
  ASSERT_EQ(ReplaceFile(folder.Path() / "a", "new"), Replaced::Yes);
  EXPECT_EQ(folder.Read("a"), "new");
  EXPECT_EQ(ModeOf(folder.Path() / "a"), 0640u);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"a"});
}

}  // namespace
}  // namespace scores
