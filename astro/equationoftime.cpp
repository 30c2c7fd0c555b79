#include "astro/equationoftime.h"

#include <cmath>

#include "astro/constants.h"
#include "astro/ephemeris.h"
#include "astro/nutation.h"
#include "astro/solarlongitude.h"

namespace velmora {
double ApparentSolarRightAscension(double jd) {
  const Vector3 apparent = ApparentSolarVector(jd);
  double alpha = std::atan2(apparent[1], apparent[0]) * kDegreesPerRadian;
  if (alpha < 0.0) alpha += 360.0;
  return alpha;
}

double EquationOfTimeMinutes(double jd) {
  const double tdb = jd + TdbMinusTt(jd) / 86400.0;
  // (28.2): the Sun's mean longitude, tau in Julian millennia from J2000.0.
  const double tau = (tdb - kJ2000) / 365250.0;
  const double L0 = 280.4664567 + tau * (360007.6982779 + tau * (0.03032028 + tau * (1.0 / 49931.0 +
                                  tau * (-1.0 / 15300.0 + tau * (-1.0 / 2000000.0)))));
  double eps0, eps, dpsi, deps;
  NutationAndObliquity(tdb, eps0, eps, dpsi, deps);
  // (28.3), in degrees, brought into (-180, 180].
  const double E = L0 - 0.0057183 - ApparentSolarRightAscension(jd) +
                   dpsi / 3600.0 * std::cos(eps * kRadiansPerDegree);
  return std::remainder(E, 360.0) * 4.0;  // 1 degree = 4 minutes of time
}

}  // namespace velmora
