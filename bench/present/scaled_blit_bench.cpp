#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "assets/picture.hpp"
#include "platform/present/scale.hpp"
#include "platform/present/scaled_blit.hpp"

namespace scaled_blit_bench {
namespace {

// The game's largest window, and a tile of the changed-tile grid.
constexpr SDL_Point kFrame{688, 453};
constexpr SDL_Rect kTile{320, 224, 32, 16};

// A frame of noise: no run of equal pixels for the drawing to profit from.
assets::SurfacePtr NoiseFrame() {
  assets::SurfacePtr frame = assets::CreateSurface(kFrame.x, kFrame.y);
  std::mt19937 random(7);
  for (int y = 0; y < kFrame.y; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(frame->pixels) +
                                                 y * frame->pitch);
    for (int x = 0; x < kFrame.x; ++x) row[x] = 0xFF000000u | (random() & 0xFFFFFFu);
  }
  return frame;
}

// Range(0): the scale (2: twice, nearest; 0: sharp at 768/453); Range(1): 1 for the whole
// frame, 0 for one tile.
void BM_DrawScaled(benchmark::State& state) {
  const bool sharp = state.range(0) == 0;
  const platform::Scale scale = sharp ? platform::Scale{768, 453, true} : platform::Scale{2, 1};
  const SDL_Point size = scale.Apply(kFrame);
  const platform::Viewport view = platform::CentredViewport(kFrame, scale, size);
  assets::SurfacePtr frame = NoiseFrame();
  assets::SurfacePtr window = assets::CreateSurface(size.x, size.y);
  const SDL_Rect area = state.range(1) == 1 ? view.Area : view.ToWindow(kTile);
  for (auto _ : state) {
    platform::DrawScaled(frame.get(), view, window.get(), area);
    benchmark::DoNotOptimize(window->pixels);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * area.w * area.h);
}
BENCHMARK(BM_DrawScaled)
    ->ArgNames({"scale", "whole"})
    ->Args({2, 1})
    ->Args({0, 1})
    ->Args({2, 0})
    ->Args({0, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace scaled_blit_bench
