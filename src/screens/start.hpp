#pragma once

#include "assets/picture_file.hpp"
#include "platform/ui/form.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/key_navigation.hpp"
#include "platform/widgets/label.hpp"

namespace core {
enum class Difficulty;
}

namespace screens {

// The menu, the main window: closing it ends the program.
class TForm3 : public platform::Form {
 public:
  explicit TForm3(platform::App& app);

  void FormCreate() override;
  void FormShow() override;
  void FormHide() override;

  void image1Click();  // New Game
  void Image8Click();  // High scores
  void Image3Click();  // Story
  void Image2Click();  // Quit
  void image4Click();  // Easy
  void Image5Click();  // Medium
  void Image6Click();  // Hard
  void Image7Click();  // Cancel
  void Image9Click();  // the background

  // The two item groups; the story and high-score windows hide and restore the main ones.
  void ShowMainItems();
  void HideMainItems();
  void ShowDifficultyItems();
  void HideDifficultyItems();

  // Declared bottom to top: the backdrop, the button pictures, their labels, the keys' focus
  // mark.
  platform::Image Image9;
  platform::Image Image1;
  platform::Image Image8;
  platform::Image Image3;
  platform::Image Image2;
  platform::Image Image4;
  platform::Image Image5;
  platform::Image Image6;
  platform::Image Image7;
  platform::Label Label1;
  platform::Label Label2;
  platform::Label Label3;
  platform::Label Label8;
  platform::Label Label4;
  platform::Label Label5;
  platform::Label Label6;
  platform::Label Label7;
  // The main items from top to bottom, then the difficulties; Escape is Cancel.
  platform::KeyNavigation Navigation;

 private:
  void SetMainItemsVisible(bool visible);
  void SetDifficultyItemsVisible(bool visible);

  // The backdrop's file, from which it is decoded again each time the menu shows: its
  // pixels are let go while the menu is hidden.
  assets::PackedPicture backdrop_;
};

extern TForm3* Form3;

}  // namespace screens
