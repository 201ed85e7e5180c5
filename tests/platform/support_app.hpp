#pragma once

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/app.hpp"
#include "platform/ui/clock.hpp"
#include "platform/ui/form.hpp"

namespace platform_test {

class FakeClock : public platform::Clock {
 public:
  std::uint64_t NowMs() const override { return now; }
  std::uint64_t now = 1000;
};

// An app on a clock the test sets, whose message boxes are written down instead of shown.
struct TestApp {
  TestApp() {
    app.SetTitle("Vorezore");
    app.SetClock(clock);
    app.SetMessageSink([this](const std::string& caption, const std::string& text) {
      captions.push_back(caption);
      messages.push_back(text);
    });
  }

  FakeClock clock;
  std::vector<std::string> captions;
  std::vector<std::string> messages;
  platform::App app;  // last, so it goes before what its sink refers to
};

// Tests of what needs SDL's video: its driver without a screen, for the whole suite.
class DummyVideoTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  static void TearDownTestSuite() { SDL_Quit(); }
};

// What the logging windows did, in order; each test starts it afresh.
inline std::vector<std::string>& FormLog() {
  static std::vector<std::string> log;
  return log;
}

// A window of a given client size that writes its handlers into the log.
template <int W, int H>
class LoggingForm : public platform::Form {
 public:
  explicit LoggingForm(platform::App& app) : Form(app, W, H) {}

  void FormCreate() override { Log("Create"); }
  void FormShow() override { Log("Show"); }
  void FormClose() override { Log("Close"); }
  void FormKeyDown(int key) override { Log("Key" + std::to_string(key)); }

  std::string name = "form";

 private:
  void Log(const std::string& event) { FormLog().push_back(name + "." + event); }
};

// The sizes of the game's menu and story windows.
using WideForm = LoggingForm<688, 453>;
using SmallForm = LoggingForm<368, 289>;

// A window made through the app, as the game makes its windows.
template <class T = WideForm>
T* MakeWindow(platform::App& app) {
  T* window = nullptr;
  app.CreateForm(window);
  return window;
}

}  // namespace platform_test
