#include "screens/gover.hpp"

#include <cstdint>
#include <string>

#include "assets/game_files.hpp"
#include "assets/jpeg.hpp"
#include "embedded/game_over.hpp"
#include "platform/ui/colors.hpp"
#include "platform/ui/key_codes.hpp"
#include "scores/ranking.hpp"
#include "screens/DXDrUnit2.hpp"
#include "screens/flow.hpp"
#include "screens/game_folders.hpp"

namespace screens {

TForm2* Form2 = nullptr;

namespace {

constexpr int kWidth = assets::kFieldWidth;
constexpr int kHeight = assets::kFieldHeight;
// Enough of the field shows through to see where the game ended.
constexpr std::uint8_t kOpacity = 150;
constexpr int kScoreHeight = 19;  // pixels per em
constexpr SDL_Rect kScoreArea{0, 336, 689, 22};
constexpr SDL_Rect kPictureArea{99, 101, 489, 89};

}  // namespace

TForm2::TForm2(platform::App& app)
    : Form(app, kWidth, kHeight), Label1(*this, kScoreArea), Image1(*this, kPictureArea) {
  SetColor(platform::kBlack);
  SetAlphaBlend(true, kOpacity);
  Label1.SetFont({.Name = "Bookman Old Style",
                  .Height = kScoreHeight,
                  .Bold = true,
                  .Color = platform::kYellow});
  Label1.SetAlignment(platform::Alignment::Center);
  Label1.SetAutoSize(false);
  Label1.SetTransparent(true);
  // The picture belongs to the window, so it is there from the start, not loaded from disk.
  Image1.SetPicture(assets::DecodeJpeg(embedded::GameOverJpeg()));
}

void TForm2::FormShow() {
  const std::int32_t score = Form1->Game().State().Score;
  Label1.SetCaption("Score: " + std::to_string(score));
  // A stored score that is no number stops the ranking here; the window opens all the same
  // and, nobody being qualified, leads back to the menu.
  scores::ProgramHighScores().RankFinishedGame(ScoreDir, score);
}

void TForm2::FormKeyDown(int key) {
  if (key == platform::kVkEscape) Close();
}

void TForm2::FormClose() {
  flow::GameOverClosed();
}

}  // namespace screens
