// Saving the table where the file is not a plain file in a plain writable folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "common/error.hpp"
#include "scores/high_score_table.hpp"
#include "support/temp_folder.hpp"
#include "support_read_only.hpp"

namespace scores {
namespace {

using test_support::TempFolder;
using testing::ObeyModes;
using testing::ReadOnlyFolder;

namespace fs = std::filesystem;

constexpr const char* kFile = "hsc.res";
const std::string kOldFile = "[Najbod]\r\n1=5000\r\n[Najime]\r\n1=Old\r\n";

HighScoreTable NewTable() {
  HighScoreTable table = DefaultTable();
  table[0] = {7000, "New"};
  return table;
}

std::string MessageOfWrite(const fs::path& baseDir) {
  try {
    WriteTable(baseDir, NewTable());
  } catch (const common::Error& error) {
    return error.what();
  }
  return "no error";
}

struct stat StatusOf(const fs::path& path) {
  struct stat status {};
  ::lstat(path.c_str(), &status);
  return status;
}

TEST(SaveTableTest, FifoReadsAsTheDefaultsWithoutWaitingAndIsNotWritten) {
  TempFolder folder;
  ASSERT_EQ(::mkfifo((folder.Path() / kFile).c_str(), 0644), 0);
  // Nobody writes to the FIFO: a reader that waited for a writer would hang here for good.
  constexpr unsigned kHangSeconds = 60;
  ::alarm(kHangSeconds);
  EXPECT_EQ(ReadTableText(folder.Path()), DefaultTableText());
  EXPECT_EQ(MessageOfWrite(folder.Path()),
            "Unable to write to " + (folder.Path() / kFile).string());
  ::alarm(0);
  EXPECT_TRUE(S_ISFIFO(StatusOf(folder.Path() / kFile).st_mode));
}

TEST(SaveTableTest, WritableFileInAReadOnlyFolderIsWrittenInPlaceWhole) {
  TempFolder folder;
  // Longer than what replaces it, so that old bytes would show after the new ones.
  const std::string old = "[Najbod]\r\n1=5000\r\n[Najime]\r\n1=" + std::string(600, 'a') + "\r\n";
  const std::string expected = StoreTable(old, NewTable());
  ASSERT_LT(expected.size(), old.size());
  folder.Write(kFile, old);
  const ino_t before = StatusOf(folder.Path() / kFile).st_ino;
  {
    ReadOnlyFolder readOnly(folder.Path());
    WriteTable(folder.Path(), NewTable());
  }
  EXPECT_EQ(folder.Read(kFile), expected);
  EXPECT_EQ(StatusOf(folder.Path() / kFile).st_ino, before);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{kFile});
}

// A save in place killed once its write is on disk, before the file is cut to the new
// length, leaves the new table, padded with blanks: never the new bytes followed by the old
// file's tail.
TEST(SaveTableTest, InPlaceSaveKilledBeforeItsCutLeavesTheNewTable) {
  TempFolder folder;
  // Longer than what replaces it and without a last line break, so that a tail left after
  // the new bytes would run on into their last value.
  const std::string old = "[Najbod]\r\n1=5000\r\n[Najime]\r\n1=Old\r\n10=" + std::string(600, 'a');
  const std::string expected = StoreTable(old, NewTable());
  ASSERT_LT(expected.size(), old.size());
  folder.Write(kFile, old);
  const pid_t child = ::fork();
  if (child == 0) {
    try {
      ReadOnlyFolder readOnly(folder.Path());
      WriteTable(folder.Path(), NewTable(), [](const fs::path&) { ::raise(SIGKILL); });
    } catch (...) {
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the save went on";

  const std::string left = folder.Read(kFile);
  EXPECT_EQ(TableTextFromBytes(left), TableTextFromBytes(expected));
  EXPECT_EQ(left.substr(0, expected.size()), expected);
  EXPECT_EQ(left.find_first_not_of(' ', expected.size()), std::string::npos);
}

// A file longer than any table is read as far as a table could reach, and a save leaves
// it as it is, with a message that says why, rather than drop what it did not read.
TEST(SaveTableTest, OverlongFileIsReadInPartAndNotOverwritten) {
  TempFolder folder;
  const std::string overlong = kOldFile + std::string(kMaxReadBytes, 'x');
  folder.Write(kFile, overlong);
  EXPECT_EQ(ReadTable(folder.Path())[0], (HighScoreEntry{5000, "Old"}));
  EXPECT_EQ(MessageOfWrite(folder.Path()), "Unable to write to " +
                                               (folder.Path() / kFile).string() +
                                               ": at over 1 MB it is no top ten, and it is "
                                               "kept as it is");
  EXPECT_TRUE(folder.Read(kFile) == overlong) << "the file was changed";
}

TEST(SaveTableTest, ProtectedFileIsNotReplaced) {
  TempFolder folder;
  folder.Write(kFile, kOldFile);
  ::chmod((folder.Path() / kFile).c_str(), 0444);
  {
    ObeyModes obeyModes;
    EXPECT_EQ(MessageOfWrite(folder.Path()),
              "Unable to write to " + (folder.Path() / kFile).string());
  }
  EXPECT_EQ(folder.Read(kFile), kOldFile);
  EXPECT_EQ(StatusOf(folder.Path() / kFile).st_mode & 07777, 0444u);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{kFile});
}

TEST(SaveTableTest, LinkKeepsPointingAtItsFileWhichIsReplacedBesideItself) {
  TempFolder folder;
  fs::create_directory(folder.Path() / "kept");
  folder.Write("kept/scores.ini", kOldFile);
  fs::create_symlink("kept/scores.ini", folder.Path() / kFile);
  fs::path newFile;
  WriteTable(folder.Path(), NewTable(), [&](const fs::path& written) { newFile = written; });

  EXPECT_EQ(fs::read_symlink(folder.Path() / kFile), "kept/scores.ini");
  EXPECT_EQ(ReadTable(folder.Path()), NewTable());
  EXPECT_EQ(newFile.parent_path(), folder.Path() / "kept");
  EXPECT_EQ(TempFolder::Names(folder.Path() / "kept"), std::vector<std::string>{"scores.ini"});
}

// A process id that no process has any more: a child that has ended and been waited for.
pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST(SaveTableTest, NextSaveRemovesOnlyTheNewFilesOfEndedSaves) {
  TempFolder folder;
  const std::string ended = std::to_string(EndedProcess());
  folder.Write("hsc.res." + ended + ".new", "[Najbod]\n1=half a tab");
  std::vector<std::string> kept = {"hsc.res.1.new",  // the first process still runs
                                   "hsc.res.0" + ended + ".new", "hsc.res." + ended + "x.new",
                                   "hsc.res." + ended + ".new~", "other.res." + ended + ".new"};
  for (const std::string& name : kept) folder.Write(name, "x");
  // A link is neither followed nor removed.
  const std::string link = "hsc.res." + std::to_string(EndedProcess()) + ".new";
  fs::create_symlink("other.res." + ended + ".new", folder.Path() / link);
  kept.push_back(link);

  WriteTable(folder.Path(), NewTable());

  kept.push_back(kFile);
  std::ranges::sort(kept);
  std::vector<std::string> names = folder.Names();
  std::ranges::sort(names);
  EXPECT_EQ(names, kept);
  EXPECT_EQ(folder.Read("other.res." + ended + ".new"), "x");
}

TEST(SaveTableTest, MissingFoldersAreMadeForThisUserAlone) {
  TempFolder folder;
  const fs::path baseDir = folder.Path() / "data" / "vorezore";
  WriteTable(baseDir, NewTable());
  EXPECT_EQ(ReadTable(baseDir), NewTable());
  EXPECT_EQ(StatusOf(folder.Path() / "data").st_mode & 07777, 0700u);
  EXPECT_EQ(StatusOf(baseDir).st_mode & 07777, 0700u);

  folder.Write("file", "a file where a folder should be");
  const fs::path underFile = folder.Path() / "file" / "vorezore";
  EXPECT_EQ(MessageOfWrite(underFile), "Unable to write to " + (underFile / kFile).string());
  EXPECT_EQ(folder.Read("file"), "a file where a folder should be");
}

}  // namespace
}  // namespace scores
