#include "screens/DXDrUnit2.hpp"

#include "assets/picture_file.hpp"
#include "common/error.hpp"
#include "common/key_codes.hpp"
#include "core/rules.hpp"
#include "screens/flow.hpp"
#include "screens/game_folders.hpp"

namespace screens {

TForm1* Form1 = nullptr;
std::optional<std::uint32_t> PlaySeed;

namespace {

constexpr int kWidth = assets::kFieldWidth;
constexpr int kHeight = assets::kFieldHeight;
constexpr SDL_Rect kEnergyBar{536, 440, 150, 9};

// The replay's mark and its player's name, in the field's bottom-left corner: across from
// the score, and clear of the player's start in the top-left.
constexpr int kMarkX = 4;
constexpr int kMarkY = kHeight - 44;
constexpr int kMarkPoints = 12;
constexpr int kNameY = kHeight - 24;
constexpr int kNamePoints = 10;

}  // namespace

TForm1::TForm1(platform::App& app)
    : Form(app, kWidth, kHeight),
      DXDraw1(*this, {0, 0, kWidth, kHeight}),
      ProgressBar1(*this, kEnergyBar),
      DXImageList1(assets::MakeGameImageSet()),
      DXTimer1(*this),
      DXInput1(*this),
      Timer1(*this),
      random_(PlaySeed ? core::SeededRandom(*PlaySeed) : core::SeededRandom::FromClock()),
      game_(DXImageList1, *this, random_) {
  game_.SetRecorder(&recorder_);
  ProgressBar1.SetRange(0, core::kFullEnergy);
  ProgressBar1.SetPosition(core::kFullEnergy);
  DXTimer1.SetEnabled(false);
  DXTimer1.SetInterval(core::kFramePeriodMs);
  DXTimer1.SetActiveOnly(true);
  DXDraw1.OnInitialize = [this] { DXDraw1Initialize(); };
  DXDraw1.OnFinalize = [this] { DXDraw1Finalize(); };
  DXTimer1.OnTimer = [this](int lagCount) { DXTimer1Timer(lagCount); };
  Timer1.OnTimer = [this] { Timer1Timer(); };
}

void TForm1::FormCreate() {
  // Kept on purpose: the placement timer runs from program start, menus included, so a
  // game often begins with a pickup on the field and the gnarl guarding it.
  Timer1.SetInterval(game_.FirstPlacementPeriod());
  try {
    LoadGamePictures();
    game_.CreateActors();
  } catch (...) {
    // Without the actors there is no pickup to place and no game to play; the error
    // itself still reaches the player through the dispatch.
    Timer1.SetEnabled(false);
    throw;
  }
}

void TForm1::LoadGamePictures() {
  for (const assets::PictureSource& source : assets::kGamePictures) {
    const std::filesystem::path path = assets::PicturePath(BaseDir, source.file);
    assets::ImageItem& item = DXImageList1[source.item];
    try {
      assets::PackedPicture packed;
      assets::Picture picture = assets::LoadPicture(path, &packed);
      // A backdrop covering the field is put back from what lay under the actors, so its
      // pixels are decoded only when it is drawn whole; a smaller one is drawn every frame.
      if (source.file == assets::kBackgroundFile && picture.Width() >= kWidth &&
          picture.Height() >= kHeight) {
        item.SetPacked(std::move(packed));
      } else {
        item.SetPicture(std::move(picture));
      }
    } catch (...) {
      unloadedPicture_ = path.string();
      throw;
    }
  }
}

void TForm1::CheckCanStartGame() const {
  if (CanStartGame()) return;
  if (unloadedPicture_.empty()) throw common::Error("The game cannot start");
  // The path on a line of its own keeps the message box narrower than the screen.
  throw common::Error("The game cannot start without its picture\n" + unloadedPicture_);
}

void TForm1::Watch(core::Replay replay) {
  watch_ = std::make_unique<ReplayWatch>(game_, std::move(replay));
}

void TForm1::FormShow() {
  if (watch_ || game_.StartGame()) SetFrameTimer(true);
}

void TForm1::FormClose() {
  SetFrameTimer(false);
  if (watch_) {
    watch_.reset();
    flow::ReplayEnded();
  } else {
    flow::PlayClosed();
  }
}

void TForm1::FormKeyDown(int key) {
  // A replay's own keys are in its log: the watcher's only end it.
  if (watch_ ? key == common::keys::kVkEscape : game_.KeyPressed(key)) Close();
}

void TForm1::DXDraw1Initialize() {
  DXTimer1.SetEnabled(true);
}

void TForm1::DXDraw1Finalize() {
  DXTimer1.SetEnabled(false);
}

void TForm1::DXTimer1Timer(int /*lagCount*/) {
  if (watch_) {
    if (!watch_->Step()) Close();
    return;
  }
  if (game_.FrameStep(ReadDirections()).GameEnded) {
    SetFrameTimer(false);
    flow::GameEnded();
  }
}

void TForm1::Timer1Timer() {
  // A replay's placements are in its log, and the game's chance is not drawn meanwhile.
  if (watch_) return;
  Timer1.SetInterval(game_.PlaceFreeze());
}

core::Directions TForm1::ReadDirections() {
  DXInput1.Update();
  const platform::InputStates& states = DXInput1.States();
  return {.Up = states.Up, .Down = states.Down, .Left = states.Left, .Right = states.Right};
}

core::DrawTarget* TForm1::Target() {
  return DXDraw1.Initialized() ? this : nullptr;
}

int TForm1::Energy() const {
  return ProgressBar1.Position();
}

void TForm1::SetEnergy(int energy) {
  ProgressBar1.SetPosition(energy);
}

int TForm1::FrameRate() const {
  return DXTimer1.FrameRate();
}

void TForm1::SetFrameTimer(bool enabled) {
  DXTimer1.SetEnabled(enabled);
  DXTimer1.SetInterval(enabled ? core::kFramePeriodMs : 0);
}

int TForm1::FieldWidth() const {
  return ClientWidth();
}

int TForm1::FieldHeight() const {
  return ClientHeight();
}

SDL_Surface* TForm1::Surface() {
  return DXDraw1.Surface();
}

void TForm1::TextOut(int x, int y, std::string_view text, int points) {
  DXDraw1.TextOut(x, y, text, points);
}

void TForm1::Present() {
  if (watch_) DrawReplayMark();
  DXDraw1.Present();
}

void TForm1::DrawReplayMark() {
  DXDraw1.TextOut(kMarkX, kMarkY, "Replay", kMarkPoints);
  if (!watch_->Name().empty()) DXDraw1.TextOut(kMarkX, kNameY, watch_->Name(), kNamePoints);
}

}  // namespace screens
