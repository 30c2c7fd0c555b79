#include "astro/solarterms.h"

#include <cmath>

#include "astro/solarlongitude.h"
#include "calendar/julian.h"

namespace velmora {
namespace {

constexpr double kTolerance = 0.00034722222222222224;  // 1/2880 day = 30 s

double Deviation(double t, double target) { return std::fabs(ApparentSolarLongitude(t) - target); }

// The civil day number of a date, as a whole julian day at its noon: the
// search's window ends are used as instants of the search's time scale.
double WindowEnd(int y, int m, int d) {
  return static_cast<double>(static_cast<int32_t>(
      DateToJulianDay(static_cast<int16_t>(y), static_cast<int16_t>(m), static_cast<int16_t>(d), 12.0)));
}

}  // namespace

double SolarLongitudeInstant(double a, double b, double target) {
  const double g = (std::sqrt(5.0) - 1.0) * 0.5;
  double fa = Deviation(a, target);
  double fb = Deviation(b, target);
  double d = (b - a) * g;
  double c = b - d, e = a + d;
  double fc = Deviation(c, target);
  double fe = Deviation(e, target);
  while (b - a > kTolerance) {
    const bool lowerHolds = (fc < fe && fc < fa && fc < fb) || (fa < fe && fa < fc && fa < fb);
    if (lowerHolds) {
      b = e, fb = fe;
      e = c, fe = fc;
      d = (b - a) * g;
      c = b - d;
      fc = Deviation(c, target);
    } else {  // ties keep the upper part
      a = c, fa = fc;
      c = e, fc = fe;
      d = (b - a) * g;
      e = a + d;
      fe = Deviation(e, target);
    }
  }
  return (a + b) / 2;
}

double SolarTermInstant(int16_t year, int index) {
  const double offset = ZoneOffsetForYear(year);
  if (index < 0)
    return SolarLongitudeInstant(WindowEnd(year - 1, 12, 18), WindowEnd(year - 1, 12, 25), 0.0) + offset;
  const int month = index / 2 + 1;
  const int first = index % 2 == 0 ? 1 : 15;
  const int last = index % 2 == 0 ? 10 : 24;
  return SolarLongitudeInstant(WindowEnd(year, month, first), WindowEnd(year, month, last), (index + 1) * 15.0) +
         offset;
}

void SolarTermsOfYear(int16_t year, double& previousSolstice, std::vector<double>& terms) {
  previousSolstice = SolarTermInstant(year, -1);
  terms.resize(24, 0.0);
  for (int i = 0; i < 24; ++i) terms[i] = SolarTermInstant(year, i);
}

}  // namespace velmora
