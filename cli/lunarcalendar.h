// The lunar calendar over a span of Gregorian years, as the terminal front end
// answers questions with it: the lunar date of a civil day, the civil day of a
// lunar date, and the traditional festivals. Everything comes from the
// LunarYearData that BuildLunarYear computes for each year, joined into one
// list of lunar months.
//
// A lunar year Y is the year whose first month (正月) begins in Gregorian
// year Y; its months run up to the day before the next 正月.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "calendar/lunaryear.h"

namespace velmora {

constexpr int kFirstCalendarYear = 1645;
constexpr int kLastCalendarYear = 9999;

// One lunar month.
struct LunarMonth {
  int year;         // the lunar year it belongs to
  double number;    // as in monthNumbers: 1.0 .. 12.0, a leap month + 0.5
  double firstDay;  // civil day number of its first day (初一)
};

// The Gregorian years first..last (within 1645..9999) and their lunar months.
struct CalendarSpan {
  int first = 0, last = 0;
  // Entry G − first: the year's data exactly as BuildLunarYear gives it.
  std::vector<LunarYearData> years;
  // Entry G − first: the same 24 solar terms as civil instants (with the time of day).
  std::vector<std::vector<double>> termInstants;
  // Every lunar month that holds a day of the span, ascending: months[0] is
  // the month in progress on 1 January of `first`, the last one begins in
  // `last`. The month in progress on 1 January of a year takes its number
  // from the year before, as that year numbered it; for 1645 it is inferred
  // (see LunarMonthInProgress).
  std::vector<LunarMonth> months;

  double FirstDay() const;  // civil day number of 1 January of `first`
  double LastDay() const;   // civil day number of 31 December of `last`
  const LunarYearData& Year(int year) const { return years[static_cast<size_t>(year - first)]; }
};

// ForEachIndex: calls fn(i) for i = 0 .. count − 1 on up to `threads` threads
// (the calling thread among them), each index once, and returns when all are done.
void ForEachIndex(int count, unsigned threads, const std::function<void(int)>& fn);

// ComputeSpan: builds the years first..last (1645 <= first <= last <= 9999),
// and the year first − 1 as well when it is in the range, on up to `threads`
// threads.
CalendarSpan ComputeSpan(int first, int last, unsigned threads = 1);

// LunarMonthInProgress: the number of the lunar month in progress on 1 January
// of a year, from that year's own data and the instant of the December
// solstice before it (AssembleLunarYear's previousSolstice). The month that
// holds the solstice's civil day is the eleventh; a month that began after
// that day is the first month after the eleventh: 11.5 when the first month
// of the list is 12, else 12.
double LunarMonthInProgress(const LunarYearData& data, double previousSolstice);

// A lunar date. month is a monthNumbers value (6.5 is the leap sixth month).
struct LunarDate {
  int year = 0;
  double month = 0.0;
  int day = 0;
};

// MonthIndexOf: the index in span.months of the month that holds a civil day
// of the span (FirstDay() .. LastDay()), or −1 for a day outside it.
int MonthIndexOf(const CalendarSpan& span, double day);

// LunarDateOf: the lunar date of a civil day of the span (FirstDay() .. LastDay()).
LunarDate LunarDateOf(const CalendarSpan& span, double day);

// DayOfLunarDate: the civil day number of a lunar date of year (1644..9999),
// month (1..12, leap for the leap month after it) and day (1..30). span must
// hold the lunar year: ComputeSpan(max(year, 1645), min(year + 1, 9999)).
//   returned: true and dayNumber set; or false and why set to one line that
//             says what does not exist (the year has no such leap month, the
//             month has 29 days) or that the date lies outside the days the
//             span can compute.
bool DayOfLunarDate(const CalendarSpan& span, int year, int month, bool leap, int day,
                    double& dayNumber, std::string& why);

// Texts. All of them are Simplified Chinese and representable in GBK.
// SexagenaryName: the stem-branch name of cycle index 0..59 (0 = 甲子).
std::string SexagenaryName(int index);
// SexagenaryIndexOfYear: (year − 1984) mod 60, brought into 0..59.
int SexagenaryIndexOfYear(int year);
// SexagenaryIndexOfDay: (day number + 49) mod 60; 1 October 1949 is 甲子.
int SexagenaryIndexOfDay(double dayNumber);
// ZodiacAnimal: the animal of earthly branch 0..11 (子 鼠 ... 亥 猪).
std::string ZodiacAnimal(int branch);
// LunarMonthName: 正月, 二月, ... 十月, 士月, 腊月; a leap month has 闰 before it
// (闰六月). Month 11 keeps the name that the month page uses.
std::string LunarMonthName(double number);
// LunarDateText: e.g. 乙巳年 (蛇) 八月十五, 乙巳年 (蛇) 闰六月初一.
std::string LunarDateText(const LunarDate& date);

// A festival on a civil day.
struct FestivalDay {
  double day;         // civil day number
  std::string name;   // 春节, 元宵, ... 除夕
  std::string key;    // a stable ASCII name: chunjie, yuanxiao, ...
  int lunarYear;      // the lunar year of the day
  int term;           // the solar term (SolarTermNames index) it comes from, or −1
};

// FestivalsOf: the traditional festivals that fall in Gregorian year `year`
// of the span, in date order: 春节 (1-1), 元宵 (1-15), 端午 (5-5), 七夕 (7-7),
// 中元 (7-15), 中秋 (8-15), 重阳 (9-9), 腊八 (12-8) on those lunar dates, never
// in a leap month; 除夕 on the last day of the lunar year (the day before
// 正月初一, in a leap twelfth month when the year has one); 清明 and 冬至 on the
// days of those solar terms.
std::vector<FestivalDay> FestivalsOf(const CalendarSpan& span, int year);

// FestivalTexts: the names of the festivals and the other fixed texts above,
// for the check that every text is representable in GBK.
std::vector<std::string> LunarCalendarTexts();

// ZoneName: the civil time of the calendar's instants in a year: "UTC+8" from
// 1928, before that "116°25' E mean time".
std::string ZoneName(int year);

// DateText: YYYY-MM-DD of a civil day number.
std::string DateText(double dayNumber);

// TimeOfDayText: HH:MM of a civil instant, truncated to the minute, so that
// it always lies on the civil day DayNumberOf gives.
std::string TimeOfDayText(double instant);

// DayNumberOfDate: the civil day number of a Gregorian date.
double DayNumberOfDate(int year, int month, int day);

// DaysInGregorianMonth: 28..31.
int DaysInGregorianMonth(int year, int month);

}  // namespace velmora
