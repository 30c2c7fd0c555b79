#include "astro/ephemeris.h"

#include <cmath>

namespace velmora {
namespace {

constexpr double kJ2000 = 2451545.0;
constexpr double kArcsecondsPerRadian = 206264.80624709636;
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kTwoPi = 6.283185307179586;

// The solar series of Bretagnon and Simon (1986): l, amplitude of a longitude
// term (1e-7 rad); r, amplitude of a distance term (1e-7 AU); alpha, phase
// (rad); nu, frequency (rad per 10000 Julian years). Evaluated in this order.
struct SolarTerm {
  double l, r, alpha, nu;
};
constexpr SolarTerm kSolarSeries[] = {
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

// The giant planets on circular orbits in the ecliptic of J2000.0: Sun/planet
// mass ratio, radius a (AU), mean longitude at J2000.0 (rad), mean motion (rad/day).
struct GiantPlanet {
  double massRatio, a, meanLongitude, meanMotion;
};
constexpr GiantPlanet kGiantPlanets[] = {
    {1047.349, 5.203363, 0.60047, 0.001450138},     // Jupiter
    {3497.898, 9.53707, 0.871693, 0.0005841727},    // Saturn
    {22903.0, 19.191264, 5.466933, 0.0002047497},   // Uranus
    {19412.2, 30.068963, 5.32116, 0.0001043891},    // Neptune
};

// The ephemeris' cache, one per thread (in the single-threaded program it
// behaves as one process-wide cache). lastInstant 0.0 means "not set up";
// after set-up it is 1.0 until the first barycentric call stores its instant.
struct EphemerisCache {
  double lastInstant = 0.0;
  double sinEps = 0.0, cosEps = 0.0;
  double totalMass = 0.0;
  Vector3 offsetPosition{0.0, 0.0, 0.0};
  Vector3 offsetVelocity{0.0, 0.0, 0.0};
};
thread_local EphemerisCache cache;

}  // namespace

void MeanSunCoordinates(double jd, double& ra, double& dec, double& dist) {
  const double u = (jd - kJ2000) / 3652500.0;  // 10000 Julian years from J2000.0
  double longitudeSum = 0.0, distanceSum = 0.0;
  for (const SolarTerm& t : kSolarSeries) {
    const double phi = t.nu * u + t.alpha;
    longitudeSum += t.l * std::sin(phi);
    distanceSum += t.r * std::cos(phi);
  }
  double lambda = (62833.196168 * u + 4.9353929) + 1e-7 * longitudeSum;
  lambda = std::fmod(lambda, kTwoPi);
  if (lambda < 0.0) lambda += kTwoPi;
  dist = 1e-7 * distanceSum + 1.0001026;

  // Mean obliquity of date (IAU 1976), T in Julian centuries.
  const double T = 100.0 * u;
  const double eps =
      (0.001813 * T * T * T - 0.00059 * T * T - 46.815 * T + 84381.448) / kArcsecondsPerRadian;
  // Ecliptic latitude taken as zero.
  ra = std::atan2(std::cos(eps) * std::sin(lambda), std::cos(lambda)) * kDegreesPerRadian;
  ra = std::fmod(ra, 360.0);
  if (ra < 0.0) ra += 360.0;
  ra /= 15.0;
  dec = std::asin(std::sin(eps) * std::sin(lambda)) * kDegreesPerRadian;
}

Vector3 SphericalToVector(double ra, double dec, double dist) {
  const double alpha = 15.0 * ra * kRadiansPerDegree;
  const double delta = dec * kRadiansPerDegree;
  return {dist * std::cos(delta) * std::cos(alpha), dist * std::cos(delta) * std::sin(alpha),
          dist * std::sin(delta)};
}

Vector3 ApplyPrecession(double jd1, const Vector3& v, double jd2) {
  const double t1 = (jd1 - kJ2000) / 36525.0;
  const double t = (jd2 - jd1) / 36525.0;
  const double common = 2306.2181 + 1.39656 * t1 - 0.000139 * t1 * t1;
  const double zeta = (common * t + (0.30188 - 0.000344 * t1) * t * t + 0.017998 * t * t * t) /
                      kArcsecondsPerRadian;
  const double z = (common * t + (1.09468 + 0.000066 * t1) * t * t + 0.018203 * t * t * t) /
                   kArcsecondsPerRadian;
  const double theta = ((2004.3109 - 0.8533 * t1 - 0.000217 * t1 * t1) * t +
                        (-0.42665 - 0.000217 * t1) * t * t - 0.041833 * t * t * t) /
                       kArcsecondsPerRadian;
  const double cZeta = std::cos(zeta), sZeta = std::sin(zeta);
  const double cZ = std::cos(z), sZ = std::sin(z);
  const double cTheta = std::cos(theta), sTheta = std::sin(theta);
  const double P[3][3] = {
      {cZeta * cTheta * cZ - sZeta * sZ, -sZeta * cTheta * cZ - cZeta * sZ, -sTheta * cZ},
      {cZeta * cTheta * sZ + sZeta * cZ, -sZeta * cTheta * sZ + cZeta * cZ, -sTheta * sZ},
      {cZeta * sTheta, -sZeta * sTheta, cTheta},
  };
  return {P[0][0] * v[0] + P[0][1] * v[1] + P[0][2] * v[2],
          P[1][0] * v[0] + P[1][1] * v[1] + P[1][2] * v[2],
          P[2][0] * v[0] + P[2][1] * v[1] + P[2][2] * v[2]};
}

void EarthSunEphemeris(double jd, Origin origin, Vector3& position, Vector3& velocity) {
  EphemerisCache& c = cache;
  if (c.lastInstant == 0.0) {
    const double eps = 23.43929111 * kTwoPi / 360.0;
    c.sinEps = std::sin(eps);
    c.cosEps = std::cos(eps);
    c.totalMass = 1.0;
    for (const GiantPlanet& p : kGiantPlanets) c.totalMass += 1.0 / p.massRatio;
    c.lastInstant = 1.0;
  }

  // The Earth's heliocentric position at jd - 0.1, jd and jd + 0.1.
  Vector3 e[3];
  for (int k = 0; k < 3; ++k) {
    const double q = jd + (k - 1) * 0.1;
    double ra, dec, dist;
    MeanSunCoordinates(q, ra, dec, dist);
    const Vector3 s = ApplyPrecession(q, SphericalToVector(ra, dec, dist), kJ2000);
    e[k] = {-s[0], -s[1], -s[2]};
  }
  for (int j = 0; j < 3; ++j) {
    position[j] = e[1][j];
    velocity[j] = (e[2][j] - e[0][j]) / 0.2;
  }
  if (origin != Origin::Barycentric) return;

  if (std::fabs(jd - c.lastInstant) >= 0.000001) {
    c.offsetPosition = {0.0, 0.0, 0.0};
    c.offsetVelocity = {0.0, 0.0, 0.0};
    for (const GiantPlanet& p : kGiantPlanets) {
      const double L = std::fmod(p.meanLongitude + p.meanMotion * (jd - kJ2000), kTwoPi);
      const double sinL = std::sin(L), cosL = std::cos(L);
      const double f = 1.0 / (p.massRatio * c.totalMass);
      const Vector3 x = {p.a * cosL, p.a * sinL * c.cosEps, p.a * sinL * c.sinEps};
      const Vector3 xdot = {-p.a * p.meanMotion * sinL, p.a * p.meanMotion * cosL * c.cosEps,
                            p.a * p.meanMotion * cosL * c.sinEps};
      for (int j = 0; j < 3; ++j) {
        c.offsetPosition[j] += f * x[j];
        c.offsetVelocity[j] += f * xdot[j];
      }
    }
    c.lastInstant = jd;
  }
  for (int j = 0; j < 3; ++j) {
    position[j] -= c.offsetPosition[j];
    velocity[j] -= c.offsetVelocity[j];
  }
}

}  // namespace velmora
