// Anniversaries by the lunar calendar: the civil day on which a lunar date
// (a lunar birthday, a memorial day) falls in a given lunar year.
//
// A lunar date does not exist in every year: a leap month comes back only in
// some years, and a month has 29 or 30 days. The rules that place such a date
// are kept here, once, for every front end:
//   - a date in a leap month falls in that leap month in years that have it,
//     and in the ordinary month of the same number otherwise;
//   - day 30 in a month of 29 days falls on day 29 (廿九), or, with
//     ShortMonthRule::kNextDay, on the day after it: 初一 of the following
//     month, as some families count.
// A date is never dropped: every lunar year in the computable range gives one
// day, and a year whose day lies outside the range says so.
#pragma once

#include "calendar/lunarcalendar.h"

namespace velmora {

// Where day 30 of a month that has only 29 days falls.
enum class ShortMonthRule {
  kDay29,    // on day 29, the last day of that month
  kNextDay,  // on the day after day 29: 初一 of the following month
};

// The day of an anniversary in one lunar year.
struct AnniversaryDay {
  bool found = false;        // false: the day lies outside the days the span can compute
  double dayNumber = 0.0;    // civil day number
  LunarDate date;            // the lunar date of that day
  bool leapMonthAbsent = false;  // a leap-month date in a year without that leap month
  bool shortMonth = false;       // day 30 in a month of 29 days, moved by the rule
};

// AnniversaryIn: the day of the lunar date (month 1..12, leap, day 1..30) in
// lunar year `year` (kFirstCalendarYear − 1 .. kLastCalendarYear).
//   span must hold the lunar year: ComputeSpan(max(year, kFirstCalendarYear),
//   min(year + 1, kLastCalendarYear)) or a wider span.
// With ShortMonthRule::kNextDay a moved day 30 is 初一 of the month after,
// which may be a leap month or 正月 of the next lunar year; `date` says which.
AnniversaryDay AnniversaryIn(const CalendarSpan& span, int year, int month, bool leap, int day, ShortMonthRule rule);

}  // namespace velmora
