// ΔT against published values, the seams of its pieces, and its uncertainty.
#include <gtest/gtest.h>

#include <cmath>

#include "calendar/deltat.h"

namespace velmora {
namespace {

struct Published {
  double year, deltaT, tolerance;
};

// Observed ΔT (IERS; Astronomical Almanac) at the start of the year, and the
// values Espenak and Meeus (2006) tabulate for earlier centuries (rounded to
// 10 s before 1600). 2020 lies in the forecast: the polynomial of 2005..2050
// gives 71.6 s, 2.2 s above the observed 69.36 s, within its uncertainty.
const Published kPublished[] = {
    {-500.0, 17190.0, 20.0}, {0.0, 10580.0, 20.0}, {500.0, 5710.0, 20.0}, {1000.0, 1570.0, 20.0},
    {1600.0, 120.0, 1.0},    {1700.0, 8.8, 1.0},   {1800.0, 13.7, 1.0},   {1900.0, -2.72, 0.2},
    {1950.0, 29.15, 0.2},    {2000.0, 63.83, 0.2}, {2020.0, 69.36, 2.5},
};

TEST(DeltaT, PublishedValues) {
  for (const Published& p : kPublished)
    EXPECT_NEAR(DeltaTSeconds(p.year), p.deltaT, p.tolerance) << p.year;
  // Beyond 2150 the parabola alone: −20 + 32 × 11.8² at 3000.
  EXPECT_NEAR(DeltaTSeconds(3000.0), 4435.68, 0.01);
}

TEST(DeltaT, PiecesMeetWithinASecond) {
  // ΔT is continuous: a scan in steps of 0.001 year over −2000..3000 finds
  // every seam of the pieces, wherever it lies, as a jump of more than a
  // second (the steepest honest step is about 0.25 s, at a seam).
  double previous = DeltaTSeconds(-2000.0), largest = 0.0, where = -2000.0;
  for (long i = 1; i <= 5000000; ++i) {
    const double year = -2000.0 + i * 0.001, value = DeltaTSeconds(year);
    if (std::fabs(value - previous) > largest) largest = std::fabs(value - previous), where = year;
    previous = value;
  }
  EXPECT_LT(largest, 1.0) << "at " << where;
}

TEST(DeltaT, UncertaintyOfMorrisonAndStephenson) {
  // Espenak and Meeus (2006), "Uncertainty in ΔT", tables 1 and 2.
  const Published kSigma[] = {{-1000.0, 636.0, 1.0}, {-500.0, 431.0, 1.0}, {0.0, 265.0, 1.0},
                              {500.0, 139.0, 1.0},   {1000.0, 54.0, 1.0},  {1700.0, 5.0, 0.01},
                              {1800.0, 1.0, 0.01},   {1900.0, 0.1, 0.01},  {2000.0, 0.1, 0.01}};
  for (const Published& p : kSigma) EXPECT_NEAR(DeltaTUncertaintySeconds(p.year), p.deltaT, p.tolerance) << p.year;
  // After the observations, 0.8u²: it grows as the square of the distance from 1820.
  EXPECT_NEAR(DeltaTUncertaintySeconds(2020.0), 3.2, 0.01);
  EXPECT_NEAR(DeltaTUncertaintySeconds(3000.0), 111.39, 0.01);
  EXPECT_NEAR(DeltaTUncertaintySeconds(9820.0), 4.0 * DeltaTUncertaintySeconds(5820.0), 1e-6);
}

TEST(DeltaT, UniversalTimeOfACivilInstant) {
  // 2021-12-22 00:00:11 (UTC+8, dynamical time), the December solstice:
  // ΔT of 72.7 s puts it at 23:58:58 on the 21st.
  const double instant = 2459570.5 + 11.0 / 86400.0;
  EXPECT_NEAR((UniversalFromDynamical(instant) - instant) * 86400.0, -72.7, 0.1);
  EXPECT_NEAR(DecimalYearOf(2451545.0), 2000.0, 1e-12);
}

}  // namespace
}  // namespace velmora
