// What a save does on Windows alone: its lock file, links as Windows makes them, and the
// new files of ended saves found by the process ids Windows hands out.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "scores/file_update.hpp"
#include "scores/new_files.hpp"
#include "support/temp_folder.hpp"

namespace scores {
namespace {

using test_support::TempFolder;

namespace fs = std::filesystem;

// Whether another holder could take the folder's lock now.
bool CanLockFolder(const fs::path& folder) {
  const HANDLE file = ::CreateFileW((folder / "vorezore.lock").c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  OVERLAPPED whole{};
  const bool locked = ::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0,
                                   MAXDWORD, MAXDWORD, &whole);
  ::CloseHandle(file);
  return locked;
}

TEST(WindowsSaveTest, FolderIsLockedWhileAnUpdateLives) {
  TempFolder folder;
  {
    const FileUpdate update(folder.Path() / "hsc.res");
    EXPECT_FALSE(CanLockFolder(folder.Path()));
  }
  EXPECT_TRUE(CanLockFolder(folder.Path()));
}

// Windows lets a user make links only where developer mode or an administrator allows it.
TEST(WindowsSaveTest, LinkKeepsPointingAtItsFileWhichIsReplaced) {
  TempFolder folder;
  folder.Write("kept/scores.ini", "old");
  const fs::path link = folder.Path() / "hsc.res";
  // Wine says it made one, and makes none.
  if (!::CreateSymbolicLinkW(link.c_str(), L"kept\\scores.ini",
                             SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) ||
      ::GetFileAttributesW(link.c_str()) == INVALID_FILE_ATTRIBUTES) {
    GTEST_SKIP() << "no link can be made here";
  }
  {
    FileUpdate update(link);
    EXPECT_EQ(update.Current().Bytes, "old");
    EXPECT_TRUE(update.Write("new", {}));
  }
  EXPECT_TRUE(::GetFileAttributesW(link.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT);
  EXPECT_EQ(folder.Read("kept/scores.ini"), "new");
  for (const std::string& name : TempFolder::Names(folder.Path() / "kept")) {
    EXPECT_FALSE(name.ends_with(".new")) << name << " left beside the file";
  }
}

// A process that has ended, still held open here, so that its id is not handed out again.
class EndedProcess {
 public:
  EndedProcess() {
    std::wstring command = L"cmd.exe /c exit 0";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                          nullptr, nullptr, &startup, &process)) {
      return;
    }
    ::CloseHandle(process.hThread);
    ::WaitForSingleObject(process.hProcess, INFINITE);
    handle_ = process.hProcess;
    id_ = process.dwProcessId;
  }
  ~EndedProcess() {
    if (handle_) ::CloseHandle(handle_);
  }
  EndedProcess(const EndedProcess&) = delete;
  EndedProcess& operator=(const EndedProcess&) = delete;

  std::string Id() const { return std::to_string(id_); }
  bool Started() const { return handle_ != nullptr; }

 private:
  HANDLE handle_ = nullptr;
  DWORD id_ = 0;
};

TEST(WindowsSaveTest, OnlyTheNewFilesOfEndedSavesAreRemoved) {
  TempFolder folder;
  const EndedProcess ended;
  ASSERT_TRUE(ended.Started());
  folder.Write("hsc.res." + ended.Id() + ".new", "[Najbod]\r\n1=half a tab");
  std::vector<std::string> kept = {
      "hsc.res." + std::to_string(::GetCurrentProcessId()) + ".new",  // this one runs
      "hsc.res.0" + ended.Id() + ".new", "hsc.res." + ended.Id() + ".new~",
      "other.res." + ended.Id() + ".new"};
  for (const std::string& name : kept) folder.Write(name, "x");

  RemoveLeftoverNewFiles(folder.Path() / "hsc.res");

  std::ranges::sort(kept);
  std::vector<std::string> names = folder.Names();
  std::ranges::sort(names);
  EXPECT_EQ(names, kept);
}

}  // namespace
}  // namespace scores
