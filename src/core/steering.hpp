#pragma once

#include <optional>

#include "core/image_sprite.hpp"

namespace core {

// Steering works in extended precision, like the speeds it multiplies.
struct Point {
  long double X = 0;
  long double Y = 0;
};

// A sprite's top-left corner: the creatures aim corner to corner, not centre to centre.
Point PositionOf(const ImageSprite& sprite);
Point Midpoint(const ImageSprite& a, const ImageSprite& b);

// The direction from source to target in degrees, 0 <= angle < 360, clockwise from +X
// on the screen (0 right, 90 down, 180 left, 270 up). None when the points coincide.
std::optional<long double> Bearing(Point target, Point source);
long double Radians(long double degrees);

// Facings of the creatures' shared picture, two frames each.
inline constexpr int kCreatureFacingRight = 0;
inline constexpr int kCreatureFacingLeft = 2;
inline constexpr int kCreatureFacingDown = 4;
inline constexpr int kCreatureFacingUp = 6;

// One step of length speed on each axis toward the target, the four tests in order, each
// reading the position the one before left; each move sets the matching facing.
// Kept on purpose: a creature closer than one step settles just below or left of its
// target, not on it, and faces left or up there.
void StepToward(ImageSprite& sprite, Point target, long double speed);

}  // namespace core
