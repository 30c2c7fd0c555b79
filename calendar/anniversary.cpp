#include "calendar/anniversary.h"

namespace velmora {

AnniversaryDay AnniversaryIn(const CalendarSpan& span, int year, int month, bool leap, int day, ShortMonthRule rule) {
  AnniversaryDay result;
  LunarDateLookup lookup = DayOfLunarDate(span, year, month, leap, day);
  // The leap month is missing this year: the ordinary month of that number.
  if (lookup.result == LunarDateResult::kNoSuchLeapMonth) {
    result.leapMonthAbsent = true;
    leap = false;
    lookup = DayOfLunarDate(span, year, month, leap, day);
  }
  // Day 30 of a month of 29 days: its last day, then perhaps the day after.
  if (lookup.result == LunarDateResult::kBeyondMonth) {
    result.shortMonth = true;
    lookup = DayOfLunarDate(span, year, month, leap, lookup.monthLength);
    if (lookup.result == LunarDateResult::kFound && rule == ShortMonthRule::kNextDay) lookup.dayNumber += 1.0;
  }
  if (lookup.result != LunarDateResult::kFound || lookup.dayNumber > span.LastDay()) return result;
  result.found = true;
  result.dayNumber = lookup.dayNumber;
  result.date = LunarDateOf(span, lookup.dayNumber);
  return result;
}

}  // namespace velmora
