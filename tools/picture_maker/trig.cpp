/*
 * Reduces an angle in degrees to -90 ... 90 by symmetry, then sums a fixed Taylor series, so sine
 * and cosine come from this arithmetic alone.
 */
#include "picture_maker/trig.hpp"

#include <cmath>

namespace tools {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Taylor series to x^15: below 1e-9 off for |x| <= pi / 2.
double SinNearZero(double x) {
  const double x2 = x * x;
  double term = x;
  double sum = x;
  for (int n = 1; n <= 7; ++n) {
    term *= -x2 / ((2 * n) * (2 * n + 1));
    sum += term;
  }
  return sum;
}

}  // namespace

double SinDegrees(double degrees) {
  double angle = degrees - 360 * std::floor(degrees / 360);  // 0 ... 360
  if (angle > 180) angle -= 360;                             // -180 ... 180
  // Folds with sin(a) = sin(180 - a) and sin(a) = sin(-180 - a): 200 becomes -160, then -20.
  if (angle > 90) angle = 180 - angle;
  if (angle < -90) angle = -180 - angle;
  return SinNearZero(angle * kPi / 180);
}

double CosDegrees(double degrees) {
  return SinDegrees(degrees + 90);
}

}  // namespace tools
