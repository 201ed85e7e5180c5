#pragma once

#include <SDL2/SDL_rect.h>

#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/support_app.hpp"
#include "platform/ui/app.hpp"
#include "platform/ui/control.hpp"
#include "platform/ui/form.hpp"
#include "platform/ui/key_codes.hpp"
#include "scores/ranking.hpp"
#include "screens/game_folders.hpp"
#include "screens/program.hpp"

namespace screens_test {

// The program without a display, on a clock the test moves, with every message box the
// player would see written down. Input goes through the app as the event loop hands it on,
// so it reaches the window and control a player would hit.
class Program : public platform_test::TestApp {
 public:
  Program() { scores::ProgramHighScores() = scores::HighScores(); }

  // Chooses the game's folders (the working directory) and creates the six windows there,
  // and shows the menu, as the start of the program does.
  void Start() {
    screens::CaptureFolders();
    screens::CreateForms(app);
    app.MainForm().Show();
    app.SetActive(true);
  }

  // A click in the middle of a control, wherever its window sits in the OS window.
  void Click(const platform::Control& control) {
    ClickAt(control.Parent(), control.Left() + control.Width() / 2,
            control.Top() + control.Height() / 2);
  }

  // A click at a point of a window, in the window's own pixels.
  void ClickAt(const platform::Form& form, int x, int y) {
    const SDL_Point origin = app.FormOrigin(form);
    app.Click(origin.x + x, origin.y + y);
  }

  void Press(int key) { Press({.Key = key}); }
  void Press(const platform::KeyEvent& key) { app.KeyDown(key); }

  // Each character as the event loop hands it on: its key, then the text it types.
  void Type(std::string_view text) {
    for (char c : text) {
      Press(std::toupper(static_cast<unsigned char>(c)));
      app.TextInput(std::string(1, c));
    }
  }

  // Lets the given milliseconds pass one at a time, running whatever timer is due.
  void Run(std::uint64_t milliseconds) {
    for (std::uint64_t i = 0; i < milliseconds; ++i) {
      ++clock.now;
      app.ProcessTimers();
    }
  }
};

}  // namespace screens_test
