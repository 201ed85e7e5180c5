#include "screens/program.hpp"
#include "common/trace_mark.hpp"  // TRACE

#include <filesystem>
#include <string_view>
#include <vector>

#include "assets/game_files.hpp"
#include "assets/image_set.hpp"
#include "assets/picture_file.hpp"
#include "platform/app.hpp"
#include "screens/DXDrUnit2.hpp"
#include "screens/Unit4.hpp"
#include "screens/Unit5.hpp"
#include "screens/Unit6.hpp"
#include "screens/game_folders.hpp"
#include "screens/gover.hpp"
#include "screens/start.hpp"

namespace screens {

void PreloadPictures() {
  const GameFolders folders = ChooseFolders(ReadFolderFacts());
  std::vector<std::filesystem::path> paths;
  for (std::string_view file : assets::kPictureFiles) {
    paths.push_back(assets::PicturePath(folders.BaseDir, file));
  }
  TraceMark("fontsloaded");  // TRACE
  assets::PreloadPictures(paths);
  TraceMark("preloaded");  // TRACE
}

void CreateForms(platform::App& app) {
  app.CreateForm(Form3);
  TraceMark("form3>");  // TRACE
  app.CreateForm(Form1);
  TraceMark("form1>");  // TRACE
  app.CreateForm(Form2);
  TraceMark("form2>");  // TRACE
  app.CreateForm(Form4);
  TraceMark("form4>");  // TRACE
  app.CreateForm(Form5);
  TraceMark("form5>");  // TRACE
  app.CreateForm(Form6);
  assets::DropPreloadedPictures();
}

}  // namespace screens
