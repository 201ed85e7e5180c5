/*
 * Finds items of the game's picture set by name, builds its six items, and loads picture files
 * into items by index.
 */
#include "assets/image_set.hpp"

#include <strings.h>

#include <string>

#include "assets/picture_file.hpp"
#include "common/error.hpp"

namespace assets {
namespace {

bool SameName(std::string_view a, std::string_view b) {
  // Sizes are compared first so that strncasecmp reads no further than either view, and neither
  // view needs a terminating null.
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

ImageItem& ImageSet::Find(std::string_view name) {
  for (ImageItem& item : items_) {
    // Among names that differ only in case, the one with the lowest index wins.
    if (SameName(item.Name, name)) return item;
  }
  throw common::Error("Image '" + std::string(name) + "' not found");
}

const ImageItem& ImageSet::Find(std::string_view name) const {
  return const_cast<ImageSet*>(this)->Find(name);
}

ImageSet MakeGameImageSet() {
  std::vector<ImageItem> items;
  // A pattern size of 0 makes that side of the frame the whole picture, so Background, Food and
  // Freeze have one frame each.
  items.emplace_back("Background", 0, 0, false, kBlack);
  items.emplace_back("Pacman", 28, 0, true, kRed);
  items.emplace_back("Ghost", 35, 0, true, kBlack);
  items.emplace_back("Explode", 28, 0, true, kRed);
  items.emplace_back("Food", 0, 0, true, kBlack);
  items.emplace_back("Freeze", 0, 0, true, kBlack);
  return ImageSet(std::move(items));
}

std::filesystem::path PicturePath(const std::filesystem::path& baseDir, std::string_view file) {
  return baseDir / kPicturesFolder / file;
}

void LoadPictures(ImageSet& set, const std::filesystem::path& baseDir,
                  std::span<const PictureSource> sources) {
  for (const PictureSource& source : sources) {
    // operator[] uses at(), so an item index outside the set throws std::out_of_range.
    set[source.item].SetPicture(LoadPicture(PicturePath(baseDir, source.file)));
  }
}

}  // namespace assets
