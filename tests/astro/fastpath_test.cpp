// The fast paths under the solar-term search: the sine/cosine kernel and the
// one-pass ApparentSolarLongitude against the composition of the public
// ephemeris functions.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "astro/ephemeris.h"
#include "astro/nutation.h"
#include "astro/sincos.h"
#include "astro/solarkernel.h"
#include "astro/solarlongitude.h"
#include "astro/solarterms.h"
#include "calendar/julian.h"

namespace velmora {
namespace {

constexpr double kFirstJd = 2321400.0;  // 1643
constexpr double kLastJd = 5373500.0;   // 10000

// --- fastmath --------------------------------------------------------------

// Where both C libraries (glibc, and mingw-w64's, which loses accuracy for
// larger arguments) are accurate, they are the reference.
TEST(SinCos, AgreesWithTheCLibraryUpTo1e4) {
  std::mt19937_64 random(7);
  struct Range {
    double low, high;
  };
  const Range ranges[] = {{-1e-9, 1e-9}, {-4.0, 4.0}, {-700.0, 700.0}, {-1e4, 1e4}};
  std::vector<double> x(4099), s(x.size()), c(x.size());
  for (const Range& r : ranges) {
    std::uniform_real_distribution<double> pick(r.low, r.high);
    for (double& v : x) v = pick(random);
    fastmath::SinCosArray(x.data(), s.data(), c.data(), static_cast<int>(x.size()));
    for (size_t i = 0; i < x.size(); ++i) {
      ASSERT_NEAR(s[i], std::sin(x[i]), 2.3e-16) << x[i];
      ASSERT_NEAR(c[i], std::cos(x[i]), 2.3e-16) << x[i];
      double s1, c1;
      fastmath::SinCos(x[i], s1, c1);
      ASSERT_EQ(s1, s[i]) << x[i];  // the array and the scalar form agree bit for bit
      ASSERT_EQ(c1, c[i]) << x[i];
    }
  }
}

// The solar series' phases reach 6.2e5 rad in year 10000; near multiples of
// pi/2 the sign and the exchange of sine and cosine decide, and the reduced
// argument is tiny. References to 17 digits (computed with 50).
TEST(SinCos, LargeArgumentsAgainstFiftyDigitValues) {
  struct Case {
    double x, sin, cos;
  };
  const Case cases[] = {
      {624925.6106520817, -2.6180664143800837e-12, 1},  // 397840 pi/2
      {-392700.6524950509, -1, 3.0462246418605407e-11},
      {193925.80211711754, 1, 1.6830367338946646e-11},
      {628316.9599216318, -1, -7.1503029275424612e-12},
      {31415.9265358979, -3.3227491617782267e-11, 1},
      {621715.37, 0.45024516228173822, 0.89290497469881491},
      {50270.215911600004, -0.99977813723845077, 0.021063625044457936},
      {654321.123456, 0.36129443015479462, -0.93245178681748597},
      {-98765.4321, -0.042243869640791583, 0.99910732930840407},
      {543210.987654321, -0.9742825390538844, -0.22532983400942785},
      {999999.5, -0.75625108756167803, 0.65428150865035095},
      {-777777.77, -0.89586766371749071, 0.44432097531555381},
  };
  for (const Case& c : cases) {
    double s, co;
    fastmath::SinCos(c.x, s, co);
    EXPECT_NEAR(s, c.sin, 2.3e-16) << c.x;
    EXPECT_NEAR(co, c.cos, 2.3e-16) << c.x;
  }
}

TEST(SinCos, TheCLibraryAnswersFromTheLimitOn) {
  std::vector<double> x = {0.5, fastmath::kSinCosLimit, -3e7, 1e300, -0.5};
  std::vector<double> s(x.size()), c(x.size());
  fastmath::SinCosArray(x.data(), s.data(), c.data(), static_cast<int>(x.size()));
  for (size_t i = 1; i + 1 < x.size(); ++i) {
    EXPECT_EQ(s[i], std::sin(x[i])) << x[i];
    EXPECT_EQ(c[i], std::cos(x[i])) << x[i];
  }
  // The arguments beside them keep the kernel's values.
  EXPECT_NEAR(s[0], std::sin(0.5), 2.3e-16);
  EXPECT_NEAR(c[4], std::cos(-0.5), 2.3e-16);
}

TEST(ReduceToTwoPi, GivesTheRemainderOfFmod) {
  constexpr double kTwoPi = fastmath::kTwoPi;
  auto expected = [](double x) {
    double r = std::fmod(x, kTwoPi);
    if (r < 0.0) r += kTwoPi;
    return r;
  };
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> pick(-3.9e5, 3.9e5);
  for (int i = 0; i < 200000; ++i) {
    double x = pick(random);
    if (i % 4 == 0) x = std::round(x / kTwoPi) * kTwoPi;  // whole turns, where the count is at its edge
    ASSERT_EQ(fastmath::ReduceToTwoPi(x), expected(x)) << x;
  }
  for (double x : {0.0, -0.0, kTwoPi, -kTwoPi, 1e-300, -1e-300, 4e5, -7e9})
    EXPECT_EQ(fastmath::ReduceToTwoPi(x), expected(x)) << x;
}

// --- ApparentSolarLongitude --------------------------------------------------

// The measure as the public functions compose it: the Earth's heliocentric
// position and barycentric velocity, aberration, precession, nutation.
double ComposedLongitude(double jd) {
  const Vector3 v = ApparentSolarVector(jd);
  const double rho = std::sqrt(v[1] * v[1] + v[2] * v[2]);
  double A = std::atan2(v[1] > 0.0 ? rho : -rho, v[0]) + 1.5707963267948966;
  if (A < 0.0) A += 6.283185307179586;
  return A * 57.29577951308232;
}

double Circular(double d) { return d - 360.0 * std::round(d / 360.0); }

TEST(ApparentSolarLongitude, EqualsTheCompositionOfThePublicFunctions) {
  // Far below any physical effect (1e-9 degree is 4 microarcseconds), and far
  // above the rounding by which the two differ.
  for (double jd = kFirstJd + 0.3; jd < kLastJd; jd += 97.31) {
    ASSERT_NEAR(Circular(ApparentSolarLongitude(jd) - ComposedLongitude(jd)), 0.0, 1e-9) << jd;
  }
}

}  // namespace
}  // namespace velmora
