#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "core/rules.hpp"
#include "platform/present/presenter.hpp"
#include "platform/present/window_layout.hpp"
#include "platform/start/shown_game.hpp"
#include "platform/ui/app.hpp"
#include "platform/ui/clock.hpp"
#include "platform/ui/key_codes.hpp"
#include "screens/DXDrUnit2.hpp"
#include "screens/program.hpp"
#include "screens/start.hpp"

namespace present_bench {
namespace {

// How a frame reaches the window: as before changed regions (the whole frame blitted to
// the window's surface and sent), whole through the presenter, or by changed tiles.
enum Mode { kBlitWhole, kWhole, kTiles };

class BenchClock : public platform::Clock {
 public:
  std::uint64_t NowMs() const override { return now; }
  std::uint64_t now = 1000;
};

// The program in the build folder (its Pictures), a game on Easy under way, shown in an
// OS window of the video driver SDL picks at the given scale.
class Session {
 public:
  Session(int scale, Mode mode) : mode_(mode) {
    std::filesystem::current_path(VOREZORE_BUILD_DIR);
    screens::PlaySeed = 7;
    SDL_Init(SDL_INIT_VIDEO);
    window_ = SDL_CreateWindow("Vorezore", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1, 1,
                               SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
    app_.emplace();
    app_->SetClock(clock_);
    layout_.emplace(platform::ShownGameOf(*app_), window_, scale);
    presenter_.emplace(*layout_, false);
    app_->SetPresenter(
        [this](SDL_Surface* frame, bool whole, const std::vector<SDL_Rect>* changed) {
          Present(frame, whole, changed);
        });
    screens::CreateForms(*app_);
    app_->MainForm().Show();
    app_->SetActive(true);
    Click(screens::Form3->Label1);  // New Game
    Click(screens::Form3->Label4);  // Easy
    Settle();
  }
  ~Session() {
    app_.reset();
    presenter_.reset();
    layout_.reset();
    SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  // One frame of the game, kept going: Space now and then, and the energy topped up.
  void Frame(long frame) {
    if (frame % 5 == 0) app_->KeyDown({.Key = platform::kVkSpace});
    if (frame % 50 == 0) screens::Form1->ProgressBar1.SetPosition(core::kFullEnergy);
    clock_.now += core::kFramePeriodMs;
    app_->ProcessTimers();
    Settle();
  }

  double PresentSeconds() const { return presentSeconds_; }

 private:
  void Click(const platform::Control& control) {
    const SDL_Point origin = app_->FormOrigin(control.Parent());
    app_->Click(origin.x + control.Left() + control.Width() / 2,
                origin.y + control.Top() + control.Height() / 2);
  }

  void Settle() {
    if (app_->NeedsPresent()) app_->PresentNow();
  }

  void Present(SDL_Surface* frame, bool whole, const std::vector<SDL_Rect>* changed) {
    const auto start = std::chrono::steady_clock::now();
    if (mode_ == kBlitWhole) {
      layout_->Fit({frame->w, frame->h});
      platform::PresentOnWindowSurface(window_, frame);
    } else {
      presenter_->Present(frame, whole || mode_ == kWhole, changed);
    }
    presentSeconds_ +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  Mode mode_;
  BenchClock clock_;
  SDL_Window* window_ = nullptr;
  std::optional<platform::App> app_;
  std::optional<platform::WindowLayout> layout_;
  std::optional<platform::Presenter> presenter_;
  double presentSeconds_ = 0;
};

// Each iteration is one frame: the frame step, the composition and the presentation; the
// counter `present` is the presentation alone, per frame.
void BM_PlayingFrame(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  Session session(scale, static_cast<Mode>(state.range(1)));
  long frame = 0;
  for (auto _ : state) session.Frame(frame++);
  state.counters["present"] = benchmark::Counter(session.PresentSeconds() / frame * 1e6);
  state.SetLabel(SDL_GetCurrentVideoDriver());
}
BENCHMARK(BM_PlayingFrame)
    ->ArgNames({"scale", "mode"})
    ->Args({1, kBlitWhole})
    ->Args({1, kWhole})
    ->Args({1, kTiles})
    ->Args({2, kWhole})
    ->Args({2, kTiles})
    ->Iterations(600)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace present_bench
