/*
 * Builds the menu window. Its backdrop fills the field, and each button is a picture with a label,
 * both sending a click to the same handler. FormCreate loads the pictures from BaseDir. Hiding
 * drops the backdrop's pixels and showing decodes them again. New Game swaps the main group for
 * the difficulty group, and Cancel swaps back.
 */
#include "screens/start.hpp"

#include <functional>
#include <initializer_list>

#include "assets/image_set.hpp"
#include "assets/picture_file.hpp"
#include "core/game_state.hpp"
#include "platform/ui/colors.hpp"
#include "screens/flow.hpp"
#include "screens/game_folders.hpp"

namespace screens {

TForm3* Form3 = nullptr;

namespace {

constexpr int kWidth = assets::kFieldWidth;
constexpr int kHeight = assets::kFieldHeight;
constexpr int kLabelHeight = 13;  // pixels per em

// Large buttons are 169 by 81 with 129 by 16 labels; every label sits 16 right and 32 down from
// its button, e.g. button (8, 136), label (24, 168).
constexpr SDL_Rect MainButton(int x, int y) {
  return {x, y, 169, 81};
}
constexpr SDL_Rect MainLabel(int x, int y) {
  return {x, y, 129, 16};
}
// Small buttons all stand at x 288, 48 apart, and each label starts 16 below its button's top,
// e.g. button y 104, label y 120.
constexpr SDL_Rect SmallButton(int y) {
  return {288, y, 97, 49};
}
constexpr SDL_Rect SmallLabel(int y) {
  return {288, y, 89, 16};
}

// One picture for several buttons: decoded once, drawn by each.
void LoadButtonPicture(std::initializer_list<platform::Image*> buttons,
                       const std::filesystem::path& path) {
  // A failing load leaves every button in this group without a picture, since none is set before
  // it returns.
  const assets::Picture picture = assets::LoadPicture(path);
  for (platform::Image* button : buttons) button->SetPicture(picture.Share());
}

void SetUpButton(platform::Image& image, platform::Label& label, const char* caption,
                 std::function<void()> onClick) {
  image.SetTransparent(true);
  label.SetFont(
      {.Name = "MS Sans Serif", .Height = kLabelHeight, .Bold = true, .Color = platform::kWhite});
  label.SetAlignment(platform::Alignment::Center);
  label.SetAutoSize(false);
  label.SetTransparent(true);
  label.SetCaption(caption);
  // The handler is copied into the image before it is moved into the label, so both keep one;
  // swapping these two lines would leave the image's empty.
  image.OnClick = onClick;
  label.OnClick = std::move(onClick);
}

}  // namespace

TForm3::TForm3(platform::App& app)
    : Form(app, kWidth, kHeight),
      Image9(*this, {0, 0, kWidth, kHeight}),
      Image1(*this, MainButton(8, 136)),
      Image8(*this, MainButton(24, 224)),
      Image3(*this, MainButton(64, 320)),
      Image2(*this, MainButton(200, 360)),
      Image4(*this, SmallButton(104)),
      Image5(*this, SmallButton(152)),
      Image6(*this, SmallButton(200)),
      Image7(*this, SmallButton(248)),
      Label1(*this, MainLabel(24, 168)),
      Label2(*this, MainLabel(40, 256)),
      Label3(*this, MainLabel(80, 352)),
      Label8(*this, MainLabel(216, 392)),
      Label4(*this, SmallLabel(120)),
      Label5(*this, SmallLabel(168)),
      Label6(*this, SmallLabel(216)),
      Label7(*this, SmallLabel(264)),
      Navigation(*this) {
  Image9.SetCenter(true);
  Image9.OnClick = [this] { Image9Click(); };
  SetUpButton(Image1, Label1, "New Game", [this] { image1Click(); });
  SetUpButton(Image8, Label2, "High scores", [this] { Image8Click(); });
  SetUpButton(Image3, Label3, "Story", [this] { Image3Click(); });
  SetUpButton(Image2, Label8, "Quit", [this] { Image2Click(); });
  SetUpButton(Image4, Label4, "Easy", [this] { image4Click(); });
  SetUpButton(Image5, Label5, "Medium", [this] { Image5Click(); });
  SetUpButton(Image6, Label6, "Hard", [this] { Image6Click(); });
  SetUpButton(Image7, Label7, "Cancel", [this] { Image7Click(); });
  // The buttons are added in navigation order, the main group top to bottom and then the
  // difficulties; Cancel goes in separately through AddBack.
  for (platform::Image* button : {&Image1, &Image8, &Image3, &Image2, &Image4, &Image5, &Image6}) {
    Navigation.Add(*button);
  }
  Navigation.AddBack(Image7);
}

void TForm3::FormCreate() {
  // A picture that fails stops here: the ones after it stay empty, the labels still work.
  Image9.SetPicture(
      assets::LoadPicture(assets::PicturePath(BaseDir, assets::kMenuBackdropFile), &backdrop_));
  LoadButtonPicture({&Image1, &Image2, &Image3, &Image8},
                    assets::PicturePath(BaseDir, assets::kLargeButtonFile));
  LoadButtonPicture({&Image4, &Image5, &Image6, &Image7},
                    assets::PicturePath(BaseDir, assets::kSmallButtonFile));
}

void TForm3::FormShow() {
  // The picture is decoded again only when a hide dropped it and a packed file exists; on the
  // first show the picture set in FormCreate is still there.
  if (Image9.Picture().Empty() && !backdrop_.Empty()) Image9.SetPicture(backdrop_.Unpack());
  // Each show starts from the main group, even if the menu was left showing the difficulties.
  ShowMainItems();
  HideDifficultyItems();
}

void TForm3::FormHide() {
  // The decoded backdrop is dropped only when backdrop_ can rebuild it; without a packed file it
  // is kept, since FormShow could not restore it.
  if (!backdrop_.Empty()) Image9.SetPicture({});
}

void TForm3::image1Click() {
  HideMainItems();
  ShowDifficultyItems();
}

void TForm3::Image8Click() {
  flow::HighScoresClicked();
}

void TForm3::Image3Click() {
  HideDifficultyItems();
  flow::StoryClicked();
}

void TForm3::Image2Click() {
  flow::QuitClicked();
}

void TForm3::image4Click() {
  flow::DifficultyClicked(core::Difficulty::Easy);
}

void TForm3::Image5Click() {
  flow::DifficultyClicked(core::Difficulty::Medium);
}

void TForm3::Image6Click() {
  flow::DifficultyClicked(core::Difficulty::Hard);
}

void TForm3::Image7Click() {
  HideDifficultyItems();
  ShowMainItems();
}

void TForm3::Image9Click() {
  flow::MenuBackgroundClicked();
}

void TForm3::ShowMainItems() {
  SetMainItemsVisible(true);
}
void TForm3::HideMainItems() {
  SetMainItemsVisible(false);
}
void TForm3::ShowDifficultyItems() {
  SetDifficultyItemsVisible(true);
}
void TForm3::HideDifficultyItems() {
  SetDifficultyItemsVisible(false);
}

// Each label is switched together with its picture, so a group never shows captions without their
// buttons.
void TForm3::SetMainItemsVisible(bool visible) {
  using Items = std::initializer_list<platform::Control*>;
  for (platform::Control* item :
       Items{&Label1, &Label2, &Label3, &Label8, &Image1, &Image2, &Image3, &Image8}) {
    item->SetVisible(visible);
  }
}

void TForm3::SetDifficultyItemsVisible(bool visible) {
  using Items = std::initializer_list<platform::Control*>;
  for (platform::Control* item :
       Items{&Image4, &Image5, &Image6, &Image7, &Label4, &Label5, &Label6, &Label7}) {
    item->SetVisible(visible);
  }
}

}  // namespace screens
