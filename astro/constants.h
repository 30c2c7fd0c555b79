// The constants that the astronomy shares, each rounded to the nearest double.
#pragma once

namespace velmora {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kArcsecondsPerRadian = 206264.80624709636;
// J2000.0, 2000 January 1.5 TT, as a julian day.
constexpr double kJ2000 = 2451545.0;

}  // namespace velmora
