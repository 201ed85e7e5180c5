/*
 * Gives a test its own empty folder under the system temp directory. Its helpers write, read, test
 * and list files by names relative to that folder. The destructor gives the owner full access back
 * before removing the whole tree, so a folder left read-only by a test is still removed.
 */
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace scores::testing {

// A fresh empty folder for one test, removed with everything in it afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "scores-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place and creates the folder with mode 0700; no test can go
    // on without the folder, so a failure aborts.
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~TempFolder() {
    ::chmod(path_.c_str(), 0700);
    // The error_code overload keeps the destructor from throwing if the removal fails.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  void Write(const std::string& name, std::string_view bytes) const {
    // The stream is a temporary, so it is closed and flushed by the end of this statement.
    // ofstream does not create missing parent folders.
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }

  std::string Read(const std::string& name) const { return ReadFile(path_ / name); }

  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as raw bytes; a file that is missing or cannot be opened reads as an
    // empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  bool Exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

  // Everything in the folder, by name.
  std::vector<std::string> Names() const { return Names(path_); }
  static std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    // directory_iterator skips . and .., lists entries in no set order and throws if the folder is
    // missing, so callers sort the names before they compare them.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace scores::testing
