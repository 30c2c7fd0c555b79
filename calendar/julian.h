// Julian days, civil day numbers and the calendar's civil time.
//
// Every instant is a julian day (double, days; integral values fall at 12:00).
// The calendar's civil time is the astronomical time argument plus a zone
// offset: UTC+8 from 1928 on, and before that the mean solar time of the
// meridian 116°25' east (7 h 45 min 40 s). No ΔT is applied anywhere.
#pragma once

#include <cstdint>

namespace velmora {

// Zone offsets, in days.
constexpr double kUtcPlus8Offset = 1.0 / 3.0;          // 8 h
constexpr double kMeanTimeOffset = 27940.0 / 86400.0;  // 7 h 45 min 40 s
// 12:00 on 30 December 1927, civil julian day: where the new-moon spans switch
// from mean time to UTC+8.
constexpr double kUtcPlus8FromInstant = 2425245.0;

// DateToJulianDay: the civil julian day of a proleptic Gregorian date at an hour.
//   given:    year, month (1..12), day (1..month length), hour (hours, with fraction)
//   returned: julian day (days); hour 12.0 gives the date's civil day number
// Notes: the integer day number is the formula of Fliegel and Van Flandern
//   (Communications of the ACM 11, 657, 1968); every division truncates toward
//   zero, which the formula needs for January and February. Arguments are not
//   checked: callers pass real dates of the years 1644 to 10000.
double DateToJulianDay(int16_t year, int16_t month, int16_t day, double hour);

// DayNumberOf: the civil day number of a civil instant, trunc(x + 0.5).
// An instant at exactly 00:00 belongs to the day that begins then.
double DayNumberOf(double instant);

// A civil date and time of day, to the second.
struct CivilDateTime {
  int year, month, day, hour, minute, second;
};

// CivilDateTimeOf: the proleptic Gregorian date and time of a civil instant,
// rounded to the nearest second (the inverse of DateToJulianDay).
CivilDateTime CivilDateTimeOf(double instant);

// ZoneOffsetForYear: the offset for all solar terms of one calendar year
// (1/3 day from 1928 on, 27940/86400 day up to 1927).
double ZoneOffsetForYear(int year);

// ZoneOffsetForInstant: the offset for all new moons of a span, chosen by the
// civil julian day at which the span starts (1/3 day from 2425245.0 on).
double ZoneOffsetForInstant(double start);

}  // namespace velmora
