#pragma once

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/food.hpp"
#include "platform/app.hpp"
#include "platform/control.hpp"
#include "platform/key_codes.hpp"
#include "scores/ranking.hpp"
#include "screens/DXDrUnit2.hpp"
#include "screens/Unit4.hpp"
#include "screens/Unit5.hpp"
#include "screens/Unit6.hpp"
#include "screens/gover.hpp"
#include "screens/program.hpp"
#include "screens/start.hpp"

namespace screens_test {

// A fresh folder to play in, made the working directory while it lives, as the game is
// started from its play folder.
class PlayFolder {
 public:
  explicit PlayFolder(bool withPictures) : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "flow-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
    if (withPictures) {
      std::filesystem::copy(VOREZORE_PICTURES, path_ / "Pictures");
    }
    std::filesystem::current_path(path_);
  }
  ~PlayFolder() {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  PlayFolder(const PlayFolder&) = delete;
  PlayFolder& operator=(const PlayFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

// A table whose every place holds the score given and the name "Nobody".
inline std::string TableOf(int score) {
  std::string text = "[Najbod]\n";
  for (int place = 1; place <= 10; ++place) {
    text += std::to_string(place) + "=" + std::to_string(score) + "\n";
  }
  text += "[Najime]\n";
  for (int place = 1; place <= 10; ++place) text += std::to_string(place) + "=Nobody\n";
  return text;
}

// The whole program without a display: the six windows made in their order in a fresh
// play folder, the menu shown, every message box written down. Input goes through the app
// as the event loop hands it on, so it reaches the window and control a player would hit.
class ProgramTest : public ::testing::Test {
 protected:
  explicit ProgramTest(bool withPictures = true) : folder_(withPictures) {
    app.SetTitle("Vorezore");
    app.SetMessageSink(
        [this](const std::string&, const std::string& text) { messages.push_back(text); });
    scores::ProgramHighScores() = scores::HighScores();
    screens::CreateForms(app);
    app.MainForm().Show();
  }

  std::filesystem::path TableFile() const { return folder_.Path() / "hsc.res"; }

  void WriteTable(std::string_view bytes) const {
    std::ofstream(TableFile(), std::ios::binary) << bytes;
  }

  std::string TableBytes() const {
    std::ifstream in(TableFile(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // A click in the middle of the control, wherever its window sits in the OS window.
  void Click(const platform::Control& control) {
    const SDL_Point origin = app.FormOrigin(control.Parent());
    app.Click(origin.x + control.Left() + control.Width() / 2,
              origin.y + control.Top() + control.Height() / 2);
  }

  void Press(int key, bool ctrl = false) { app.KeyDown({.Key = key, .Ctrl = ctrl}); }

  // Each character as the event loop hands it on: its key, then the text it types.
  void Type(std::string_view text) {
    for (char c : text) {
      Press(std::toupper(static_cast<unsigned char>(c)));
      app.TextInput(std::string(1, c));
    }
  }

  // A game from the menu at Easy that ends with the score given: the energy is let run out
  // and the next frame step opens the game over. The food is put out of the player's reach
  // so that the frame cannot add to the score.
  void PlayGameEndingWith(int score) {
    Click(screens::Form3->Label1);  // New Game
    Click(screens::Form3->Label4);  // Easy
    core::Game& game = screens::Form1->Game();
    game.Food()->X = 344;
    game.Food()->Y = 226;
    game.State().Score = score;
    screens::Form1->ProgressBar1.SetPosition(0);
    screens::Form1->DXTimer1Timer(0);
  }

  bool MainItemsVisible() const {
    return screens::Form3->Label1.Visible() && screens::Form3->Image1.Visible();
  }
  bool DifficultyItemsVisible() const {
    return screens::Form3->Label4.Visible() && screens::Form3->Image4.Visible();
  }

  std::vector<std::string> messages;

 private:
  PlayFolder folder_;

 protected:
  platform::App app;  // after the folder: the windows are made in it
};

}  // namespace screens_test
