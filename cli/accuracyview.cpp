#include "cli/accuracyview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "calendar/deltat.h"
#include "calendar/julian.h"
#include "calendar/lunarcalendar.h"
#include "cli/lunartexts.h"
#include "cli/pageview.h"
#include "ui/texts.h"

namespace velmora {

const char* const kNearMidnightLabel = "近午夜";

namespace {

const char* const kMidnightDistance = "距午夜";
const char* const kModernDate = "按世界时在";
const char* const kSameModernDate = "按世界时同日";
const char* const kConjunction = "合朔";

// A text padded with blanks to a display width.
std::string Pad(const std::string& text, int width) {
  return text + std::string(static_cast<size_t>(std::max(0, width - DisplayWidth(text))), ' ');
}

const char* KindName(CalendarEventKind kind) {
  return kind == CalendarEventKind::kSolarTerm ? "solar term" : "new moon";
}

// The event as --events names it: the term, or "十一月 begins".
std::string EventName(const EventAccuracy& e) {
  if (e.kind == CalendarEventKind::kSolarTerm) return SolarTermNames[static_cast<size_t>(e.index)];
  return LunarMonthName(e.monthNumber) + " begins";
}

// YYYY-MM-DD hh:mm:ss of a civil instant, cut (not rounded) to the second so
// that it stays on the day DayNumberOf gives.
std::string InstantText(double instant) {
  const double day = DayNumberOf(instant);
  const long seconds = static_cast<long>(std::floor((instant + 0.5 - day) * 86400.0));
  char text[64];
  std::snprintf(text, sizeof text, " %02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return DateText(day) + text;
}

// ±hh:mm:ss, the signed distance from midnight, to the second.
std::string MidnightText(double seconds) {
  const long s = static_cast<long>(std::fabs(seconds));
  char text[64];
  std::snprintf(text, sizeof text, "%c%02ld:%02ld:%02ld", seconds < 0 ? '-' : '+', s / 3600, s / 60 % 60, s % 60);
  return text;
}

// A span of seconds as people read it: 72.7 s, 12 min 05 s, 5 h 12 min, 2 d 11 h.
std::string DurationText(double seconds) {
  const double s = std::fabs(seconds);
  const long whole = std::lround(s);
  char text[64];
  if (s < 99.95)
    std::snprintf(text, sizeof text, "%.1f s", s);
  else if (whole < 3600)
    std::snprintf(text, sizeof text, "%ld min %02ld s", whole / 60, whole % 60);
  else if (whole < 86400)
    std::snprintf(text, sizeof text, "%ld h %02ld min", whole / 3600, whole / 60 % 60);
  else
    std::snprintf(text, sizeof text, "%ld d %02ld h", whole / 86400, whole / 3600 % 24);
  return std::string(seconds < 0 ? "-" : "") + text;
}

// MM-DD of a day, or YYYY-MM-DD when it lies in another year than `year`.
std::string ShortDate(double day, int year) {
  const std::string text = DateText(day);
  return CivilDateTimeOf(day).year == year ? text.substr(5) : text;
}

int MonthOf(double day) { return CivilDateTimeOf(day).month; }

std::string LeapName(double number) { return number == 0.0 ? "no leap month" : LunarMonthName(number); }

// What the month page shows differently once the event takes its modern day.
std::string PageChange(const YearAccuracy& year, const EventAccuracy& e) {
  if (!e.dateDiffers) return "page unchanged";
  const int y = year.year;
  std::string text;
  const double days = e.modernDay - e.day;
  if (e.kind == CalendarEventKind::kSolarTerm) {
    text = "caption " + EventName(e) + " " + ShortDate(e.day, y) + " -> " + ShortDate(e.modernDay, y);
  } else {
    const std::string name = LunarMonthName(e.monthNumber);
    text = name + " begins " + ShortDate(e.modernDay, y) + ", " +
           (std::fabs(days) == 1.0 ? std::string("a day") : std::to_string(std::lround(std::fabs(days))) + " days") +
           (days < 0 ? " earlier" : " later");
    if (MonthOf(e.modernDay) != MonthOf(e.day) || CivilDateTimeOf(e.modernDay).year != y)
      text += "; heading: " + name + " begins in " + DateText(e.modernDay).substr(0, 7) + ", not " +
              DateText(e.day).substr(0, 7);
  }
  if (e.leapMonthMoves)
    text += "; leap month " + LeapName(LeapMonthOf(year.monthNumbers)) + " -> " +
            LeapName(LeapMonthOf(year.modernMonthNumbers));
  return text;
}

std::string JsonString(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string JsonNumber(double v, const char* format) {
  char text[64];
  std::snprintf(text, sizeof text, format, v);
  return text;
}

std::string EventJson(const YearAccuracy& year, const EventAccuracy& e) {
  return std::string("{\"date\":") + JsonString(DateText(e.day)) + ",\"kind\":" + JsonString(KindName(e.kind)) +
         ",\"name\":" + JsonString(EventName(e)) + ",\"instant\":" + JsonString(InstantText(e.instant)) +
         ",\"zone\":" + JsonString(ZoneName(year.year)) +
         ",\"fromMidnightSeconds\":" + JsonNumber(std::trunc(e.midnightSeconds) + 0.0, "%.0f") +
         ",\"deltaTSeconds\":" + JsonNumber(e.deltaT, "%.1f") +
         ",\"deltaTSigmaSeconds\":" + JsonNumber(e.deltaTSigma, "%.1f") +
         ",\"modernInstant\":" + JsonString(InstantText(e.modernInstant)) +
         ",\"modernDate\":" + JsonString(DateText(e.modernDay)) +
         ",\"dateDiffers\":" + (e.dateDiffers ? "true" : "false") +
         ",\"nearMidnight\":" + (e.nearMidnight ? "true" : "false") +
         ",\"errorBoundSeconds\":" + JsonNumber(e.errorBound, "%.0f") +
         ",\"leapMonthMoves\":" + (e.leapMonthMoves ? "true" : "false") +
         ",\"page\":" + JsonString(PageChange(year, e)) + "}";
}

std::string EventLine(const YearAccuracy& year, const EventAccuracy& e) {
  return DateText(e.day) + "  " + Pad(EventName(e), 14) + InstantText(e.instant) + "  " +
         MidnightText(e.midnightSeconds) + "  " +
         Pad("ΔT " + DurationText(e.deltaT) + " ± " + DurationText(e.deltaTSigma), 27) + " " +
         InstantText(e.modernInstant) + "  " + PageChange(year, e);
}

// Counts of the summary, by kind (index 0 solar terms, 1 new moons).
struct Counts {
  long otherDay[2] = {0, 0};
  long nearMidnightOnly[2] = {0, 0};
  long leapMonths = 0;
};

}  // namespace

std::vector<EventAccuracy> ContestedEventsOn(const YearAccuracy& year, double day) {
  std::vector<EventAccuracy> found;
  for (const EventAccuracy& e : year.events)
    if (e.day == day) found.push_back(e);
  return found;
}

std::string NearMidnightNote(const EventAccuracy& e) {
  const std::string name = e.kind == CalendarEventKind::kSolarTerm ? EventName(e) : LunarMonthName(e.monthNumber) + kConjunction;
  return name + " " + kMidnightDistance + " " + MidnightText(e.midnightSeconds) + ", " +
         (e.dateDiffers ? std::string(kModernDate) + " " + DateText(e.modernDay) : std::string(kSameModernDate));
}

std::string NearMidnightNoteNamed(const std::string& name, const EventAccuracy& e) {
  return name + " " + kMidnightDistance + " " + MidnightText(e.midnightSeconds) + ", " +
         (e.dateDiffers ? std::string(kModernDate) + " " + DateText(e.modernDay) : std::string(kSameModernDate));
}

void WriteAccuracy(int first, int last, bool json, unsigned threads, std::ostream& out) {
  // Each year is computed and written on a worker; the texts are joined in order.
  const int count = last - first + 1;
  std::vector<YearAccuracy> years(static_cast<size_t>(count));
  std::vector<std::string> texts(static_cast<size_t>(count));
  ForEachIndex(count, threads, [&](int i) {
    YearAccuracy& year = years[static_cast<size_t>(i)];
    year = AccuracyOfYear(first + i);
    std::string& text = texts[static_cast<size_t>(i)];
    for (const EventAccuracy& e : year.events) text += (json ? EventJson(year, e) : EventLine(year, e)) + '\n';
  });

  const std::string range = first == last ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last);
  if (!json) {
    out << "Contested solar terms and new moons, " << range
        << ": the calendar's day against modern time (UT = TT - ΔT, same zone offset)\n"
        << Pad("date", 12) << Pad("event", 14) << Pad("instant (calendar)", 21) << Pad("midnight", 11)
        << Pad("ΔT ± σ", 28) << Pad("modern instant", 21) << "on the month page\n";
  }
  Counts counts;
  for (size_t i = 0; i < years.size(); ++i) {
    bool leapCounted = false;
    for (const EventAccuracy& e : years[i].events) {
      const int k = static_cast<int>(e.kind);
      if (e.dateDiffers) ++counts.otherDay[k];
      else ++counts.nearMidnightOnly[k];
      if (e.leapMonthMoves && !leapCounted) {
        ++counts.leapMonths;
        leapCounted = true;
      }
    }
    out << texts[i];
  }
  const long otherDay = counts.otherDay[0] + counts.otherDay[1];
  const long nearOnly = counts.nearMidnightOnly[0] + counts.nearMidnightOnly[1];
  if (json) {
    out << "{\"summary\":{\"first\":" << first << ",\"last\":" << last << ",\"contested\":" << otherDay + nearOnly
        << ",\"otherDay\":{\"solar term\":" << counts.otherDay[0] << ",\"new moon\":" << counts.otherDay[1]
        << "},\"nearMidnightOnly\":{\"solar term\":" << counts.nearMidnightOnly[0]
        << ",\"new moon\":" << counts.nearMidnightOnly[1] << "},\"leapMonthsMoved\":" << counts.leapMonths
        << ",\"errorBoundSeconds\":{\"solar term\":" << kSolarTermErrorSeconds
        << ",\"new moon\":" << kNewMoonErrorSeconds << "}}}\n";
    return;
  }
  out << range << ": " << otherDay + nearOnly << " contested: " << otherDay << " on another day in modern time ("
      << counts.otherDay[0] << " solar terms, " << counts.otherDay[1] << " new moons), " << nearOnly
      << " within the method's error of midnight only (" << counts.nearMidnightOnly[0] << " solar terms, "
      << counts.nearMidnightOnly[1] << " new moons; bounds " << kSolarTermErrorSeconds << " s and "
      << kNewMoonErrorSeconds << " s); leap months moved: " << counts.leapMonths << "\n";
}

}  // namespace velmora
