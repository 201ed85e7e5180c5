#pragma once

namespace tools {

// Sine and cosine of an angle in degrees, from a fixed polynomial rather than the C
// library, whose last bits differ between versions and would change the pictures' bytes.
double SinDegrees(double degrees);
double CosDegrees(double degrees);

}  // namespace tools
