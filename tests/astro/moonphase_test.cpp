#include "astro/moonphase.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calendar/julian.h"
#include "reference.h"

namespace velmora {
namespace {

constexpr double kUtc8 = 1.0 / 3.0;
constexpr double kMeanTime = 27940.0 / 86400.0;

double CivilDay(int16_t y, int16_t m, int16_t d) { return DateToJulianDay(y, m, d, 12.0); }

TEST(PhaseInstant, MeeusExample49a) {
  // New moon of mid-February 1977: k = -283, JDE 2443192.65118.
  EXPECT_NEAR(PhaseInstant(-283), 2443192.65118, 0.00001);
}

TEST(PhaseInstant, LunationZeroIsOnSixthJanuary2000) {
  const double t = PhaseInstant(0);
  EXPECT_GT(t, 2451550.09765);  // a few hours after the mean value
  EXPECT_LT(t, 2451550.09765 + 0.5);
  // 6 January 2000 in dynamical time (18:14); in UTC+8 it is already 7 January.
  EXPECT_EQ(DayNumberOf(t), CivilDay(2000, 1, 6));
  EXPECT_EQ(DayNumberOf(t + kUtc8), CivilDay(2000, 1, 7));
}

TEST(PhaseInstant, SuccessiveLunationsAre29To30DaysApart) {
  for (int32_t k = -4500; k < 98000; k += 97) {
    const double gap = PhaseInstant(k + 1) - PhaseInstant(k);
    ASSERT_GT(gap, 29.0) << k;
    ASSERT_LT(gap, 30.0) << k;
  }
}

TEST(PhaseInstant, AgreesWithHighPrecisionEphemeris) {
  int checked = 0;
  for (const auto& e : testing::LoadReferenceEvents()) {
    if (e.event != "new_moon") continue;
    const int32_t k = static_cast<int32_t>(std::lround((e.jdTT - 2451550.09765) / 29.530588853));
    EXPECT_NEAR(PhaseInstant(k), e.jdTT, 60.0 / 86400.0) << e.year << " k=" << k;
    ++checked;
  }
  EXPECT_GT(checked, 100);
}

TEST(NewMoonsBetween, SixtyDaysFromJ2000) {
  std::vector<double> list = {1.0, 2.0, 3.0, 4.0};  // old contents are discarded
  NewMoonsBetween(2451545.0, 2451545.0 + 60, list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(DayNumberOf(list[0]), CivilDay(2000, 1, 7));
  EXPECT_EQ(DayNumberOf(list[1]), CivilDay(2000, 2, 5));
  EXPECT_EQ(list[0], PhaseInstant(0) + kUtc8);
}

TEST(NewMoonsBetween, EmptyOrReversedSpanGivesTheNextNewMoon) {
  std::vector<double> list;
  for (double end : {2451545.0, 2451545.0 - 50}) {
    NewMoonsBetween(2451545.0, end, list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], PhaseInstant(0) + kUtc8);
  }
}

TEST(NewMoonsBetween, StartIsInclusiveEndIsExclusive) {
  const double t = PhaseInstant(300) + kUtc8;
  std::vector<double> list;
  NewMoonsBetween(t, t + 40, list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0], t);
  NewMoonsBetween(t - 40, t, list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0], PhaseInstant(299) + kUtc8);
  // A span of 10 days around one new moon holds just that one.
  NewMoonsBetween(t - 35 + 29.6, t - 25 + 29.6, list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0], t);
}

TEST(NewMoonsBetween, SpanStartingBeforeTheSwitchKeepsMeanTime) {
  std::vector<double> list;
  NewMoonsBetween(2425245.0 - 10, 2425245.0 + 100, list);
  ASSERT_GE(list.size(), 4u);
  const int32_t k0 = static_cast<int32_t>(std::lround((list[0] - kMeanTime - 2451550.09765) / 29.530588853));
  for (size_t i = 0; i < list.size(); ++i)
    EXPECT_EQ(list[i], PhaseInstant(k0 + static_cast<int32_t>(i)) + kMeanTime) << i;
  NewMoonsBetween(2425245.0, 2425245.0 + 100, list);
  EXPECT_EQ(list[0], PhaseInstant(k0 + 1) + kUtc8);
}

TEST(NewMoonsBetween, ListsEveryNewMoonOfLongSpansBeforeAndAfter2000) {
  // Negative lunation estimates (starts before 2000) truncate toward zero; the
  // walk must still find the first new moon at or after start.
  for (double start : {2323000.3, 2400000.7, 2451540.0, 2500000.1, 5373000.9}) {
    std::vector<double> list;
    const double end = start + 400;
    NewMoonsBetween(start, end, list);
    const double offset = start >= 2425245.0 ? kUtc8 : kMeanTime;
    const int32_t k0 = static_cast<int32_t>(std::lround((list[0] - offset - 2451550.09765) / 29.530588853));
    EXPECT_LT(PhaseInstant(k0 - 1) + offset, start);
    EXPECT_GE(list[0], start);
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i], PhaseInstant(k0 + int32_t(i)) + offset);
    EXPECT_LT(list.back(), end);
    EXPECT_GE(PhaseInstant(k0 + int32_t(list.size())) + offset, end);
  }
}

}  // namespace
}  // namespace velmora
