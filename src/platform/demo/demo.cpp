// A look at the window layer's widgets without the game: a menu-like window with a
// backdrop, transparent button pictures and labels; a story-like window over it; a name
// entry with an edit box and a button; a play-like window with a drawing surface, the
// frame timer and a progress bar; and a translucent window over that.
//
// Keys on the menu: S story, N name entry, P play, Q quit. In play: G the translucent
// window, Escape back to the menu. Escape also closes the other windows.

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "common/error.hpp"
#include "platform/app.hpp"
#include "platform/button.hpp"
#include "platform/draw_surface.hpp"
#include "platform/edit.hpp"
#include "platform/form.hpp"
#include "platform/frame_timer.hpp"
#include "platform/image.hpp"
#include "platform/input_reader.hpp"
#include "platform/label.hpp"
#include "platform/message_timer.hpp"
#include "platform/progress_bar.hpp"
#include "platform/run_application.hpp"

namespace {

using platform::Alignment;
using platform::Font;

// Red rises from 40 to below 160 left to right, and blue from 60 to below 210 top to bottom. Pitch
// is in bytes, so dividing it by 4 gives a row's length in 32-bit pixels.
assets::Picture Gradient(int width, int height) {
  assets::SurfacePtr surface = assets::CreateSurface(width, height);
  auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto r = static_cast<std::uint8_t>(40 + 120 * x / width);
      const auto b = static_cast<std::uint8_t>(60 + 150 * y / height);
      pixels[y * surface->pitch / 4 + x] = assets::Rgb{r, 30, b}.Argb();
    }
  }
  return assets::Picture(std::move(surface));
}

// A rounded plate on magenta; the magenta is its transparent colour.
assets::Picture Plate(int width, int height) {
  assets::SurfacePtr surface = assets::CreateSurface(width, height);
  SDL_FillRect(surface.get(), nullptr, assets::Rgb{255, 0, 255}.Argb());
  // A 4-pixel magenta margin surrounds the body: for Plate(89, 49) the body is 81 by 41 at (4, 4),
  // and the lighter shine is 73 by 16 at (8, 8).
  const SDL_Rect body{4, 4, width - 8, height - 8};
  SDL_FillRect(surface.get(), &body, assets::Rgb{30, 110, 60}.Argb());
  const SDL_Rect shine{8, 8, width - 16, (height - 16) / 2};
  SDL_FillRect(surface.get(), &shine, assets::Rgb{60, 160, 90}.Argb());
  return assets::Picture(std::move(surface));
}

// The bold white font shared by the labels that sit on the plate pictures.
Font MenuFont() {
  return {.Name = "MS Sans Serif", .Height = 13, .Bold = true, .Color = platform::kWhite};
}

class StoryForm : public platform::Form {
 public:
  explicit StoryForm(platform::App& app) : Form(app, 368, 289) {
    SetColor(platform::kBlack);
    const Font font{.Height = 11, .Color = platform::kWhite};
    for (platform::Label* label : {&Label1, &Label2, &Label3}) {
      label->SetFont(font);
      label->SetTransparent(true);
    }
    Label1.SetCaption("Your team is sent to explore a new world...");
    Label2.SetWordWrap(true);
    Label2.SetAutoSize(false);
    Label2.SetCaption(
        "After meeting a strange projectile, your ship is badly damaged, but you manage to "
        "get to the planet, hoping that you will find necessary parts to fix the ship.");
    Label3.SetAutoSize(false);
    Label3.SetTransparent(false);
    Label3.SetColor(platform::kBlack);
    Label3.SetCaption("An opaque label & an ampersand; bytes \xFF\xFE are not UTF-8.");
    Image1.SetPicture(Plate(89, 49));
    Image1.SetTransparent(true);
    Label7.SetFont(MenuFont());
    Label7.SetAutoSize(false);
    Label7.SetTransparent(true);
    Label7.SetAlignment(Alignment::Center);
    Label7.SetCaption("Close");
    // Label7 lies over Image1's plate (y 248 falls within 232 to 281), so a click on either the
    // picture or its caption closes the window.
    Image1.OnClick = Label7.OnClick = [this] { Close(); };
  }
  void FormKeyDown(int key) override {
    if (key == platform::kVkEscape) Close();
  }

  platform::Label Label1{*this, {16, 16, 199, 13}};
  platform::Label Label2{*this, {16, 33, 329, 40}};
  platform::Label Label3{*this, {16, 136, 337, 39}};
  platform::Image Image1{*this, {128, 232, 89, 49}};
  platform::Label Label7{*this, {128, 248, 89, 16}};
};

class NameForm : public platform::Form {
 public:
  explicit NameForm(platform::App& app) : Form(app, 334, 179) {
    SetColor(platform::kBlack);
    Label1.SetFont(
        {.Name = "Comic Sans MS", .Height = 13, .Bold = true, .Color = platform::kWhite});
    Label1.SetTransparent(true);
    Label1.SetCaption("Congratulations!! You got the top 10 score!");
    Button1.SetCaption("OK");
    // The button only echoes the edit box's text into the heading.
    Button1.OnClick = [this] { Label1.SetCaption("Stored: " + Edit1.Text()); };
  }
  void FormKeyDown(int key) override {
    if (key == platform::kVkEscape) Close();
  }

  platform::Label Label1{*this, {32, 32, 273, 19}};
  platform::Edit Edit1{*this, {104, 80, 121, 21}};
  platform::Button Button1{*this, {128, 136, 75, 25}};
};

class OverForm : public platform::Form {
 public:
  explicit OverForm(platform::App& app) : Form(app, 688, 453) {
    SetColor(platform::kBlack);
    // Alpha 150 of 255, so the play window shows through.
    SetAlphaBlend(true, 150);
    Label1.SetFont(
        {.Name = "Bookman Old Style", .Height = 19, .Bold = true, .Color = platform::kYellow});
    Label1.SetAutoSize(false);
    Label1.SetTransparent(true);
    Label1.SetAlignment(Alignment::Center);
    Label1.SetCaption("Score: 1250");
  }
  void FormKeyDown(int key) override {
    if (key == platform::kVkEscape) Close();
  }

  platform::Label Label1{*this, {0, 336, 689, 22}};
};

// Set through main's CreateForm call; PlayForm's G key dereferences it.
OverForm* Over = nullptr;

class PlayForm : public platform::Form {
 public:
  explicit PlayForm(platform::App& app) : Form(app, 688, 453) {
    // The bar counts down by one each frame from 300 and wraps back to full, so at 14 ms a frame
    // one cycle takes about 4.2 seconds.
    ProgressBar1.SetRange(0, 300);
    ProgressBar1.SetPosition(300);
    DXTimer1.SetInterval(14);
    DXTimer1.OnTimer = [this](int) { Frame(); };
    // The frame timer is enabled both when the drawing surface initialises and when the window is
    // shown.
    DXDraw1.OnInitialize = [this] { DXTimer1.SetEnabled(true); };
  }
  void FormShow() override { DXTimer1.SetEnabled(true); }
  void FormClose() override;
  void FormKeyDown(int key) override {
    if (key == platform::kVkEscape) Close();
    if (key == 'G') {
      // The play window stays frozen behind the translucent one until its timer is enabled again.
      DXTimer1.SetEnabled(false);
      Over->Show();
    }
  }

  platform::DrawSurface DXDraw1{*this, {0, 0, 688, 453}};
  platform::ProgressBar ProgressBar1{*this, {536, 440, 150, 9}};
  platform::FrameTimer DXTimer1{*this};
  platform::InputReader DXInput1{*this};

 private:
  void Frame() {
    DXInput1.Update();
    const platform::InputStates& states = DXInput1.States();
    // Four pixels per frame; Right wins over Left, and Down over Up, when both are held.
    x_ += states.Right ? 4 : states.Left ? -4 : 0;
    y_ += states.Down ? 4 : states.Up ? -4 : 0;
    SDL_Surface* surface = DXDraw1.Surface();
    // The whole surface is cleared every frame before the 28-pixel square is drawn, so the square
    // leaves no trail.
    SDL_FillRect(surface, nullptr, assets::Rgb{20, 60, 30}.Argb());
    const SDL_Rect player{x_, y_, 28, 28};
    SDL_FillRect(surface, &player, assets::Rgb{240, 200, 40}.Argb());
    ProgressBar1.SetPosition(ProgressBar1.Position() > 0 ? ProgressBar1.Position() - 1 : 300);
    // The score line shows the square's x coordinate.
    DXDraw1.TextOut(588, 403, "Score:  " + std::to_string(x_), 10);
    DXDraw1.TextOut(1, 1, "FPS:  " + std::to_string(DXTimer1.FrameRate()), 8);
    DXDraw1.Present();
  }

  int x_ = 10;
  int y_ = 10;
};

// Filled by main's CreateForm calls; the key and click handlers that use these pointers assume
// every form has been created.
StoryForm* Story = nullptr;
NameForm* Name = nullptr;
PlayForm* Play = nullptr;

class MenuForm : public platform::Form {
 public:
  explicit MenuForm(platform::App& app) : Form(app, 688, 453) {
    // The 640 by 420 gradient is centred in the 688 by 453 image, leaving a margin around it.
    Image9.SetPicture(Gradient(640, 420));
    Image9.SetCenter(true);
    Image9.OnClick = [] {};
    Image1.SetPicture(Plate(169, 81));
    Image1.SetTransparent(true);
    for (platform::Label* label : {&Label1, &Label2}) {
      label->SetFont(MenuFont());
      label->SetAutoSize(false);
      label->SetTransparent(true);
      label->SetAlignment(Alignment::Center);
    }
    Label1.SetCaption("New Game");
    Label2.SetCaption("Quit");
    Image2.SetPicture(Plate(169, 81));
    Image2.SetTransparent(true);
    // Picture and caption share one handler, so a click anywhere on the plate counts.
    Image1.OnClick = Label1.OnClick = [this] { Story->Show(); };
    Image2.OnClick = Label2.OnClick = [this] { Close(); };
    // Shows one-second ticks in Label3, so the message timer can be seen running beside the
    // windows.
    Timer1.SetInterval(1000);
    Timer1.OnTimer = [this] {
      ++ticks_;
      Label3.SetCaption("message timer ticks: " + std::to_string(ticks_));
    };
    Label3.SetFont({.Height = 11, .Color = platform::kWhite});
    Label3.SetTransparent(true);
  }
  void FormKeyDown(int key) override {
    if (key == 'S') Story->Show();
    if (key == 'N') Name->Show();
    // Play replaces the menu rather than opening over it; PlayForm::FormClose shows the menu
    // again.
    if (key == 'P') {
      Hide();
      Play->Show();
    }
    if (key == 'Q') Close();
    // Throws common::Error from inside a key handler.
    if (key == 'E') throw common::Error("Cannot open file /x/bkgr.jpg");
  }

  platform::Image Image9{*this, {0, 0, 688, 453}};
  platform::Image Image1{*this, {8, 136, 169, 81}};
  platform::Label Label1{*this, {24, 168, 129, 16}};
  platform::Image Image2{*this, {200, 360, 169, 81}};
  platform::Label Label2{*this, {216, 392, 129, 16}};
  platform::Label Label3{*this, {8, 8, 300, 13}};
  platform::MessageTimer Timer1{*this};

 private:
  int ticks_ = 0;
};

MenuForm* Menu = nullptr;

// Milliseconds since the process started, from the kernel's start time of the process.
long MillisecondsSinceStart() {
  // Field 22 of /proc/self/stat is the process start time in clock ticks after boot; the loop
  // stops with that field in field.
  std::ifstream stat("/proc/self/stat");
  std::string field;
  for (int i = 0; i < 22 && stat >> field;) ++i;
  double uptime = 0;
  // The first number in /proc/uptime is seconds since boot. With an uptime of 1000.5 s and a start
  // of 99950 ticks at 100 ticks a second (999.5 s), the result is 1000 ms.
  std::ifstream("/proc/uptime") >> uptime;
  return std::lround(uptime * 1000 - std::stod(field) * 1000 / sysconf(_SC_CLK_TCK));
}

// Says on standard error how long the first frame took: the loop presents it before it
// first waits, so a timer of one millisecond fires right after it.
class FirstFrameClock : public platform::Form {
 public:
  explicit FirstFrameClock(platform::App& app) : Form(app, 1, 1) {
    Timer1.SetInterval(1);
    Timer1.OnTimer = [this] {
      std::fprintf(stderr, "first frame after %ld ms\n", MillisecondsSinceStart());
      // Disabled on its first tick, so the time is printed only once.
      Timer1.SetEnabled(false);
    };
  }
  platform::MessageTimer Timer1{*this};
};
FirstFrameClock* Clock = nullptr;

// Stops the frame timer so no frame runs while the play window is closed, and brings back the menu
// that the P key hid.
void PlayForm::FormClose() {
  DXTimer1.SetEnabled(false);
  Menu->Show();
}

}  // namespace

// Creates all six windows before the application runs, and each call is given one of the global
// form pointers that the handlers dereference.
int main() {
  return platform::RunApplication("Vorezore demo", [](platform::App& app) {
    app.CreateForm(Menu);
    app.CreateForm(Play);
    app.CreateForm(Over);
    app.CreateForm(Story);
    app.CreateForm(Name);
    app.CreateForm(Clock);
  });
}
