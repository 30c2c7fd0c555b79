// Every day of the supported range, 1645 to 9999, through the lunar dates of
// velmora-cal: each day to its lunar date and back, the lunar years' months,
// and each Gregorian year's festivals.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <thread>

#include "calendar/julian.h"
#include "cli/lunarcalendar.h"

namespace velmora {
namespace {

class WholeRangeLunarDates : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    span_ = new CalendarSpan(
        ComputeSpan(kFirstCalendarYear, kLastCalendarYear, std::max(2u, std::thread::hardware_concurrency())));
  }
  static void TearDownTestSuite() { delete span_; }
  static const CalendarSpan* span_;
};
const CalendarSpan* WholeRangeLunarDates::span_ = nullptr;

TEST_F(WholeRangeLunarDates, EveryDayGoesToItsLunarDateAndBack) {
  const CalendarSpan& span = *span_;
  int failures = 0;
  for (double day = span.FirstDay(); day <= span.LastDay() && failures < 20; day += 1.0) {
    const LunarDate date = LunarDateOf(span, day);
    const int month = static_cast<int>(date.month);
    double back = 0.0;
    std::string why;
    if (!DayOfLunarDate(span, date.year, month, date.month != month, date.day, back, why) || back != day)
      ADD_FAILURE() << DateText(day) << " -> " << date.year << " " << date.month << " " << date.day << ": "
                    << why << (++failures, "");
  }
}

TEST_F(WholeRangeLunarDates, LunarYearsHaveTwelveMonthsInOrderAndOneLeapAtMost) {
  const std::vector<LunarMonth>& months = span_->months;
  std::map<int, std::vector<double>> years;
  for (size_t k = 0; k < months.size(); ++k) {
    if (k > 0) {
      const double length = months[k].firstDay - months[k - 1].firstDay;
      ASSERT_TRUE(length == 29 || length == 30) << DateText(months[k].firstDay);
    }
    years[months[k].year].push_back(months[k].number);
  }
  for (const auto& [year, numbers] : years) {
    if (year < kFirstCalendarYear || year == kLastCalendarYear) continue;  // partly outside the range
    std::vector<double> ordinary;
    int leaps = 0;
    for (size_t k = 0; k < numbers.size(); ++k) {
      if (numbers[k] == static_cast<int>(numbers[k])) {
        ordinary.push_back(numbers[k]);
      } else {
        ++leaps;
        ASSERT_TRUE(k > 0 && numbers[k - 1] + 0.5 == numbers[k]) << year;
      }
    }
    ASSERT_EQ(ordinary, std::vector<double>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})) << year;
    ASSERT_LE(leaps, 1) << year;
  }
}

TEST_F(WholeRangeLunarDates, EveryYearHasItsFestivalsOnTheirLunarDates) {
  const CalendarSpan& span = *span_;
  const std::map<std::string, std::pair<double, int>> lunarDates = {
      {"春节", {1, 1}}, {"元宵", {1, 15}}, {"端午", {5, 5}},  {"七夕", {7, 7}},
      {"中元", {7, 15}}, {"中秋", {8, 15}}, {"重阳", {9, 9}}, {"腊八", {12, 8}}};
  for (int year = span.first; year <= span.last; ++year) {
    std::map<std::string, int> count;
    double eve = 0.0, newYear = 0.0;
    for (const FestivalDay& f : FestivalsOf(span, year)) {
      ++count[f.name];
      const LunarDate date = LunarDateOf(span, f.day);
      ASSERT_EQ(date.year, f.lunarYear) << year << " " << f.name;
      if (const auto known = lunarDates.find(f.name); known != lunarDates.end()) {
        ASSERT_TRUE(date.month == known->second.first && date.day == known->second.second) << year << " " << f.name;
      }
      if (f.name == "除夕") eve = f.day;
      if (f.name == "春节") newYear = f.day;
      if (f.term >= 0) {
        ASSERT_EQ(span.Year(year).termDays[static_cast<size_t>(f.term)], f.day);
      }
    }
    ASSERT_EQ(newYear, eve + 1) << year;
    for (const char* name : {"春节", "元宵", "清明", "端午", "七夕", "中元", "中秋", "重阳", "冬至", "除夕"})
      ASSERT_EQ(count[name], 1) << year << " " << name;
    // 腊八 can fall twice (January and December) or not at all (1651: the
    // 腊月 of lunar 1650 began on 23 December 1650).
    ASSERT_LE(count["腊八"], 2) << year;
  }
}

// The month in progress on 1 January of 1645 is numbered from that year's own
// data; where the year before is known too, the two must agree.
TEST(LunarMonthInProgress, AgreesWithTheYearBefore) {
  LunarYearData before, data;
  double solstice = 0.0;
  AssembleLunarYear(1645, before, solstice);
  for (int year = 1646; year <= 1745; ++year) {
    AssembleLunarYear(static_cast<int16_t>(year), data, solstice);
    ASSERT_EQ(LunarMonthInProgress(data, solstice), before.monthNumbers.back()) << year;
    before = data;
  }
}

}  // namespace
}  // namespace velmora
