// The lunar calendar across years, checked against known dates of the real
// calendar: lunar dates and back, what a lunar date that does not exist lacks,
// and the sexagenary indices of years and days.
#include "calendar/lunarcalendar.h"

#include <gtest/gtest.h>

#include "calendar/julian.h"

namespace velmora {
namespace {

// Every day of 2019..2026 (leap months 2020 L4, 2023 L2, 2025 L6) goes to its
// lunar date and back to the same day; every 30th day and leap month is met.
TEST(LunarCalendar, EveryDayOfASpanRoundTrips) {
  const CalendarSpan span = ComputeSpan(2018, 2027, 2);
  int leapDays = 0, thirtieths = 0;
  for (double day = DayNumberOfDate(2019, 1, 1); day <= DayNumberOfDate(2026, 12, 31); day += 1.0) {
    const LunarDate date = LunarDateOf(span, day);
    const int month = static_cast<int>(date.month);
    const bool leap = date.month != month;
    leapDays += leap;
    thirtieths += date.day == 30;
    const LunarDateLookup back = DayOfLunarDate(span, date.year, month, leap, date.day);
    ASSERT_EQ(back.result, LunarDateResult::kFound) << "day number " << day;
    ASSERT_EQ(back.dayNumber, day);
  }
  EXPECT_EQ(leapDays, 29 + 29 + 29);  // 闰四月 2020, 闰二月 2023, 闰六月 2025: 29 days each
  EXPECT_GT(thirtieths, 30);
}

// A lunar date that does not exist comes back with what is wrong with it, so
// that a front end can say it: the month's length, the leap month the year
// has instead, or that the span cannot reach the date.
TEST(LunarCalendar, DatesThatDoNotExistSayWhy) {
  struct Case {
    int year, month;
    bool leap;
    int day;
    LunarDateResult result;
    int monthLength, leapMonthAfter;
  };
  const Case cases[] = {
      {2024, 12, false, 30, LunarDateResult::kBeyondMonth, 29, 0},  // 腊月 2024 has 29 days
      {2023, 2, true, 30, LunarDateResult::kBeyondMonth, 29, 0},    // 闰二月 2023 too
      {2025, 5, true, 1, LunarDateResult::kNoSuchLeapMonth, 0, 6},  // 2025 has 闰六月
      {2024, 1, true, 1, LunarDateResult::kNoSuchLeapMonth, 0, 0},  // 2024 has no leap month
      {2025, 1, false, 30, LunarDateResult::kFound, 0, 0},          // 正月 2025 has 30 days
  };
  for (const Case& c : cases) {
    const CalendarSpan span = ComputeSpan(c.year, c.year + 1);
    const LunarDateLookup lookup = DayOfLunarDate(span, c.year, c.month, c.leap, c.day);
    EXPECT_EQ(lookup.result, c.result) << c.year << " " << c.month;
    EXPECT_EQ(lookup.monthLength, c.monthLength) << c.year << " " << c.month;
    EXPECT_EQ(lookup.leapMonthAfter, c.leapMonthAfter) << c.year << " " << c.month;
    if (c.result == LunarDateResult::kNoSuchLeapMonth) {
      EXPECT_TRUE(lookup.wholeYearKnown) << c.year;
    }
  }
  // 正月 2025 ends on 27 February: 二月 begins 28 February.
  EXPECT_EQ(DayOfLunarDate(ComputeSpan(2025, 2026), 2025, 1, false, 30).dayNumber, DayNumberOfDate(2025, 2, 27));

  // The edges of the range: lunar year 1644 ends inside it, its 正月 does not;
  // the leap month of a year whose end the span lacks is not known.
  const CalendarSpan first = ComputeSpan(kFirstCalendarYear, kFirstCalendarYear + 1);
  EXPECT_EQ(DayOfLunarDate(first, 1644, 12, false, 29).dayNumber, DayNumberOfDate(1645, 1, 26));
  EXPECT_EQ(DayOfLunarDate(first, 1644, 1, false, 1).result, LunarDateResult::kOutsideRange);
  const CalendarSpan last = ComputeSpan(kLastCalendarYear, kLastCalendarYear);
  EXPECT_EQ(DayOfLunarDate(last, kLastCalendarYear, 12, false, 1).result, LunarDateResult::kOutsideRange);
}

TEST(LunarCalendar, StemBranchIndicesOfDaysAndYears) {
  // 1 October 1949 was a 甲子 day (0), 1 January 2000 a 戊午 day (54: 戊 is stem
  // 4, 午 branch 6); 1984 a 甲子 year, 1645 an 乙酉 year (21).
  EXPECT_EQ(SexagenaryIndexOfDay(DayNumberOfDate(1949, 10, 1)), 0);
  EXPECT_EQ(SexagenaryIndexOfDay(DayNumberOfDate(2000, 1, 1)), 54);
  EXPECT_EQ(SexagenaryIndexOfYear(1984), 0);
  EXPECT_EQ(SexagenaryIndexOfYear(1645), 21);
  EXPECT_EQ(SexagenaryIndexOfYear(1983), 59);
}

}  // namespace
}  // namespace velmora
