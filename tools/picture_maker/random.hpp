#pragma once

#include <cstdint>

namespace tools {

// SplitMix64: small, seeded, and the same on every machine, so the art never changes
// unless its recipe does.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next();
  // Uniform in [low, high).
  double Uniform(double low, double high);
  // Uniform in 0 ... count - 1.
  int Below(int count);

 private:
  std::uint64_t state_;
};

// Smooth value noise in [0, 1) over the plane, one lattice cell per unit.
double ValueNoise(std::uint64_t seed, double x, double y);

// Octaves of value noise, each at twice the frequency and half the weight; in [0, 1).
double FractalNoise(std::uint64_t seed, double x, double y, int octaves);

}  // namespace tools
