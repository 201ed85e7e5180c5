#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace test_support {

// A fresh empty folder under the system's temporary folder for one test, removed with
// everything in it afterwards, even when the test took away its write permission.
class TempFolder {
 public:
  // Made as mkdtemp makes one, on every system: a new name, for this user alone.
  TempFolder() {
    std::random_device random;
    for (int tries = 0; tries < kMaxTries; ++tries) {
      const std::filesystem::path path =
          std::filesystem::temp_directory_path() / ("vorezore-" + std::to_string(random()));
      std::error_code error;
      if (!std::filesystem::create_directory(path, error)) continue;
      std::filesystem::permissions(path, std::filesystem::perms::owner_all, error);
      path_ = path;
      return;
    }
    std::abort();
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  // Writes a file at a path inside the folder, making the folders on the way; returns its
  // full path.
  std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const {
    const std::filesystem::path file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
  std::filesystem::path Write(const std::filesystem::path& name,
                              std::span<const std::uint8_t> bytes) const {
    return Write(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }

  std::string Read(const std::filesystem::path& name) const { return ReadFile(path_ / name); }
  bool Exists(const std::filesystem::path& name) const {
    return std::filesystem::exists(path_ / name);
  }
  // Everything in the folder, by name.
  std::vector<std::string> Names() const { return Names(path_); }

  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

 private:
  static constexpr int kMaxTries = 100;
  std::filesystem::path path_;
};

}  // namespace test_support
