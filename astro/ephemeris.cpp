#include "astro/ephemeris.h"

#include <cmath>

#include "astro/constants.h"
#include "astro/solarkernel.h"

namespace velmora {
namespace {

using solar::GiantPlanet;
using solar::kGiantPlanets;
using solar::kSolarSeries;
using solar::SolarTerm;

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
  const double eps = solar::MeanObliquity(T);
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
  double zeta, z, theta;
  solar::PrecessionAngles(jd1, jd2, zeta, z, theta);
  const solar::Matrix3 P = solar::PrecessionMatrix(std::sin(zeta), std::cos(zeta), std::sin(z),
                                                   std::cos(z), std::sin(theta), std::cos(theta));
  return solar::Multiply(P, v);
}

void EarthSunEphemeris(double jd, Origin origin, Vector3& position, Vector3& velocity) {
  EphemerisCache& c = cache;
  if (c.lastInstant == 0.0) {
    const double eps = solar::kEclipticObliquityJ2000;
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
