// Lunar dates as people write them on the command line of velmora-cal: month
// numbers (4, L4 for the leap month after the fourth), the Chinese month
// names (正月 二月 ... 十月 冬月 腊月, 闰 before a leap month) and day names
// (初一 ... 三十), or a Gregorian date YYYY-MM-DD, taken as that day's lunar
// date. Each reader gives an empty text on success, else the one-line message
// that says what was wrong.
#pragma once

#include <string>

#include "calendar/lunarcalendar.h"

namespace velmora {

// ReadLunarMonth: a month as a number 1..12, L1..L12 (l1..l12) for a leap
// month, or a Chinese name with or without 月: 正 (also 一), 二 ... 十, 冬
// (also 十一, and 士 as the month page writes it), 腊 (also 十二), each with
// 闰 before it for a leap month.
std::string ReadLunarMonth(const std::string& text, int& month, bool& leap);

// ReadLunarDay: a day as a number 1..30 or a Chinese name: 初一 ... 初十,
// 十一 ... 十九, 二十, 廿一 ... 廿九 (also 二十一 ... 二十九), 三十.
std::string ReadLunarDay(const std::string& text, int& day);

// ReadGregorianDate: YYYY-MM-DD (month and day may have one digit), a real
// date of the computable years, as a civil day number.
std::string ReadGregorianDate(const std::string& text, double& dayNumber);

// A lunar date as given: month, leap and day; for a Gregorian date also that
// day and its full lunar date.
struct LunarDateInput {
  int month = 0;
  bool leap = false;
  int day = 0;
  bool fromGregorian = false;
  double gregorianDay = 0.0;  // fromGregorian: the civil day number given
  LunarDate lunarDate;        // fromGregorian: its lunar date
};

// ReadLunarDate: a lunar date in one text: "八月十五", "闰四月十二", "冬月初一"
// (month name, 月, day name), or month and day separated by blanks, each in
// any form of ReadLunarMonth and ReadLunarDay ("L4 12", "4 12", "闰四月 十二"),
// or a Gregorian date YYYY-MM-DD.
std::string ReadLunarDate(const std::string& text, LunarDateInput& input);

}  // namespace velmora
