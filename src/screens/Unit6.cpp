#include "screens/Unit6.hpp"

#include <SDL2/SDL_gamecontroller.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/replay.hpp"

#include "platform/ui/app.hpp"
#include "platform/ui/colors.hpp"
#include "scores/ini_values.hpp"
#include "scores/name_codec.hpp"
#include "scores/ranking.hpp"
#include "screens/DXDrUnit2.hpp"
#include "screens/flow.hpp"
#include "screens/game_folders.hpp"

namespace screens {

TForm6* Form6 = nullptr;

namespace {

constexpr int kWidth = 334;
constexpr int kHeight = 179;
constexpr int kHeadingHeight = 13;  // pixels per em
constexpr int kWindowFontHeight = 11;
constexpr std::string_view kNoLongerInTable =
    "Your score no longer makes the top ten: another game stored a better one meanwhile";

// The replay of the game just played, carrying the name it is saved under.
std::string FinishedGameReplay(const std::string& storedName) {
  const std::optional<core::Replay>& finished = Form1->Recorder().Finished();
  if (!finished || finished->Score != Form1->Game().State().Score) return {};
  core::Replay replay = *finished;
  replay.Name = storedName;
  return core::WriteReplay(replay);
}

}  // namespace

TForm6::TForm6(platform::App& app)
    : Form(app, kWidth, kHeight),
      Label1(*this, {32, 32, 273, 19}),
      Edit1(*this, {104, 80, 121, 21}),
      Button1(*this, {128, 136, 75, 25}) {
  SetColor(platform::kBlack);
  Label1.SetFont(
      {.Name = "Comic Sans MS", .Height = kHeadingHeight, .Bold = true, .Color = platform::kWhite});
  Label1.SetTransparent(true);
  Label1.SetCaption("Congratulations!! You got the top 10 score!");
  const platform::Font windowFont{.Name = "MS Sans Serif", .Height = kWindowFontHeight};
  Edit1.SetFont(windowFont);
  // No longer than the top ten's reader gives back, so the name shown is the name typed;
  // a character typed in counts as one stored, in either code it is stored in.
  Edit1.SetMaxLength(scores::kMaxValueLength);
  Button1.SetFont(windowFont);
  Button1.SetCaption("OK");
  Button1.OnClick = [this] { Button1Click(); };
}

void TForm6::FormClose() {
  flow::NameEntryClosed();
}

void TForm6::GamepadButton(std::uint8_t button) {
  if (button == SDL_CONTROLLER_BUTTON_A) return Button1.Click();
  Form::GamepadButton(button);
}

void TForm6::Button1Click() {
  // A name that cannot be stored leaves the window open, so OK can be tried again. The field
  // keeps the name as typed, for the next time.
  const scores::HighScores::Saved saved = scores::ProgramHighScores().ConfirmName(
      ScoreDir, scores::EncodeTypedName(Edit1.Text()), FinishedGameReplay);
  if (saved == scores::HighScores::Saved::NoLongerInTable) GetApp().ShowMessage(kNoLongerInTable);
  Close();
}

}  // namespace screens
