#include <benchmark/benchmark.h>

#include "bench_pictures.hpp"
#include "common/key_codes.hpp"
#include "core/game.hpp"
#include "core/random_source.hpp"
#include "core/replay_recorder.hpp"

namespace core_bench {
namespace {

// Whole frames with drawing: the player walks a square, Space is pressed now and then,
// pickups appear on the placement timer's pace, and a game that ends is restarted. The
// argument is 1 with every game recorded, as the play window has it.
void BM_FrameStep(benchmark::State& state) {
  assets::ImageSet images = BenchImageSet();
  BenchHost host;
  core::SeededRandom random(1);
  core::Game game(images, host, random);
  core::ReplayRecorder recorder;
  if (state.range(0) == 1) game.SetRecorder(&recorder);
  game.CreateActors();
  game.State().Difficulty = core::Difficulty::Medium;
  game.StartGame();
  long frame = 0;
  core::Directions input;
  for (auto _ : state) {
    const long leg = frame / 40 % 4;
    input = {leg == 3, leg == 1, leg == 2, leg == 0};
    if (frame % 25 == 0) game.KeyPressed(common::keys::kVkSpace);
    if (frame % 700 == 0) game.PlaceFreeze();
    if (game.FrameStep(input).GameEnded) game.StartGame();
    ++frame;
  }
  benchmark::DoNotOptimize(host.Surface()->pixels);
}
BENCHMARK(BM_FrameStep)
    ->ArgName("recording")
    ->Arg(0)
    ->Arg(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace core_bench
