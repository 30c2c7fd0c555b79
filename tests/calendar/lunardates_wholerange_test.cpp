// Every day of the supported range through the lunar calendar: each day to
// its lunar date and back, the lunar years' months, and each Gregorian year's
// festivals.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <thread>

#include "calendar/julian.h"
#include "calendar/lunarcalendar.h"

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
    const LunarDateLookup back = DayOfLunarDate(span, date.year, month, date.month != month, date.day);
    if (back.result != LunarDateResult::kFound || back.dayNumber != day)
      ADD_FAILURE() << "day number " << day << " -> " << date.year << " " << date.month << " " << date.day
                    << ": result " << static_cast<int>(back.result) << (++failures, "");
  }
}

TEST_F(WholeRangeLunarDates, LunarYearsHaveTwelveMonthsInOrderAndOneLeapAtMost) {
  const std::vector<LunarMonth>& months = span_->months;
  std::map<int, std::vector<double>> years;
  for (size_t k = 0; k < months.size(); ++k) {
    if (k > 0) {
      const double length = months[k].firstDay - months[k - 1].firstDay;
      ASSERT_TRUE(length == 29 || length == 30) << "month of day number " << months[k].firstDay;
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
  const std::map<Festival, std::pair<double, int>> lunarDates = {
      {Festival::kSpringFestival, {1, 1}}, {Festival::kLanternFestival, {1, 15}}, {Festival::kDragonBoat, {5, 5}},
      {Festival::kQixi, {7, 7}},           {Festival::kGhostFestival, {7, 15}},   {Festival::kMidAutumn, {8, 15}},
      {Festival::kDoubleNinth, {9, 9}},    {Festival::kLaba, {12, 8}}};
  for (int year = span.first; year <= span.last; ++year) {
    std::map<Festival, int> count;
    double eve = 0.0, newYear = 0.0;
    for (const FestivalDay& f : FestivalsOf(span, year)) {
      const int kind = static_cast<int>(f.festival);
      ++count[f.festival];
      const LunarDate date = LunarDateOf(span, f.day);
      ASSERT_EQ(date.year, f.lunarYear) << year << " " << kind;
      if (const auto known = lunarDates.find(f.festival); known != lunarDates.end()) {
        ASSERT_TRUE(date.month == known->second.first && date.day == known->second.second) << year << " " << kind;
      }
      if (f.festival == Festival::kNewYearsEve) eve = f.day;
      if (f.festival == Festival::kSpringFestival) newYear = f.day;
      if (f.term >= 0) {
        ASSERT_EQ(span.Year(year).termDays[static_cast<size_t>(f.term)], f.day);
      }
    }
    ASSERT_EQ(newYear, eve + 1) << year;
    for (int kind = 0; kind < kFestivalCount; ++kind) {
      if (static_cast<Festival>(kind) != Festival::kLaba) {
        ASSERT_EQ(count[static_cast<Festival>(kind)], 1) << year << " " << kind;
      }
    }
    // 腊八 can fall twice (January and December) or not at all (1651: the
    // 腊月 of lunar 1650 began on 23 December 1650).
    ASSERT_LE(count[Festival::kLaba], 2) << year;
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
