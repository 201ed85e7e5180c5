#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <system_error>

#include "support/temp_folder.hpp"

namespace screens_test {

// A fresh folder that is the working directory while it lives, as the game is started from
// its play folder. It starts empty; the pictures and the table are put in as a test needs.
class PlayFolder {
 public:
  PlayFolder() : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder_.Path());
  }
  ~PlayFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
  }
  PlayFolder(const PlayFolder&) = delete;
  PlayFolder& operator=(const PlayFolder&) = delete;

  const std::filesystem::path& Path() const { return folder_.Path(); }
  std::filesystem::path Pictures() const { return Path() / "Pictures"; }
  std::filesystem::path TableFile() const { return Path() / "hsc.res"; }

  // A copy of the pictures the build generated.
  void CopyPictures() const { CopyPicturesExcept({}); }
  void CopyPicturesExcept(std::initializer_list<std::string_view> leftOut) const {
    std::filesystem::copy(VOREZORE_PICTURES_DIR, Pictures());
    for (std::string_view name : leftOut) std::filesystem::remove(Pictures() / name);
  }

  void WriteTable(std::string_view bytes) const { folder_.Write("hsc.res", bytes); }
  std::string TableBytes() const { return folder_.Read("hsc.res"); }

 private:
  std::filesystem::path previous_;
  test_support::TempFolder folder_;  // made before it becomes the working directory
};

// A table whose every place holds the score given and the name "Nobody".
inline std::string TableOf(int score) {
  std::string text = "[Najbod]\n";
  for (int place = 1; place <= 10; ++place) {
    text += std::to_string(place) + "=" + std::to_string(score) + "\n";
  }
  text += "[Najime]\n";
  for (int place = 1; place <= 10; ++place) text += std::to_string(place) + "=Nobody\n";
  return text;
}

}  // namespace screens_test
