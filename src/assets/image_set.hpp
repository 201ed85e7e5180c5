#pragma once

#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "assets/game_files.hpp"
#include "assets/image_item.hpp"

namespace assets {

// The named pictures the play field draws from, in index order.
class ImageSet {
 public:
  explicit ImageSet(std::vector<ImageItem> items) : items_(std::move(items)) {}

  int Count() const { return static_cast<int>(items_.size()); }
  ImageItem& operator[](int index) { return items_.at(index); }
  const ImageItem& operator[](int index) const { return items_.at(index); }

  // Letter case is ignored; a missing name throws common::Error("Image '<name>' not found").
  ImageItem& Find(std::string_view name);
  const ImageItem& Find(std::string_view name) const;

 private:
  std::vector<ImageItem> items_;
};

// The game's six items, without pictures: Background, Pacman, Ghost, Explode, Food, Freeze.
ImageSet MakeGameImageSet();

// A picture file for an item, in the Pictures folder.
struct PictureSource {
  int item;
  std::string_view file;
};

// What the play window loads, in this order.
inline constexpr PictureSource kGamePictures[] = {
    {0, kBackgroundFile}, {1, kPlayerFile}, {2, kCreaturesFile},
    {3, kInfectedFile},   {4, kFoodFile},   {5, kFreezeFile},
};

// The path of a picture file in the Pictures folder of the base folder.
std::filesystem::path PicturePath(const std::filesystem::path& baseDir, std::string_view file);

// Loads the sources in order into their items; the first failure throws, leaving the
// items after it without a picture.
void LoadPictures(ImageSet& set, const std::filesystem::path& baseDir,
                  std::span<const PictureSource> sources);

}  // namespace assets
