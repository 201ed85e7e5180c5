#pragma once

#include <SDL2/SDL_rect.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/app.hpp"
#include "platform/clock.hpp"
#include "platform/control.hpp"
#include "platform/form.hpp"
#include "platform/key_codes.hpp"
#include "screens/program.hpp"

namespace menu_play_test {

namespace fs = std::filesystem;

// The generated Pictures folder of the build.
inline fs::path GeneratedPictures() {
  return VOREZORE_PICTURES_DIR;
}

// A fresh folder that is the working directory while it lives, as the folder the player
// starts the game in.
class PlayFolder {
 public:
  PlayFolder() {
    std::string pattern = (fs::temp_directory_path() / "menu-play-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
    previous_ = fs::current_path();
    fs::current_path(path_);
  }
  ~PlayFolder() {
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    fs::remove_all(path_, ignored);
  }
  PlayFolder(const PlayFolder&) = delete;
  PlayFolder& operator=(const PlayFolder&) = delete;

  const fs::path& Path() const { return path_; }
  fs::path Pictures() const { return path_ / "Pictures"; }

  // A copy of the generated pictures, without the ones named.
  void CopyPicturesExcept(std::initializer_list<const char*> left_out = {}) const {
    fs::copy(GeneratedPictures(), Pictures());
    for (const char* name : left_out) fs::remove(Pictures() / name);
  }

 private:
  fs::path path_;
  fs::path previous_;
};

class FakeClock : public platform::Clock {
 public:
  std::uint64_t NowMs() const override { return now; }
  std::uint64_t now = 1000;
};

// The program without a display: its windows created in a play folder as at start, on a
// clock the test moves, with the messages the player would see written down.
class Program {
 public:
  Program() {
    app.SetTitle("Vorezore");
    app.SetClock(clock);
    app.SetMessageSink([this](const std::string& caption, const std::string& text) {
      captions.push_back(caption);
      messages.push_back(text);
    });
  }

  // Creates the six windows and shows the menu, as the start of the program does.
  void Start() {
    screens::CreateForms(app);
    app.MainForm().Show();
    app.SetActive(true);
  }

  // A click in the middle of a control, in the OS window's pixels.
  void Click(const platform::Control& control) {
    const SDL_Point origin = app.FormOrigin(control.Parent());
    app.Click(origin.x + control.Left() + control.Width() / 2,
              origin.y + control.Top() + control.Height() / 2);
  }

  // A click at a point of a window, in the window's own pixels.
  void ClickAt(const platform::Form& form, int x, int y) {
    const SDL_Point origin = app.FormOrigin(form);
    app.Click(origin.x + x, origin.y + y);
  }

  void Key(int key, bool repeat = false) { app.KeyDown({.Key = key, .Repeat = repeat}); }

  // Lets the given milliseconds pass one at a time, running whatever timer is due.
  void Run(std::uint64_t milliseconds) {
    for (std::uint64_t i = 0; i < milliseconds; ++i) {
      ++clock.now;
      app.ProcessTimers();
    }
  }

  FakeClock clock;
  std::vector<std::string> captions;
  std::vector<std::string> messages;
  platform::App app;  // last, so that it goes before what its sink refers to
};

}  // namespace menu_play_test
