#pragma once

#include <cstdint>
#include <random>

namespace core {

// The game's one source of chance.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform integer in 0 ... n - 1; 0 when n is not positive.
  virtual int Random(int n) = 0;
};

class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
  // Seeded from the clock, as the play window does once at program start.
  static SeededRandom FromClock();

  int Random(int n) override;

 private:
  std::mt19937 engine_;  // fully specified by the standard, so a seed replays anywhere
};

}  // namespace core
