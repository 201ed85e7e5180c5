// The file handle each system implements: what an open reports, and what a handle does,
// the same on every system.
#include "common/regular_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_folder.hpp"

namespace common {
namespace {

using test_support::TempFolder;

struct OpenCase {
  const char* rule;
  const char* path;  // inside a folder holding the file "file" and the folder "folder"
  OpenError error;
};

class OpeningFiles : public testing::TestWithParam<OpenCase> {};

TEST_P(OpeningFiles, TellsWhyAFileIsNotOpened) {
  TempFolder folder;
  folder.Write("file", "x");
  std::filesystem::create_directory(folder.Path() / "folder");
  const OpenCase& c = GetParam();
  for (const FileAccess access : {FileAccess::Read, FileAccess::ReadWrite}) {
    const RegularFile file = RegularFile::Open(folder.Path() / c.path, access);
    EXPECT_EQ(file.IsOpen(), c.error == OpenError::None);
    EXPECT_EQ(file.Error(), c.error);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, OpeningFiles,
    testing::Values(OpenCase{"AFileOpens", "file", OpenError::None},
                    OpenCase{"AMissingFileIsMissing", "none", OpenError::Missing},
                    OpenCase{"AMissingFolderOnTheWayIsMissing", "none/file", OpenError::Missing},
                    OpenCase{"AFolderIsNoRegularFile", "folder", OpenError::NotRegular}),
    [](const testing::TestParamInfo<OpenCase>& info) { return std::string(info.param.rule); });

TEST(RegularFileTest, WritesReadsAndCutsAFileFromItsStart) {
  TempFolder folder;
  const std::filesystem::path path = folder.Path() / "file";
  {
    RegularFile made = RegularFile::CreateNew(path);
    ASSERT_TRUE(made.IsOpen());
    EXPECT_TRUE(made.WriteAll("hello, world"));
    EXPECT_TRUE(made.Sync());
    EXPECT_TRUE(made.Close());
    EXPECT_FALSE(made.IsOpen());
  }
  EXPECT_EQ(RegularFile::CreateNew(path).Error(), OpenError::Failed) << "made over a file";

  RegularFile file = RegularFile::Open(path, FileAccess::ReadWrite);
  ASSERT_TRUE(file.IsOpen());
  char bytes[64] = {};
  ASSERT_EQ(file.Read(bytes, 5), 5);
  EXPECT_EQ(std::string(bytes, 5), "hello");
  // Room taken ahead changes no length; a cut keeps the offset where it was.
  EXPECT_TRUE(file.Reserve(1 << 16));
  EXPECT_EQ(std::filesystem::file_size(path), 12u);
  ASSERT_TRUE(file.Rewind());
  EXPECT_TRUE(file.WriteAll("HELLO"));
  EXPECT_TRUE(file.Truncate(7));
  EXPECT_EQ(file.Read(bytes, sizeof bytes), 2);
  EXPECT_EQ(file.Read(bytes, sizeof bytes), 0);
  ASSERT_TRUE(file.Rewind());
  ASSERT_EQ(file.Read(bytes, sizeof bytes), 7);
  EXPECT_EQ(std::string(bytes, 7), "HELLO, ");
}

// A file moved from is closed only once, by its new owner, which can still use it.
TEST(RegularFileTest, MovedHandleKeepsTheFileOpen) {
  TempFolder folder;
  folder.Write("file", "abc");
  RegularFile first = RegularFile::Open(folder.Path() / "file", FileAccess::Read);
  RegularFile second = std::move(first);
  EXPECT_FALSE(first.IsOpen());
  char bytes[4] = {};
  EXPECT_EQ(second.Read(bytes, sizeof bytes), 3);
  first = std::move(second);
  ASSERT_TRUE(first.Rewind());
  EXPECT_EQ(first.Read(bytes, sizeof bytes), 3);
}

}  // namespace
}  // namespace common
