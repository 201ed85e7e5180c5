#pragma once

#include <filesystem>

#include "platform/form.hpp"

namespace screens {

// The folder every file of the game is found in: the working directory when the menu was
// created.
extern std::filesystem::path BaseDir;

// The menu, the main window.
class TForm3 : public platform::Form {
 public:
  explicit TForm3(platform::App& app);

  void FormCreate() override;
  void FormShow() override;

  // The two item groups, which the story and high-score windows hide and bring back too.
  void ShowMainItems();
  void HideMainItems();
  void ShowDifficultyItems();
  void HideDifficultyItems();
};

extern TForm3* Form3;

}  // namespace screens
