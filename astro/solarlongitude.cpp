#include "astro/solarlongitude.h"

#include <cmath>

#include "astro/nutation.h"

namespace velmora {
namespace {

constexpr double kJ2000 = 2451545.0;
constexpr double kSpeedOfLight = 173.14463348;  // AU per day
constexpr double kArcsecondsPerRadian = 206264.80624709636;
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kTwoPi = 6.283185307179586;

double Dot(const Vector3& a, const Vector3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

}  // namespace

double TdbMinusTt(double jd) {
  const double d = jd - kJ2000;
  const double M = std::fmod((357.51716 + 0.985599987 * d) * 3600.0, 1296000.0) / kArcsecondsPerRadian;
  const double L = std::fmod((280.46435 + 0.9856091 * d) * 3600.0, 1296000.0) / kArcsecondsPerRadian;
  const double LJ = std::fmod((34.40438 + 0.083086762 * d) * 3600.0, 1296000.0) / kArcsecondsPerRadian;
  const double e = 0.01671022;
  const double E = M + e * std::sin(M) + 0.5 * e * e * std::sin(2.0 * M);
  return 0.001658 * std::sin(E) + 0.00002073 * std::sin(L - LJ);
}

Vector3 ApplyAberration(const Vector3& p, const Vector3& v, double lightTime) {
  const double pMagnitude = lightTime * kSpeedOfLight;
  const double vMagnitude = std::sqrt(Dot(v, v));
  const double beta = vMagnitude / kSpeedOfLight;
  const double cosD = Dot(p, v) / (pMagnitude * vMagnitude);
  const double gammaInverse = std::sqrt(1.0 - beta * beta);
  const double P = beta * cosD;
  const double Q = (1.0 + P / (1.0 + gammaInverse)) * lightTime;
  const double R = 1.0 + P;
  return {(gammaInverse * p[0] + Q * v[0]) / R, (gammaInverse * p[1] + Q * v[1]) / R,
          (gammaInverse * p[2] + Q * v[2]) / R};
}

Vector3 ApplyNutation(double jd, const Vector3& v) {
  double eps0, eps, dpsi, deps;
  NutationAndObliquity(jd, eps0, eps, dpsi, deps);
  const double cEps0 = std::cos(eps0 * kRadiansPerDegree), sEps0 = std::sin(eps0 * kRadiansPerDegree);
  const double cEps = std::cos(eps * kRadiansPerDegree), sEps = std::sin(eps * kRadiansPerDegree);
  const double cPsi = std::cos(dpsi / kArcsecondsPerRadian), sPsi = std::sin(dpsi / kArcsecondsPerRadian);
  const double N[3][3] = {
      {cPsi, -sPsi * cEps0, -sPsi * sEps0},
      {sPsi * cEps, cPsi * cEps0 * cEps + sEps0 * sEps, cPsi * sEps0 * cEps - cEps0 * sEps},
      {sPsi * sEps, cPsi * cEps0 * sEps - sEps0 * cEps, cPsi * sEps0 * sEps + cEps0 * cEps},
  };
  return {N[0][0] * v[0] + N[0][1] * v[1] + N[0][2] * v[2],
          N[1][0] * v[0] + N[1][1] * v[1] + N[1][2] * v[2],
          N[2][0] * v[0] + N[2][1] * v[1] + N[2][2] * v[2]};
}

double ApparentSolarLongitude(double jd) {
  // The argument is TT; TDB differs from it by at most 1.7 ms.
  const double tdb = jd + TdbMinusTt(jd) / 86400.0;

  Vector3 heliocentric, unusedVelocity, unusedPosition, barycentricVelocity;
  EarthSunEphemeris(tdb, Origin::Heliocentric, heliocentric, unusedVelocity);
  EarthSunEphemeris(tdb, Origin::Barycentric, unusedPosition, barycentricVelocity);

  // The Sun's geometric geocentric position and the light time.
  const Vector3 p = {-heliocentric[0], -heliocentric[1], -heliocentric[2]};
  const double lightTime = std::sqrt(Dot(p, p)) / kSpeedOfLight;

  const Vector3 p1 = ApplyAberration(p, barycentricVelocity, lightTime);
  const Vector3 p2 = ApplyPrecession(kJ2000, p1, tdb);
  const Vector3 p3 = ApplyNutation(tdb, p2);

  // Signed angular distance from the true equinox, + 90°.
  const double rho = std::sqrt(p3[1] * p3[1] + p3[2] * p3[2]);
  const double s = p3[1] > 0.0 ? rho : -rho;
  double A = std::atan2(s, p3[0]) + kHalfPi;
  if (A < 0.0) A += kTwoPi;
  return A * kDegreesPerRadian;
}

}  // namespace velmora
