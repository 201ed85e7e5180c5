/*
 * Gives the picture maker repeatable randomness in two ways. Rng keeps one state word that each
 * call steps by a fixed increment and scrambles with Mix. The noise functions keep no state: they
 * hash the seed and a lattice corner into a value and blend the four corners around a point.
 * FractalNoise adds ValueNoise at doubling frequencies and gives each octave its own seed.
 */
#include "picture_maker/random.hpp"

#include <cmath>

namespace tools {
namespace {

std::uint64_t Mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Hashes x, then folds in y and the seed, and keeps the top 53 bits as a fraction in [0, 1), so a
// given seed and corner always give the same value.
double LatticeValue(std::uint64_t seed, std::int64_t x, std::int64_t y) {
  const std::uint64_t key = Mix(seed ^ Mix(static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull ^
                                           static_cast<std::uint64_t>(y)));
  return static_cast<double>(key >> 11) / 9007199254740992.0;  // 2^53
}

double Smooth(double t) {
  return t * t * (3 - 2 * t);
}

}  // namespace

std::uint64_t Rng::Next() {
  state_ += 0x9E3779B97F4A7C15ull;
  return Mix(state_);
}

double Rng::Uniform(double low, double high) {
  return low + (high - low) * (static_cast<double>(Next() >> 11) / 9007199254740992.0);
}

int Rng::Below(int count) {
  return static_cast<int>(Next() % static_cast<std::uint64_t>(count));
}

double ValueNoise(std::uint64_t seed, double x, double y) {
  const double cellX = std::floor(x);
  const double cellY = std::floor(y);
  const auto ix = static_cast<std::int64_t>(cellX);
  const auto iy = static_cast<std::int64_t>(cellY);
  // Example: x = 2.25 lies in cell 2, and Smooth(0.25) = 0.15625 is the weight of the right-hand
  // corners, so the blend is flat at each lattice line.
  const double tx = Smooth(x - cellX);
  const double ty = Smooth(y - cellY);
  const double top = LatticeValue(seed, ix, iy) * (1 - tx) + LatticeValue(seed, ix + 1, iy) * tx;
  const double bottom =
      LatticeValue(seed, ix, iy + 1) * (1 - tx) + LatticeValue(seed, ix + 1, iy + 1) * tx;
  return top * (1 - ty) + bottom * ty;
}

double FractalNoise(std::uint64_t seed, double x, double y, int octaves) {
  double sum = 0;
  double weight = 0.5;
  double total = 0;
  for (int octave = 0; octave < octaves; ++octave) {
    sum += weight * ValueNoise(seed + static_cast<std::uint64_t>(octave), x, y);
    total += weight;
    weight *= 0.5;
    x *= 2;
    y *= 2;
  }
  // Dividing by the summed weights rescales to [0, 1): three octaves weigh 0.875, not 1.
  return sum / total;
}

}  // namespace tools
