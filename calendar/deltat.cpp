#include "calendar/deltat.h"

namespace velmora {
namespace {

// Evaluates c[0] + c[1] t + c[2] t² + ... by Horner's rule.
template <int N>
double Polynomial(const double (&c)[N], double t) {
  double sum = 0.0;
  for (int i = N - 1; i >= 0; --i) sum = sum * t + c[i];
  return sum;
}

// The long-term parabola, u in centuries from 1820.
double Parabola(double year) {
  const double u = (year - 1820.0) / 100.0;
  return -20.0 + 32.0 * u * u;
}

// One piece of Espenak and Meeus (2006): valid up to `until` (exclusive), the
// polynomial in t = (y − origin) / scale.
struct Piece {
  double until, origin, scale;
  double c[8];
};

// Espenak and Meeus (2006), section 2.6, in their order; unused coefficients 0.
const Piece kPieces[] = {
    {500.0, 0.0, 100.0,
     {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521, 0.0}},
    {1600.0, 1000.0, 100.0,
     {1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073, 0.0}},
    {1700.0, 1600.0, 1.0, {120.0, -0.9808, -0.01532, 1.0 / 7129.0, 0.0, 0.0, 0.0, 0.0}},
    {1800.0, 1700.0, 1.0, {8.83, 0.1603, -0.0059285, 0.00013336, -1.0 / 1174000.0, 0.0, 0.0, 0.0}},
    {1860.0, 1800.0, 1.0,
     {13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272, -0.0000001699, 0.000000000875}},
    {1900.0, 1860.0, 1.0, {7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174.0, 0.0, 0.0}},
    {1920.0, 1900.0, 1.0, {-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197, 0.0, 0.0, 0.0}},
    {1941.0, 1920.0, 1.0, {21.20, 0.84493, -0.076100, 0.0020936, 0.0, 0.0, 0.0, 0.0}},
    {1961.0, 1950.0, 1.0, {29.07, 0.407, -1.0 / 233.0, 1.0 / 2547.0, 0.0, 0.0, 0.0, 0.0}},
    {1986.0, 1975.0, 1.0, {45.45, 1.067, -1.0 / 260.0, -1.0 / 718.0, 0.0, 0.0, 0.0, 0.0}},
    {2005.0, 2000.0, 1.0,
     {63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599, 0.0, 0.0}},
    {2050.0, 2000.0, 1.0, {62.92, 0.32217, 0.005589, 0.0, 0.0, 0.0, 0.0, 0.0}},
};

}  // namespace

double DecimalYearOf(double jd) { return 2000.0 + (jd - 2451545.0) / 365.2425; }

double DeltaTSeconds(double year) {
  if (year < -500.0) return Parabola(year);
  for (const Piece& p : kPieces)
    if (year < p.until) return Polynomial(p.c, (year - p.origin) / p.scale);
  if (year < 2150.0) return Parabola(year) - 0.5628 * (2150.0 - year);
  return Parabola(year);
}

double DeltaTUncertaintySeconds(double year) {
  const double u = (year - 1820.0) / 100.0;
  const double parabola = 0.8 * u * u;
  if (year < 1600.0) return parabola > 20.0 ? parabola : 20.0;
  if (year > 2005.0) return parabola;
  // Stephenson and Houlden's values of the telescopic era, by century.
  static const double kCenturies[] = {20.0, 5.0, 1.0, 0.1};
  if (year >= 1900.0) return kCenturies[3];
  const double c = (year - 1600.0) / 100.0;
  const int i = static_cast<int>(c);
  return kCenturies[i] + (c - i) * (kCenturies[i + 1] - kCenturies[i]);
}

double UniversalFromDynamical(double civilInstant) {
  return civilInstant - DeltaTSeconds(DecimalYearOf(civilInstant)) / 86400.0;
}

}  // namespace velmora
