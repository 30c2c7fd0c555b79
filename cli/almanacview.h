// velmora-cal's views of the almanac: the almanac lines of --day, the dated
// items of --almanac, and the almanac's events for the iCalendar export.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "calendar/accuracy.h"
#include "calendar/almanac.h"

namespace velmora {

// What --day was asked for beyond the date.
struct DayAlmanacRequest {
  bool hasTime = false;
  int hour = 0, minute = 0;        // civil time of the day, with hasTime
  bool hasLongitude = false;
  double longitude = 0.0;          // degrees, east positive; needs a time
  ZiHourSchool school = ZiHourSchool::kSplit;
};

// The almanac of one civil day, composed from the span that holds its year.
struct DayAlmanac {
  double day = 0.0;
  DayAlmanacRequest request;
  double instant = 0.0;               // with a time: the civil instant
  FourPillars pillars;                // with a time all four; without, at the day's end (hour unused)
  FourPillars pillarsAtStart;         // without a time: at the day's 00:00
  std::vector<PillarChange> changes;  // a 节 on the day
  int hours[12] = {};                 // the twelve double hours' pillars (子 .. 亥)
  ApparentSolarTime solar;            // with a longitude
  Pentad pentad;                      // in force at the time, or at the day's end
  bool pentadBegins = false;          // pentad began on the day
  std::vector<Pentad> pentadsBeginning;   // the pentads that begin on the day
  std::vector<AlmanacItem> phases;        // the phases of the Moon on the day
  DayCount fu, jiu;
  bool fuEnd = false, jiuEnd = false, meiyuStart = false, meiyuEnd = false;
  // The near-midnight notes of the pentads (not 初候: the term has its own)
  // and phases (not 朔: the new moon has its own) on the day.
  std::vector<std::string> nearMidnight;
};

// ComposeDayAlmanac: the almanac of a civil day of span.
DayAlmanac ComposeDayAlmanac(const CalendarSpan& span, double day, const DayAlmanacRequest& request);

// DayAlmanacText: the lines that --day prints after the day's own lines:
// 四柱 (换柱 on a day with a 节, 时辰 without a time, 真太阳时 with a
// longitude), 候, 月相, 三伏, 数九, 梅雨 and their 近午夜 notes.
std::string DayAlmanacText(const DayAlmanac& almanac);

// PrintDayAlmanac: --day: the day's lines (PrintDay) and its almanac lines,
// or (json) the one object of PrintDayAlmanacJson.
void PrintDayAlmanac(double day, const DayAlmanacRequest& request, bool json, std::ostream& out);

// PrintDayAlmanacJson: --day --json: one object holding every field of the
// day: date, weekday, lunar date, the day's stem-branch, its solar term,
// festivals and near-midnight notes (as the text of --day shows them), and
// the almanac of DayAlmanac; one line.
void PrintDayAlmanacJson(const CalendarSpan& span, const DayAlmanac& almanac, std::ostream& out);

// AlmanacItemNote: the near-midnight note of an item with an instant when it
// is contested (AssessEvent: the method's error or ΔT reaches over
// midnight), else "". Terms and pentads take the solar terms' error, phases
// the new moons'.
std::string AlmanacItemNote(const AlmanacItem& item);

// AlmanacLine: one line of --almanac: "2024-02-04 16:27  立春", an item
// without an instant with blanks for the time, a contested one with its note.
std::string AlmanacLine(const AlmanacItem& item);

// WriteAlmanacText: the items of the years first..last, one line each, in
// date order, computed on up to `threads` threads.
void WriteAlmanacText(int first, int last, unsigned threads, std::ostream& out);

// WriteAlmanacJson: the same items as one JSON object per line: date, time
// (with an instant), kind, key, name, note (when contested).
void WriteAlmanacJson(int first, int last, unsigned threads, std::ostream& out);

}  // namespace velmora
