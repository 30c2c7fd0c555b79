#include "calendar/lunaryear.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "calendar/julian.h"

namespace velmora {
namespace {

double Day(int y, int m, int d) {
  return DateToJulianDay(static_cast<int16_t>(y), static_cast<int16_t>(m), static_cast<int16_t>(d), 12.0);
}

// The month number that begins on a civil day, or 0 if no month begins then.
double MonthBeginningOn(const LunarYearData& data, double day) {
  const auto it = std::find(data.newMoonDays.begin(), data.newMoonDays.end(), day);
  return it == data.newMoonDays.end() ? 0.0 : data.monthNumbers[static_cast<size_t>(it - data.newMoonDays.begin())];
}

// Known dates of the Chinese calendar (civil days, UTC+8): the first day of
// the first month, and the leap months with the day they begin.
TEST(BuildLunarYear, KnownNewYearsAndLeapMonths) {
  struct Known {
    int y, m, d;
    double month;
  };
  const Known known[] = {
      {2004, 1, 22, 1.0},  {2005, 2, 9, 1.0},   {2020, 1, 25, 1.0},  {2023, 1, 22, 1.0},  {1984, 2, 2, 1.0},
      {2000, 2, 5, 1.0},   {2024, 2, 10, 1.0},  {2025, 1, 29, 1.0},  {2026, 2, 17, 1.0},  {2004, 3, 21, 2.5},
      {2020, 5, 23, 4.5},  {2023, 3, 22, 2.5},  {2025, 7, 25, 6.5},  {2017, 7, 23, 6.5},  {2014, 10, 24, 9.5},
      {2012, 5, 21, 4.5},  {2009, 6, 23, 5.5},  {2006, 8, 24, 7.5},  {2001, 5, 23, 4.5},  {1995, 9, 25, 8.5},
      {1984, 11, 23, 10.5}, {2033, 12, 22, 11.5},
  };
  LunarYearData data;
  for (const Known& k : known) {
    BuildLunarYear(static_cast<int16_t>(k.y), data);
    EXPECT_EQ(MonthBeginningOn(data, Day(k.y, k.m, k.d)), k.month) << k.y << "-" << k.m << "-" << k.d;
    const auto leaps = std::count_if(data.monthNumbers.begin(), data.monthNumbers.end(),
                                     [](double v) { return v != static_cast<int>(v); });
    EXPECT_LE(leaps, 1) << k.y;
  }
}

TEST(BuildLunarYear, Year2004InFull) {
  LunarYearData data;
  data.newMoonDays.assign(20, 1.0);  // every field is replaced
  data.monthNumbers.assign(3, 9.0);
  BuildLunarYear(2004, data);
  ASSERT_EQ(data.termDays.size(), 24u);
  EXPECT_EQ(data.termDays[2], Day(2004, 2, 4));    // 立春
  EXPECT_EQ(data.termDays[23], Day(2004, 12, 21)); // 冬至
  EXPECT_EQ(data.prevNewMoonDay, Day(2003, 12, 23));
  // The eleventh month, which holds the winter solstice, begins on 12 December.
  const std::vector<double> months = {1, 2, 2.5, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  EXPECT_EQ(data.monthNumbers, months);
  ASSERT_EQ(data.newMoonDays.size(), months.size());
  EXPECT_EQ(data.newMoonDays.front(), Day(2004, 1, 22));
  EXPECT_EQ(data.newMoonDays.back(), Day(2004, 12, 12));
}

// In 1928 the new moons keep the mean-time offset of their span's start (the
// day after the December 1927 solstice) while the solar terms use UTC+8.
TEST(BuildLunarYear, YearsAroundTheChangeOfZone) {
  LunarYearData data;
  for (int16_t year : {1927, 1928, 1929}) {
    BuildLunarYear(year, data);
    EXPECT_EQ(data.termDays.size(), 24u);
    EXPECT_GE(data.newMoonDays.size(), 12u);
  }
  BuildLunarYear(1928, data);
  EXPECT_EQ(MonthBeginningOn(data, Day(1928, 1, 23)), 1.0);  // lunar new year 1928
}

TEST(IsTwelveMonthYear, CountsMonthsBeforeTheEndOfTheSolsticeDay) {
  const double solstice = Day(2004, 12, 21) + 0.2;
  const double limit = Day(2004, 12, 21) + 0.5;  // 00:00 after the solstice day
  std::vector<double> moons;
  for (int i = 0; i < 12; ++i) moons.push_back(limit - 1 - 29.5 * (11 - i));
  EXPECT_TRUE(IsTwelveMonthYear(solstice, moons));
  moons.push_back(limit);  // a new moon at exactly the end of the day is not counted
  EXPECT_TRUE(IsTwelveMonthYear(solstice, moons));
  // A new moon in the last moment of the solstice day is counted.
  moons.back() = limit - 1e-6;
  EXPECT_FALSE(IsTwelveMonthYear(solstice, moons));
  moons.push_back(limit + 29.5);  // a new moon after the solstice day is not
  EXPECT_FALSE(IsTwelveMonthYear(solstice, moons));
}

#ifndef _WIN32
TEST(IsTwelveMonthYearDeathTest, OtherCountsStopTheProgram) {
  const std::vector<double> eleven(11, 2453000.0);
  EXPECT_DEATH(IsTwelveMonthYear(2453361.0, eleven), "nmonth == 12 \\|\\| nmonth == 13");
  const std::vector<double> fourteen(14, 2453000.0);
  EXPECT_DEATH(IsTwelveMonthYear(2453361.0, fourteen), "nmonth == 12 \\|\\| nmonth == 13");
}
#endif

TEST(HasPrincipalTerm, TermsBelongToTheMonthOfTheirCivilDay) {
  std::vector<double> terms(24);
  for (int i = 0; i < 24; ++i) terms[i] = 2453000.0 + 15.2 * i + 0.1;
  const double principal = terms[5];  // 2453076.1: 14:24 on its civil day 2453076
  struct Case {
    double a, b;
    bool expected;
  };
  const Case cases[] = {
      {principal + 0.3, principal + 29.0, true},   // on the new moon's civil day, before the new moon itself (21:36)
      {principal - 0.5, principal + 29.0, true},   // on the new moon's civil day, after the new moon (02:24)
      {principal - 0.55, principal + 29.0, true},  // new moon at 01:12 the same day
      {principal - 29.0, principal - 0.1, false},  // on the day the next month begins
      {principal - 29.0, principal + 0.5, true},   // on the last day before the next new moon
      {principal + 0.5, principal + 14.0, false},  // a month between two principal terms
  };
  for (const Case& c : cases) EXPECT_EQ(HasPrincipalTerm(c.a, c.b, terms), c.expected) << c.a << " " << c.b;
  EXPECT_FALSE(HasPrincipalTerm(terms[23] + 1, terms[23] + 30, terms));  // terms run out
}

TEST(RoundToDayNumbers, CutsToTheCivilDay) {
  std::vector<double> list = {2453000.4999, 2453000.5, 2452999.5000001};
  RoundToDayNumbers(list);
  EXPECT_EQ(list, (std::vector<double>{2453000.0, 2453001.0, 2453000.0}));
}

}  // namespace
}  // namespace velmora
