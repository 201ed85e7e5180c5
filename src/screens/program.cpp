/*
 * Starts the windows in their order. Picture files are preloaded from BaseDir before any window
 * exists. Then either every window is created, or the play window alone for a replay, and preloads
 * no window took are let go. It also builds the window icon over pixels built into the program.
 */
#include "screens/program.hpp"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/game_files.hpp"
#include "assets/image_set.hpp"
#include "assets/picture_file.hpp"
#include "core/replay.hpp"
#include "embedded/window_icon.hpp"
#include "platform/ui/app.hpp"
#include "screens/DXDrUnit2.hpp"
#include "screens/Unit4.hpp"
#include "screens/Unit5.hpp"
#include "screens/Unit6.hpp"
#include "screens/game_folders.hpp"
#include "screens/gover.hpp"
#include "screens/start.hpp"

namespace screens {

void PreloadPictures() {
  // BaseDir was chosen before this thread began, and never changes.
  std::vector<std::filesystem::path> paths;
  for (std::string_view file : assets::kPictureFiles) {
    paths.push_back(assets::PicturePath(BaseDir, file));
  }
  assets::PreloadPictures(paths);
}

void CreateForms(platform::App& app) {
  app.CreateForm(Form3);
  app.CreateForm(Form1);
  app.CreateForm(Form2);
  app.CreateForm(Form4);
  app.CreateForm(Form5);
  app.CreateForm(Form6);
  // Only after every window's create handler has taken its pictures can the remaining preloads be
  // dropped; earlier, a later window would load from disk again.
  assets::DropPreloadedPictures();
}

void CreateReplayForms(platform::App& app, core::Replay replay) {
  app.CreateForm(Form1);
  assets::DropPreloadedPictures();
  Form1->CheckCanStartGame();
  Form1->Watch(std::move(replay));
}

assets::SurfacePtr WindowIcon() {
  // The surface is made over these pixels without copying them, hence the const_cast; its pitch is
  // kSide pixels of four bytes each.
  const std::span<const std::uint32_t> argb = embedded::WindowIconArgb();
  constexpr int kSide = embedded::kWindowIconSide;
  // SDL only reads the pixels of a surface made over them.
  return assets::SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(argb.data()), kSide, kSide, 32,
      kSide * static_cast<int>(sizeof(std::uint32_t)), assets::kPixelFormat));
}

}  // namespace screens
