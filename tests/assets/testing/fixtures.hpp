#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <span>
#include <string>

#include "assets/picture.hpp"

namespace assets::testing {

// A fresh folder under the system's temporary folder, removed again afterwards.
class TempDir {
 public:
  TempDir() {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() /
            ("vorezore-assets-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::filesystem::path WriteFile(const std::filesystem::path& path,
                                       std::span<const std::uint8_t> bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return path;
}

// A picture whose pixel (x, y) has the colour colourAt(x, y).
inline Picture MakePicture(int width, int height, const std::function<Rgb(int, int)>& colourAt) {
  Picture picture(CreateSurface(width, height));
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(
        static_cast<std::uint8_t*>(picture.Surface()->pixels) + y * picture.Surface()->pitch);
    for (int x = 0; x < width; ++x) row[x] = colourAt(x, y).Argb();
  }
  return picture;
}

inline Picture Solid(int width, int height, Rgb colour) {
  return MakePicture(width, height, [colour](int, int) { return colour; });
}

}  // namespace assets::testing
