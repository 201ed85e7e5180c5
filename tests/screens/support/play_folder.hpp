#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

namespace screens_test {

// A fresh folder that is the working directory while it lives, as the game is started from
// its play folder. It starts empty; the pictures and the table are put in as a test needs.
class PlayFolder {
 public:
  PlayFolder() : previous_(std::filesystem::current_path()) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vorezore-play-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
    std::filesystem::current_path(path_);
  }
  ~PlayFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  PlayFolder(const PlayFolder&) = delete;
  PlayFolder& operator=(const PlayFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path Pictures() const { return path_ / "Pictures"; }
  std::filesystem::path TableFile() const { return path_ / "hsc.res"; }

  // A copy of the pictures the build generated.
  void CopyPictures() const { CopyPicturesExcept({}); }
  void CopyPicturesExcept(std::initializer_list<std::string_view> leftOut) const {
    std::filesystem::copy(VOREZORE_PICTURES_DIR, Pictures());
    for (std::string_view name : leftOut) std::filesystem::remove(Pictures() / name);
  }

  void WriteTable(std::string_view bytes) const {
    std::ofstream(TableFile(), std::ios::binary) << bytes;
  }
  std::string TableBytes() const {
    std::ifstream in(TableFile(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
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
