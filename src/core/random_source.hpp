#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace core {

// The game's one source of chance.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform integer in 0 ... n - 1; 0 when n is not positive.
  virtual int Random(int n) = 0;
  // The whole state as words, and back: a replay starts from the very draws its game had.
  // RestoreState is false, and nothing changes, for words no such source could hold.
  virtual std::vector<std::uint32_t> SaveState() const = 0;
  virtual bool RestoreState(const std::vector<std::uint32_t>& words) = 0;
};

class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
  // Seeded from the clock, as the play window does once at program start.
  static SeededRandom FromClock();

  int Random(int n) override;
  std::vector<std::uint32_t> SaveState() const override;
  bool RestoreState(const std::vector<std::uint32_t>& words) override;

 private:
  std::mt19937 engine_;  // fully specified by the standard, so a seed replays anywhere
};

}  // namespace core
