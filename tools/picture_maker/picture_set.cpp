/*
 * Builds every picture of the game from the art folder and writes it out. SetMaker::Make reads the
 * stroke font and the sprite sheets, checks each against the fixed geometry, then encodes the
 * sheets and button plates as BMP, the painted recipes as JPEG and the icons as PNG, all collected
 * into one PictureSet. The Game Over JPEG and the icon whose side matches the window icon go into
 * generated source instead. The first failed check throws, so no set is returned after a failure.
 * WritePictureSet then puts each file in place through a temporary file and a rename.
 */
#include "picture_maker/picture_set.hpp"

#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "assets/bmp.hpp"
#include "assets/game_files.hpp"
#include "assets/jpeg.hpp"
#include "embedded/window_icon.hpp"
#include "picture_maker/button_plate.hpp"
#include "picture_maker/embedded_source.hpp"
#include "picture_maker/game_over_picture.hpp"
#include "picture_maker/icon.hpp"
#include "picture_maker/menu_backdrop.hpp"
#include "picture_maker/planet_surface.hpp"
#include "picture_maker/png.hpp"
#include "picture_maker/sprite_sheet.hpp"
#include "picture_maker/stroke_font.hpp"

namespace tools {
namespace {

// The geometry the game's image set and windows rely on.
constexpr int kWalkerFrameWidth = 28;
constexpr int kWalkerFrames = 24;
constexpr int kWalkerMinHeight = 28;
constexpr int kWalkerMaxHeight = 36;
constexpr int kCreatureFrameWidth = 35;
constexpr int kCreatureFrames = 8;
constexpr int kPickupMaxWidth = 20;
constexpr int kLargeButtonWidth = 169, kLargeButtonHeight = 81;
constexpr int kSmallButtonWidth = 97, kSmallButtonHeight = 49;
constexpr int kGameOverWidth = 482, kGameOverHeight = 88;

// It is marked noreturn, so the checks can call it as their only failure path.
[[noreturn]] void Reject(std::string_view picture, const std::string& why) {
  throw std::runtime_error(std::string(picture) + ": " + why);
}

void CheckSize(std::string_view picture, int width, int height, int wantWidth, int wantHeight) {
  if (width != wantWidth || height != wantHeight) {
    // For example, the message reads "is 480 x 88, not 482 x 88".
    Reject(picture, "is " + std::to_string(width) + " x " + std::to_string(height) + ", not " +
                        std::to_string(wantWidth) + " x " + std::to_string(wantHeight));
  }
}

void CheckSheet(std::string_view picture, const SpriteSheet& sheet, int frameWidth, int frames,
                assets::Rgb transparent) {
  if (sheet.frameWidth != frameWidth || sheet.frameCount != frames) {
    Reject(picture, "needs " + std::to_string(frames) + " frames " + std::to_string(frameWidth) +
                        " pixels wide");
  }
  if (sheet.transparent != transparent) Reject(picture, "has the wrong transparent colour");
}

void CheckWalker(std::string_view picture, const SpriteSheet& sheet) {
  // Both walker sheets must key out red; the figures in the error message below match
  // kWalkerMinHeight and kWalkerMaxHeight.
  CheckSheet(picture, sheet, kWalkerFrameWidth, kWalkerFrames, assets::kRed);
  if (sheet.frameHeight < kWalkerMinHeight || sheet.frameHeight > kWalkerMaxHeight) {
    Reject(picture, "frames are 28 to 36 pixels high");
  }
}

void CheckPickup(std::string_view picture, const SpriteSheet& sheet) {
  if (sheet.frameCount != 1 || sheet.frameWidth > kPickupMaxWidth) {
    Reject(picture, "is one frame at most 20 pixels wide");
  }
  if (sheet.transparent != assets::kBlack) Reject(picture, "has the wrong transparent colour");
}

// The menu keys out the colour of the bottom-left pixel, which must be the outside.
void CheckPlate(std::string_view picture, const assets::Picture& plate, assets::Rgb outside) {
  // PixelRgb(0, Height() - 1) is the bottom-left pixel, which must equal the rounded outside
  // colour exactly.
  if (plate.PixelRgb(0, plate.Height() - 1) != outside) {
    Reject(picture, "the bottom-left pixel must lie outside the plate");
  }
}

class SetMaker {
 public:
  explicit SetMaker(std::filesystem::path artDir) : art_(std::move(artDir)) {}

  PictureSet Make() {
    // The font is read first because both the menu backdrop and the Game Over painter draw text
    // with it.
    const StrokeFont font = StrokeFont::Read(art_ / "letters.strokes");
    const SpriteSheet player = Sheet("player.sheet");
    CheckWalker(assets::kPlayerFile, player);
    const SpriteSheet infected = Sheet("infected.sheet");
    CheckWalker(assets::kInfectedFile, infected);
    // The infected sheet must have the same frame height as the player's.
    if (infected.frameHeight != player.frameHeight) {
      Reject(assets::kInfectedFile, "frames must be as high as the player's");
    }
    const SpriteSheet creatures = Sheet("gnarl.sheet");
    CheckSheet(assets::kCreaturesFile, creatures, kCreatureFrameWidth, kCreatureFrames,
               assets::kBlack);
    const SpriteSheet food = Sheet("food.sheet");
    CheckPickup(assets::kFoodFile, food);
    const SpriteSheet freeze = Sheet("frz.sheet");
    CheckPickup(assets::kFreezeFile, freeze);

    AddBitmap(assets::kPlayerFile, player.picture);
    AddBitmap(assets::kInfectedFile, infected.picture);
    AddBitmap(assets::kCreaturesFile, creatures.picture);
    AddBitmap(assets::kFoodFile, food.picture);
    AddBitmap(assets::kFreezeFile, freeze.picture);
    AddJpeg(assets::kBackgroundFile, "bkgr.recipe", assets::kFieldWidth, assets::kFieldHeight,
            [](Recipe& recipe) { return PaintPlanetSurface(recipe); });
    // The lambda captures creatures and font by reference; AddJpeg calls it at once, while both
    // locals are still alive.
    AddJpeg(assets::kMenuBackdropFile, "gnarlba.recipe", assets::kFieldWidth, assets::kFieldHeight,
            [&](Recipe& recipe) { return PaintMenuBackdrop(recipe, creatures, font); });
    AddPlate(assets::kLargeButtonFile, "botun.recipe", kLargeButtonWidth, kLargeButtonHeight);
    AddPlate(assets::kSmallButtonFile, "botun1.recipe", kSmallButtonWidth, kSmallButtonHeight);
    // The player sheet is passed on because the larger icons show one of its frames.
    const Icon windowIcon = AddIcons(player);
    set_.embeddedSource =
        EmbeddedSource(Jpeg("Game Over", "game_over.recipe", kGameOverWidth, kGameOverHeight,
                            [&](Recipe& recipe) { return PaintGameOver(recipe, font); }),
                       windowIcon);
    // The collected set is moved out, which leaves set_ emptied of its contents.
    return std::move(set_);
  }

 private:
  SpriteSheet Sheet(const std::string& name) const { return ReadSpriteSheet(art_ / name); }

  void AddBitmap(std::string_view name, const assets::Picture& picture) {
    set_.files.push_back({std::string(name), assets::EncodeBmp(picture)});
  }

  template <typename Paint>
  std::vector<std::uint8_t> Jpeg(std::string_view name, const std::string& recipeName, int width,
                                 int height, Paint paint) {
    Recipe recipe = Recipe::Read(art_ / recipeName);
    const Canvas canvas = paint(recipe);
    // Quality is read before CheckAllUsed, so its key counts as used.
    const int quality = recipe.Integer("quality");
    recipe.CheckAllUsed();
    // The size is checked only after painting, because the recipe sets the size of the canvas.
    CheckSize(name, canvas.Width(), canvas.Height(), width, height);
    if (quality < 1 || quality > 100) Reject(name, "JPEG quality is 1 to 100");
    return assets::EncodeJpeg(canvas.ToPicture(), quality);
  }

  template <typename Paint>
  void AddJpeg(std::string_view name, const std::string& recipeName, int width, int height,
               Paint paint) {
    set_.files.push_back({std::string(name), Jpeg(name, recipeName, width, height, paint)});
  }

  void AddPlate(std::string_view name, const std::string& recipeName, int width, int height) {
    Recipe recipe = Recipe::Read(art_ / recipeName);
    const assets::Picture plate = PaintButtonPlate(recipe).ToPicture();
    // The outside colour is rounded to Rgb so that CheckPlate can compare it exactly with a
    // painted pixel.
    const assets::Rgb outside = Rounded(recipe.ColourOf("outside"));
    recipe.CheckAllUsed();
    CheckSize(name, plate.Width(), plate.Height(), width, height);
    CheckPlate(name, plate, outside);
    AddBitmap(name, plate);
  }

  // Returns the one the program's window carries.
  Icon AddIcons(const SpriteSheet& player) {
    Recipe recipe = Recipe::Read(art_ / "icon.recipe");
    const std::vector<Icon> icons = PaintIcons(recipe, player, Sheet("icon.sheet"));
    recipe.CheckAllUsed();
    Icon windowIcon;
    for (const Icon& icon : icons) {
      const std::string side = std::to_string(icon.size);
      set_.icons.push_back(
          {side + "x" + side + "/apps/vorezore.png", EncodePng(icon.size, icon.size, icon.argb)});
      // If no icon has the window icon's side, the returned Icon stays default, with size 0 and no
      // pixels.
      if (icon.size == embedded::kWindowIconSide) windowIcon = icon;
    }
    return windowIcon;
  }

  std::filesystem::path art_;
  PictureSet set_;
};

void WriteWhole(const std::filesystem::path& path, const void* data, std::size_t size) {
  std::filesystem::path temporary = path;
  // The temporary file sits beside the target with a ".part" suffix, so the rename stays within
  // one directory.
  temporary += ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    // The stream is closed before it is tested, so failures while flushing the buffer show up in
    // its state.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + temporary.string());
  }
  // The rename replaces any existing file at path.
  std::filesystem::rename(temporary, path);
}

}  // namespace

PictureSet MakePictureSet(const std::filesystem::path& artDir) {
  return SetMaker(artDir).Make();
}

void WritePictureSet(const PictureSet& set, const std::filesystem::path& picturesDir,
                     const std::filesystem::path& embeddedSource,
                     const std::filesystem::path& iconsDir) {
  std::filesystem::create_directories(picturesDir);
  for (const PictureFile& file : set.files) {
    WriteWhole(picturesDir / file.name, file.bytes.data(), file.bytes.size());
  }
  // A bare file name has no parent path, so no directory is made for it.
  if (embeddedSource.has_parent_path()) {
    std::filesystem::create_directories(embeddedSource.parent_path());
  }
  WriteWhole(embeddedSource, set.embeddedSource.data(), set.embeddedSource.size());
  for (const PictureFile& icon : set.icons) {
    const std::filesystem::path path = iconsDir / icon.name;
    // Each icon's size folder, such as 16x16/apps, is created before its file is written.
    std::filesystem::create_directories(path.parent_path());
    WriteWhole(path, icon.bytes.data(), icon.bytes.size());
  }
}

}  // namespace tools
