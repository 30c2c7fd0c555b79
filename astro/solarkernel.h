// The data and formulas that the Earth ephemeris (ephemeris.cpp) and the
// solar-longitude fast path (solarlongitude.cpp) share, so that both evaluate
// them with the same operations.
#pragma once

#include "astro/constants.h"
#include "astro/ephemeris.h"

namespace velmora {
namespace solar {

// The solar series of Bretagnon and Simon (1986): l, amplitude of a longitude
// term (1e-7 rad); r, amplitude of a distance term (1e-7 AU); alpha, phase
// (rad); nu, frequency (rad per 10000 Julian years). Evaluated in this order.
struct SolarTerm {
  double l, r, alpha, nu;
};
inline constexpr SolarTerm kSolarSeries[] = {
    {403406.0, 0.0, 4.721964, 1.621043},        {195207.0, -97597.0, 5.937458, 62830.348067},
    {119433.0, -59715.0, 1.115589, 62830.821524}, {112392.0, -56188.0, 5.781616, 62829.634302},
    {3891.0, -1556.0, 5.5474, 125660.5691},      {2819.0, -1126.0, 1.512, 125660.9845},
    {1721.0, -861.0, 4.1897, 62832.4766},        {0.0, 941.0, 1.163, 0.813},
    {660.0, -264.0, 5.415, 125659.31},           {350.0, -163.0, 4.315, 57533.85},
    {334.0, 0.0, 4.553, -33.931},                {314.0, 309.0, 5.198, 777137.715},
    {268.0, -158.0, 5.989, 78604.191},           {242.0, 0.0, 2.911, 5.412},
    {234.0, -54.0, 1.423, 39302.098},            {158.0, 0.0, 0.061, -34.861},
    {132.0, -93.0, 2.317, 115067.698},           {129.0, -20.0, 3.193, 15774.337},
    {114.0, 0.0, 2.828, 5296.67},                {99.0, -47.0, 0.52, 58849.27},
    {93.0, 0.0, 4.65, 5296.11},                  {86.0, 0.0, 4.35, -3980.7},
    {78.0, -33.0, 2.75, 52237.69},               {72.0, -32.0, 4.5, 55076.47},
    {68.0, 0.0, 3.23, 261.08},                   {64.0, -10.0, 1.22, 15773.85},
    {46.0, -16.0, 0.14, 188491.03},              {38.0, 0.0, 3.44, -7756.55},
    {37.0, 0.0, 4.37, 264.89},                   {32.0, -24.0, 1.14, 117906.27},
    {29.0, -13.0, 2.84, 55075.75},               {28.0, 0.0, 5.96, -7961.39},
    {27.0, -9.0, 5.09, 188489.81},               {27.0, 0.0, 1.72, 2132.19},
    {25.0, -17.0, 2.56, 109771.03},              {24.0, -11.0, 1.92, 54868.56},
    {21.0, 0.0, 0.09, 25443.93},                 {21.0, 31.0, 5.98, -55731.43},
    {20.0, -10.0, 4.03, 60697.74},               {18.0, 0.0, 4.27, 2132.79},
    {17.0, -12.0, 0.79, 109771.63},              {14.0, 0.0, 4.24, -7752.82},
    {13.0, -5.0, 2.01, 188491.91},               {13.0, 0.0, 2.65, 207.81},
    {13.0, 0.0, 4.98, 29424.63},                 {12.0, 0.0, 0.93, -7.99},
    {10.0, 0.0, 2.21, 46941.14},                 {10.0, 0.0, 3.59, -68.29},
    {10.0, 0.0, 1.5, 21463.25},                  {10.0, -9.0, 2.55, 157208.4},
};
static_assert(sizeof kSolarSeries / sizeof kSolarSeries[0] == 50, "50 terms");

// The obliquity of the ecliptic of J2000.0 (rad), in which the giant planets move.
constexpr double kEclipticObliquityJ2000 = 23.43929111 * 6.283185307179586 / 360.0;

// The giant planets on circular orbits in the ecliptic of J2000.0: Sun/planet
// mass ratio, radius a (AU), mean longitude at J2000.0 (rad), mean motion (rad/day).
struct GiantPlanet {
  double massRatio, a, meanLongitude, meanMotion;
};
inline constexpr GiantPlanet kGiantPlanets[] = {
    {1047.349, 5.203363, 0.60047, 0.001450138},     // Jupiter
    {3497.898, 9.53707, 0.871693, 0.0005841727},    // Saturn
    {22903.0, 19.191264, 5.466933, 0.0002047497},   // Uranus
    {19412.2, 30.068963, 5.32116, 0.0001043891},    // Neptune
};

// MeanObliquity: the mean obliquity of the ecliptic (IAU 1976), radians, at
// T Julian centuries from J2000.0, as MeanSunCoordinates evaluates it.
inline double MeanObliquity(double T) {
  return (0.001813 * T * T * T - 0.00059 * T * T - 46.815 * T + 84381.448) / kArcsecondsPerRadian;
}

// PrecessionAngles: zeta, z, theta (radians) of the IAU 1976 precession from
// the mean equator and equinox of jd1 to those of jd2.
//   Reference: J. H. Lieske et al., A&A 58, 1 (1977); Meeus (21.2).
inline void PrecessionAngles(double jd1, double jd2, double& zeta, double& z, double& theta) {
  const double t1 = (jd1 - kJ2000) / 36525.0;
  const double t = (jd2 - jd1) / 36525.0;
  const double common = 2306.2181 + 1.39656 * t1 - 0.000139 * t1 * t1;
  zeta = (common * t + (0.30188 - 0.000344 * t1) * t * t + 0.017998 * t * t * t) /
         kArcsecondsPerRadian;
  z = (common * t + (1.09468 + 0.000066 * t1) * t * t + 0.018203 * t * t * t) /
      kArcsecondsPerRadian;
  theta = ((2004.3109 - 0.8533 * t1 - 0.000217 * t1 * t1) * t +
           (-0.42665 - 0.000217 * t1) * t * t - 0.041833 * t * t * t) /
          kArcsecondsPerRadian;
}

using Matrix3 = std::array<Vector3, 3>;

// PrecessionMatrix: the rotation R3(-z) R2(theta) R3(-zeta) from the sines
// and cosines of its angles (Meeus (21.4)).
inline Matrix3 PrecessionMatrix(double sZeta, double cZeta, double sZ, double cZ, double sTheta,
                                double cTheta) {
  return {{
      {cZeta * cTheta * cZ - sZeta * sZ, -sZeta * cTheta * cZ - cZeta * sZ, -sTheta * cZ},
      {cZeta * cTheta * sZ + sZeta * cZ, -sZeta * cTheta * sZ + cZeta * cZ, -sTheta * sZ},
      {cZeta * sTheta, -sZeta * sTheta, cTheta},
  }};
}

inline Vector3 Multiply(const Matrix3& P, const Vector3& v) {
  return {P[0][0] * v[0] + P[0][1] * v[1] + P[0][2] * v[2],
          P[1][0] * v[0] + P[1][1] * v[1] + P[1][2] * v[2],
          P[2][0] * v[0] + P[2][1] * v[1] + P[2][2] * v[2]};
}

}  // namespace solar
}  // namespace velmora
