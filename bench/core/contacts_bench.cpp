#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench_pictures.hpp"
#include "core/image_sprite.hpp"
#include "core/sprite_world.hpp"

namespace core_bench {
namespace {

// The player's contact test against five actors whose bounds all overlap its own, so
// that every one goes on to the pixel test; two of them touch opaque pixels, three only
// meet transparent corners.
void BM_TestContacts(benchmark::State& state) {
  assets::ImageSet images = BenchImageSet();
  core::SpriteWorld world;
  std::vector<std::unique_ptr<core::ImageSprite>> sprites;
  const struct {
    const char* item;
    int width;
    double x;
    double y;
  } placement[] = {
      {"Pacman", 28, 200, 200}, {"Food", 20, 222, 222},  {"Freeze", 20, 210, 215},
      {"Ghost", 35, 168, 170},  {"Ghost", 35, 222, 171}, {"Ghost", 35, 170, 225},
  };
  for (const auto& p : placement) {
    auto& sprite = sprites.emplace_back(std::make_unique<core::ImageSprite>(images.Find(p.item)));
    sprite->Width = p.width;
    sprite->Height = sprite->Image->Height();
    sprite->X = p.x;
    sprite->Y = p.y;
    world.Add(*sprite);
  }
  core::ImageSprite& player = *sprites.front();
  player.PixelExact = true;
  int contacts = 0;
  for (auto _ : state) {
    contacts = world.TestContacts(player);
    benchmark::DoNotOptimize(contacts);
  }
  state.counters["contacts"] = contacts;
}
BENCHMARK(BM_TestContacts)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace core_bench
