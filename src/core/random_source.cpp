#include "core/random_source.hpp"

#include <chrono>

namespace core {

SeededRandom SeededRandom::FromClock() {
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  return SeededRandom(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

// Multiply and shift, rejecting the few draws that would favour low results.
int SeededRandom::Random(int n) {
  if (n <= 0) return 0;
  const auto range = static_cast<std::uint32_t>(n);
  std::uint64_t product = std::uint64_t{engine_()} * range;
  auto low = static_cast<std::uint32_t>(product);
  if (low < range) {
    const std::uint32_t threshold = (0u - range) % range;
    while (low < threshold) {
      product = std::uint64_t{engine_()} * range;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<int>(product >> 32);
}

}  // namespace core
