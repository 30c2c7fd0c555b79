#include "cli/almanacview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "astro/moonphase.h"
#include "calendar/julian.h"
#include "cli/accuracyview.h"
#include "cli/almanactexts.h"
#include "cli/lunartexts.h"
#include "ui/texts.h"

namespace velmora {
namespace {

const char* const kArrow = " → ";

std::string DayLine(const char* label, const std::string& value) { return std::string(label) + "  " + value + '\n'; }

std::string HourMinute(double instant) { return TimeOfDayText(instant); }

bool OnDay(double instant, double day) { return DayNumberOf(instant) == day; }

// The pillars of a year and month: "甲辰年 丙寅月".
std::string YearMonthText(int year, int month) {
  return PillarText(year, 0) + " " + PillarText(month, 1);
}

}  // namespace

DayAlmanac ComposeDayAlmanac(const CalendarSpan& span, double day, const DayAlmanacRequest& request) {
  SolarTermTable terms(span);
  DayAlmanac a;
  a.day = day;
  a.request = request;
  const double start = day - 0.5, end = day + 0.5 - 1.0 / 86400.0;
  if (request.hasTime) {
    a.instant = start + (request.hour * 60 + request.minute) / 1440.0;
    double hourInstant = a.instant;
    if (request.hasLongitude) {
      a.solar = ApparentSolarTimeAt(a.instant, request.longitude);
      hourInstant = a.solar.instant;
    }
    a.pillars = FourPillarsAt(terms, a.instant, hourInstant, request.school);
  } else {
    a.pillarsAtStart = FourPillarsAt(terms, start, start, ZiHourSchool::kSplit);
    a.pillars = FourPillarsAt(terms, end, end, ZiHourSchool::kSplit);
    for (int b = 0; b < 12; ++b) a.hours[b] = HourPillarOfDay(day, b);
  }
  a.changes = PillarChangesOn(terms, day);

  a.pentad = PentadAt(terms, request.hasTime ? a.instant : end);
  // The pentads that begin on the day: the one in force at its end and, on
  // rare days, the one before it as well (never more: they are 5 days apart).
  const Pentad atStart = PentadAt(terms, start - 1.0 / 86400.0);
  const Pentad atEnd = PentadAt(terms, end);
  if (atEnd.number != atStart.number) a.pentadsBeginning.push_back(atEnd);
  a.pentadBegins = OnDay(a.pentad.instant, day);

  for (const LunarPhaseEvent& e : LunarPhasesBetween(start, day + 0.5))
    a.phases.push_back({day, e.instant, AlmanacKind::kMoonPhase, static_cast<int>(e.phase)});

  a.fu = FuCountOn(terms, day);
  a.jiu = JiuCountOn(terms, day);
  const int year = CivilDateTimeOf(day).year;
  const FuDays fu = FuDaysOfYear(terms, year);
  a.fuEnd = day == fu.end;
  a.jiuEnd = day == terms.Day(year - 1, 23) + 81;
  const MeiyuDays meiyu = MeiyuDaysOfYear(terms, year);
  a.meiyuStart = day == meiyu.start;
  a.meiyuEnd = day == meiyu.end;

  for (const Pentad& p : a.pentadsBeginning) {
    if (p.k == 0) continue;
    const std::string note = AlmanacItemNote({day, p.instant, AlmanacKind::kPentad, p.number});
    if (!note.empty()) a.nearMidnight.push_back(note);
  }
  for (const AlmanacItem& phase : a.phases) {
    if (phase.index == static_cast<int>(LunarPhase::kNewMoon)) continue;
    const std::string note = AlmanacItemNote(phase);
    if (!note.empty()) a.nearMidnight.push_back(note);
  }
  return a;
}

std::string DayAlmanacText(const DayAlmanac& a) {
  std::string text;
  const FourPillars& p = a.pillars;
  if (a.request.hasTime) {
    char clock[8];
    std::snprintf(clock, sizeof clock, "%02d:%02d", a.request.hour, a.request.minute);
    text += DayLine(kPillarsLabel, PillarsText(p) + " (" + clock + ")");
  } else {
    const FourPillars& s = a.pillarsAtStart;
    text += DayLine(kPillarsLabel, YearMonthText(s.year, s.month) + " " + PillarText(p.day, 2));
  }
  for (const PillarChange& c : a.changes) {
    const bool yearChanges = c.yearBefore != c.yearAfter;
    const std::string before = yearChanges ? YearMonthText(c.yearBefore, c.monthBefore) : PillarText(c.monthBefore, 1);
    const std::string after = yearChanges ? YearMonthText(c.yearAfter, c.monthAfter) : PillarText(c.monthAfter, 1);
    text += DayLine(kChangeLabel, std::string(SolarTermNames[static_cast<size_t>(c.term)]) + " " + HourMinute(c.instant) + " " +
                                      before + kArrow + after);
  }
  if (!a.request.hasTime) {
    std::string hours;
    for (int b = 0; b < 12; ++b) hours += (b ? " " : "") + SexagenaryName(a.hours[b]);
    text += DayLine(kHoursLabel, hours);
  }
  if (a.request.hasLongitude) {
    text += DayLine(kSolarTimeLabel, HourMinute(a.solar.instant) + " (" + kLongitudeCorrectionLabel + " " +
                                         MinutesSecondsText(a.solar.longitudeMinutes) + ", " + kEquationOfTimeLabel + " " +
                                         MinutesSecondsText(a.solar.equationMinutes) + ")");
  }
  std::string pentad = std::string(PentadNames[static_cast<size_t>(a.pentad.number)]) + " (" +
                       SolarTermNames[static_cast<size_t>(a.pentad.term)] + PentadOrdinals[static_cast<size_t>(a.pentad.k)] + ")";
  if (a.pentadBegins) pentad += std::string(" ") + kBeginsText + " " + HourMinute(a.pentad.instant);
  text += DayLine(kPentadLabel, pentad);
  for (const AlmanacItem& phase : a.phases)
    text += DayLine(kMoonPhaseLabel, std::string(MoonPhaseNames[static_cast<size_t>(phase.index)]) + " " + HourMinute(phase.instant));
  if (a.fu.kind != SeasonalCount::kNone) text += DayLine(kFuLabel, DayCountText(a.fu));
  if (a.fuEnd) text += DayLine(kFuLabel, kFuEndName);
  if (a.jiu.kind != SeasonalCount::kNone) text += DayLine(kJiuLabel, DayCountText(a.jiu));
  if (a.jiuEnd) text += DayLine(kJiuLabel, kJiuEndName);
  if (a.meiyuStart) text += DayLine(kMeiyuLabel, kMeiyuStartName);
  if (a.meiyuEnd) text += DayLine(kMeiyuLabel, kMeiyuEndName);
  for (const std::string& note : a.nearMidnight) text += DayLine(kNearMidnightLabel, note);
  return text;
}

std::string AlmanacItemNote(const AlmanacItem& item) {
  if (!item.HasInstant()) return "";
  const CalendarEventKind kind =
      item.kind == AlmanacKind::kMoonPhase ? CalendarEventKind::kNewMoon : CalendarEventKind::kSolarTerm;
  const EventAccuracy e = AssessEvent(kind, item.instant);
  if (!e.Contested()) return "";
  const std::string name = item.kind == AlmanacKind::kPentad ? PentadNames[static_cast<size_t>(item.index)]
                                                              : AlmanacItemName(item);
  return NearMidnightNoteNamed(name, e);
}

namespace {

// Appends value with `width` digits (leading zeros): the almanac writes some
// 170 dates a year, and printf's formatting would cost more than the rest.
void AppendDigits(std::string& text, int value, int width) {
  char digits[8];
  for (int i = width - 1; i >= 0; --i, value /= 10) digits[i] = static_cast<char>('0' + value % 10);
  text.append(digits, static_cast<size_t>(width));
}

}  // namespace

std::string AlmanacLine(const AlmanacItem& item) {
  // DateText and TimeOfDayText (lunartexts.h), written out by hand: YYYY-MM-DD HH:MM.
  std::string line;
  line.reserve(64);
  const CivilDateTime date = CivilDateTimeOf(item.day);
  AppendDigits(line, date.year, 4);
  line += '-';
  AppendDigits(line, date.month, 2);
  line += '-';
  AppendDigits(line, date.day, 2);
  if (item.HasInstant()) {
    const int minutes = static_cast<int>(std::floor((item.instant + 0.5 - DayNumberOf(item.instant)) * 1440.0));
    line += ' ';
    AppendDigits(line, minutes / 60, 2);
    line += ':';
    AppendDigits(line, minutes % 60, 2);
  } else {
    line += "      ";
  }
  line += "  ";
  line += AlmanacItemName(item);
  const std::string note = AlmanacItemNote(item);
  if (!note.empty()) line += std::string("  ") + kNearMidnightLabel + " " + note;
  return line;
}

std::vector<std::vector<AlmanacItem>> AlmanacOfYears(const CalendarSpan& span, unsigned threads) {
  std::vector<std::vector<AlmanacItem>> years(static_cast<size_t>(span.last - span.first + 1));
  ForEachIndex(static_cast<int>(years.size()), threads, [&](int i) {
    SolarTermTable terms(span);
    years[static_cast<size_t>(i)] = AlmanacOfYear(span, span.first + i, terms);
  });
  return years;
}

void WriteAlmanacText(int first, int last, unsigned threads, std::ostream& out) {
  const CalendarSpan span = ComputeSpan(first, last, threads);
  const int count = last - first + 1;
  std::vector<std::string> texts(static_cast<size_t>(count));
  ForEachIndex(count, threads, [&](int i) {
    SolarTermTable terms(span);
    std::string& text = texts[static_cast<size_t>(i)];
    for (const AlmanacItem& item : AlmanacOfYear(span, first + i, terms)) text += AlmanacLine(item) + '\n';
  });
  for (const std::string& text : texts) out << text;
}

}  // namespace velmora
