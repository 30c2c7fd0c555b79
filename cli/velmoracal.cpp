#include "cli/velmoracal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "calendar/accuracy.h"
#include "calendar/gregorian.h"
#include "calendar/julian.h"
#include "calendar/lunarcalendar.h"
#include "calendar/lunaryear.h"
#include "cli/accuracyview.h"
#include "cli/icalendar.h"
#include "cli/lunartexts.h"
#include "cli/pageview.h"
#include "ui/monthpage.h"
#include "ui/texts.h"
#include "version.h"

namespace velmora {
namespace {

constexpr int kFirstYear = kFirstCalendarYear;
constexpr int kLastYear = kLastCalendarYear;
constexpr const char* kVersion = "velmora-cal " VELMORA_VERSION;

// Labels of the lines of --day, and the suffixes of days.
const char* const kGregorianLabel = "公历";
const char* const kLunarLabel = "农历";
const char* const kStemBranchLabel = "干支";
const char* const kTermLabel = "节气";
const char* const kFestivalLabel = "节日";
const char* const kDayOfCycleSuffix = "日";  // 甲子日
const char* const kDaySuffix = "日";         // 6日, the day of a Gregorian month

std::string Usage() {
  return "Usage: velmora-cal [[MONTH] YEAR]\n"
    "       velmora-cal --json MONTH YEAR\n"
    "       velmora-cal --data YEAR | FIRST:LAST\n"
    "       velmora-cal --events YEAR\n"
    "       velmora-cal --day [YYYY-MM-DD]\n"
    "       velmora-cal --lunar YEAR MONTH DAY\n"
    "       velmora-cal --festivals YEAR\n"
    "       velmora-cal --ics FIRST[:LAST]\n"
    "       velmora-cal --accuracy [--json] FIRST[:LAST]\n"
    "\n"
    "Shows Gregorian months with their dates in the Chinese lunisolar calendar,\n"
    "computed from astronomy, for the years " + std::to_string(kFirstYear) + " to " + std::to_string(kLastYear) + ".\n"
    "\n"
    "  (no argument)      the current month of the local clock\n"
    "  YEAR               the twelve months of YEAR\n"
    "  MONTH YEAR         one month (MONTH 1 to 12)\n"
    "  --json MONTH YEAR  one month as the window shows it: heading and 42 cells, JSON\n"
    "  --data YEAR        the computed lunar year as one JSON line (civil day numbers)\n"
    "  --data FIRST:LAST  one JSON line per year, FIRST to LAST\n"
    "  --events YEAR      the instants behind a year (UTC+8, or local mean time\n"
    "                     116°25' E before 1928): the previous December solstice,\n"
    "                     the 24 solar terms and the new moons\n"
    "  --day [YYYY-MM-DD] one day in full (today without a date): weekday, lunar\n"
    "                     date, stem-branch of the day, solar term, festival\n"
    "  --lunar YEAR MONTH DAY\n"
    "                     the Gregorian date of a lunar date; MONTH 1 to 12, or\n"
    "                     L1 to L12 for the leap month after that month\n"
    "  --festivals YEAR   the traditional festivals that fall in YEAR, in date order\n"
    "  --ics FIRST[:LAST] an iCalendar file of those years: solar terms, first days\n"
    "                     of the lunar months and festivals, as all-day events\n"
    "  --accuracy [--json] FIRST[:LAST]\n"
    "                     the solar terms and new moons whose day modern time\n"
    "                     (ΔT applied) changes or that lie within the method's\n"
    "                     error of midnight, with what changes on the month page\n"
    "\n"
    "A lunar year is the year in which its first month begins. Month pages mark\n"
    "today when standard output is a terminal, and list the month's solar terms\n"
    "and festivals under the grid.\n"
    "  --help, --version\n";
}

// Thrown for bad usage; the message is printed as one line and the exit code is 2.
struct UsageError {
  std::string message;
};

// A whole number written with decimal digits only, within [low, high].
int ParseNumber(const std::string& text, const char* what, int low, int high) {
  const bool digits = !text.empty() && text.size() <= 6 &&
                      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  const int value = digits ? std::stoi(text) : -1;
  if (!digits || value < low || value > high)
    throw UsageError{std::string("invalid ") + what + " '" + text + "' (valid: " + std::to_string(low) +
                     " to " + std::to_string(high) + ")"};
  return value;
}

int ParseYear(const std::string& text) { return ParseNumber(text, "year", kFirstYear, kLastYear); }
int ParseMonth(const std::string& text) { return ParseNumber(text, "month", 1, 12); }

std::string FormatNumber(double v) {
  char buffer[32];
  if (v == std::trunc(v))
    std::snprintf(buffer, sizeof buffer, "%.0f", v);
  else
    std::snprintf(buffer, sizeof buffer, "%.1f", v);
  return buffer;
}

std::string JsonArray(const std::vector<double>& values) {
  std::string s = "[";
  for (size_t i = 0; i < values.size(); ++i) s += (i ? "," : "") + FormatNumber(values[i]);
  return s + "]";
}

// The years first..last as JSON lines, in order, computed on several threads.
void PrintYearData(int first, int last, unsigned threads, std::ostream& out) {
  const int count = last - first + 1;
  std::vector<std::string> lines(static_cast<size_t>(count));
  ForEachIndex(count, threads, [&](int i) { lines[static_cast<size_t>(i)] = YearDataJson(first + i); });
  for (const std::string& line : lines) out << line << '\n';
}

// FIRST:LAST or a single YEAR.
void ParseYearRange(const std::string& range, int& from, int& to) {
  const size_t colon = range.find(':');
  if (colon == std::string::npos) {
    from = to = ParseYear(range);
    return;
  }
  from = ParseYear(range.substr(0, colon));
  to = ParseYear(range.substr(colon + 1));
  if (from > to)
    throw UsageError{"invalid range '" + range + "': the first year is after the last (valid: " +
                     std::to_string(kFirstYear) + " to " + std::to_string(kLastYear) + ")"};
}

void PrintEvents(int year, std::ostream& out) {
  struct Event {
    double instant;
    std::string kind, name;
  };
  std::vector<Event> events;
  LunarYearData data;
  double previousSolstice = 0.0;
  AssembleLunarYear(static_cast<int16_t>(year), data, previousSolstice);
  events.push_back({previousSolstice, "solar term", std::string(SolarTermNames[23]) + " (" +
                                                        std::to_string(year - 1) + ")"});
  for (size_t i = 0; i < data.termDays.size(); ++i)
    events.push_back({data.termDays[i], "solar term", SolarTermNames[i]});
  for (size_t i = 0; i < data.newMoonDays.size(); ++i)
    events.push_back({data.newMoonDays[i], "new moon", LunarMonthName(data.monthNumbers[i]) + " begins"});
  std::stable_sort(events.begin(), events.end(),
                   [](const Event& a, const Event& b) { return a.instant < b.instant; });

  out << "Events of " << year << ", civil time "
      << ZoneName(year) << "\n";
  out << Pad("date", 11, 0) << Pad("time", 10, 0) << Pad("event", 12, 0) << "name\n";
  for (const Event& e : events) {
    const CivilDateTime t = CivilDateTimeOf(e.instant);
    char stamp[40];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    out << stamp << "  " << Pad(e.kind, 12, 0) << e.name << '\n';
  }
}

// The line under a month's grid: the days of its solar terms and festivals,
// e.g. "6日 中秋  8日 寒露  23日 霜降  29日 重阳". 清明 and 冬至 are terms and
// festivals and are named once.
std::string MonthNotes(const CalendarSpan& span, int year, int month) {
  std::vector<std::pair<double, std::string>> notes;
  const std::vector<double>& terms = span.Year(year).termDays;
  for (size_t k = 2 * static_cast<size_t>(month - 1); k < 2 * static_cast<size_t>(month); ++k)
    notes.emplace_back(terms[k], SolarTermNames[k]);
  const double first = DayNumberOfDate(year, month, 1);
  const double last = first + DaysInGregorianMonth(year, month) - 1;
  for (const FestivalDay& f : FestivalsOf(span, year))
    if (f.day >= first && f.day <= last) notes.emplace_back(f.day, FestivalName(f.festival));
  std::stable_sort(notes.begin(), notes.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  notes.erase(std::unique(notes.begin(), notes.end()), notes.end());
  std::string line;
  for (const auto& note : notes) {
    if (!line.empty()) line += "  ";
    line += std::to_string(static_cast<int>(note.first - first) + 1) + kDaySuffix + " " + note.second;
  }
  return line + '\n';
}

// The button that shows today on the page of year/month, or −1 when today is
// not on it or the output is no terminal.
int TodayButton(int year, int month, const CliEnvironment& env) {
  if (!env.terminal || env.currentYear != year || env.currentMonth != month) return -1;
  const double first = DayNumberOfDate(year, month, 1);
  return env.currentDay - 1 + WeekdayOf(first);
}

void PrintPages(int year, int firstMonth, int lastMonth, const CliEnvironment& env, std::ostream& out) {
  if (year < kFirstYear || year > kLastYear)
    throw UsageError{"the year " + std::to_string(year) + " of the local clock is outside " + std::to_string(kFirstYear) +
                     " to " + std::to_string(kLastYear)};
  LunarYearData data;
  LoadYear(static_cast<int16_t>(year), data);
  const CalendarSpan span = ComputeSpan(year, year, env.threads);
  for (int month = firstMonth; month <= lastMonth; ++month) {
    if (month > firstMonth) out << '\n';
    const MonthPage page = ComposeMonthPage(static_cast<int16_t>(year), static_cast<int16_t>(month), data);
    out << PageText(page, env.colour, TodayButton(year, month, env)) << MonthNotes(span, year, month);
  }
}

void PrintJsonPage(int year, int month, std::ostream& out) {
  LunarYearData data;
  LoadYear(static_cast<int16_t>(year), data);
  out << PageJson(ComposeMonthPage(static_cast<int16_t>(year), static_cast<int16_t>(month), data)) << '\n';
}

// YYYY-MM-DD (month and day may have one digit), a real date of the computable years.
double ParseDate(const std::string& text) {
  int year = 0, month = 0, day = 0;
  char dash1 = 0, dash2 = 0, extra = 0;
  const bool digitsOnly = std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
  if (!digitsOnly || text.size() > 10 ||
      std::sscanf(text.c_str(), "%4d%c%2d%c%2d%c", &year, &dash1, &month, &dash2, &day, &extra) != 5 ||
      dash1 != '-' || dash2 != '-' || text.find('-') != 4 || std::count(text.begin(), text.end(), '-') != 2 ||
      month < 1 || month > 12)
    throw UsageError{"invalid date '" + text + "' (expected YYYY-MM-DD)"};
  if (day < 1 || day > DaysInGregorianMonth(year, month))
    throw UsageError{"invalid date '" + text + "' (" + std::to_string(year) + "-" + (month < 10 ? "0" : "") +
                     std::to_string(month) + " has " + std::to_string(DaysInGregorianMonth(year, month)) + " days)"};
  if (year < kFirstYear || year > kLastYear)
    throw UsageError{"date '" + text + "' is outside the computable range (" + RangeText() + ")"};
  return DayNumberOfDate(year, month, day);
}

// A label and its value, the value starting in column 7.
std::string DayLine(const char* label, const std::string& value) {
  return std::string(label) + "  " + value + '\n';
}

void PrintDay(double day, std::ostream& out) {
  const int year = CivilDateTimeOf(day).year;
  const CalendarSpan span = ComputeSpan(year, year);
  std::string text = DayLine(kGregorianLabel, DateText(day) + " " + WeekdayNames[static_cast<size_t>(WeekdayOf(day))]);
  text += DayLine(kLunarLabel, LunarDateText(LunarDateOf(span, day)));
  text += DayLine(kStemBranchLabel, SexagenaryName(SexagenaryIndexOfDay(day)) + kDayOfCycleSuffix);
  const LunarYearData& data = span.Year(year);
  for (size_t k = 0; k < data.termDays.size(); ++k) {
    if (data.termDays[k] != day) continue;
    const double instant = span.termInstants[static_cast<size_t>(year - span.first)][k];
    text += DayLine(kTermLabel, std::string(SolarTermNames[k]) + " " + TimeOfDayText(instant) + " (" +
                                    ZoneName(year) + ")");
  }
  for (const FestivalDay& f : FestivalsOf(span, year))
    if (f.day == day) text += DayLine(kFestivalLabel, FestivalName(f.festival));
  for (const EventAccuracy& e : ContestedEventsOn(AccuracyOfYear(year), day))
    text += DayLine(kNearMidnightLabel, NearMidnightNote(e));
  out << text;
}

// 1..12, or L1..L12 (l1..l12) for the leap month after that month.
int ParseLunarMonth(const std::string& text, bool& leap) {
  leap = !text.empty() && (text[0] == 'L' || text[0] == 'l');
  const std::string number = leap ? text.substr(1) : text;
  const bool digits = !number.empty() && number.size() <= 2 &&
                      std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
  const int month = digits ? std::stoi(number) : 0;
  if (month < 1 || month > 12)
    throw UsageError{"invalid lunar month '" + text + "' (valid: 1 to 12, or L1 to L12 for a leap month)"};
  return month;
}

void PrintLunar(const std::vector<std::string>& args, std::ostream& out) {
  const int year = ParseNumber(args[1], "lunar year", kFirstYear - 1, kLastYear);
  bool leap = false;
  const int month = ParseLunarMonth(args[2], leap);
  const int day = ParseNumber(args[3], "lunar day", 1, 30);
  const CalendarSpan span = ComputeSpan(std::max(year, kFirstYear), std::min(year + 1, kLastYear));
  const LunarDateLookup found = DayOfLunarDate(span, year, month, leap, day);
  if (found.result != LunarDateResult::kFound) throw UsageError{LunarDateMessage(year, month, leap, day, found)};
  out << DateText(found.dayNumber) << '\n';
}

void PrintFestivals(int year, std::ostream& out) {
  const CalendarSpan span = ComputeSpan(year, year);
  std::string text;
  for (const FestivalDay& f : FestivalsOf(span, year)) text += DateText(f.day) + " " + FestivalName(f.festival) + '\n';
  out << text;
}

void ExpectCount(const std::vector<std::string>& args, size_t count, const std::string& option) {
  if (args.size() != count)
    throw UsageError{option.empty() ? "too many arguments (see --help)"
                                    : option + " takes " + std::to_string(count - 1) +
                                          (count == 2 ? " argument" : " arguments") + " (see --help)"};
}

}  // namespace

std::string YearDataJson(int year) {
  LunarYearData data;
  BuildLunarYear(static_cast<int16_t>(year), data);
  return "{\"year\":" + std::to_string(year) + ",\"termDays\":" + JsonArray(data.termDays) +
         ",\"prevNewMoonDay\":" + FormatNumber(data.prevNewMoonDay) +
         ",\"newMoonDays\":" + JsonArray(data.newMoonDays) + ",\"monthNumbers\":" + JsonArray(data.monthNumbers) +
         "}";
}

int RunVelmoraCal(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  const CliEnvironment& env) {
  try {
    const std::string first = args.empty() ? "" : args[0];
    if (first == "--help" || first == "-h") {
      ExpectCount(args, 1, first);
      out << Usage();
    } else if (first == "--version") {
      ExpectCount(args, 1, first);
      out << kVersion << '\n';
    } else if (first == "--data") {
      ExpectCount(args, 2, first);
      int from = 0, to = 0;
      ParseYearRange(args[1], from, to);
      PrintYearData(from, to, from == to ? 1 : env.threads, out);
    } else if (first == "--events") {
      ExpectCount(args, 2, first);
      PrintEvents(ParseYear(args[1]), out);
    } else if (first == "--json") {
      ExpectCount(args, 3, first);
      const int month = ParseMonth(args[1]);
      PrintJsonPage(ParseYear(args[2]), month, out);
    } else if (first == "--day") {
      if (args.size() > 2) ExpectCount(args, 2, first);
      char today[16];
      std::snprintf(today, sizeof today, "%04d-%02d-%02d", env.currentYear, env.currentMonth, env.currentDay);
      PrintDay(ParseDate(args.size() == 2 ? args[1] : today), out);
    } else if (first == "--lunar") {
      ExpectCount(args, 4, first);
      PrintLunar(args, out);
    } else if (first == "--festivals") {
      ExpectCount(args, 2, first);
      PrintFestivals(ParseYear(args[1]), out);
    } else if (first == "--ics") {
      ExpectCount(args, 2, first);
      int from = 0, to = 0;
      ParseYearRange(args[1], from, to);
      WriteIcs(ComputeSpan(from, to, env.threads), out, env.threads);
    } else if (first == "--accuracy") {
      const bool json = args.size() == 3 && args[1] == "--json";
      if (args.size() == 3 && !json) throw UsageError{"unknown option '" + args[1] + "' for --accuracy (see --help)"};
      ExpectCount(args, json ? 3 : 2, first);
      int from = 0, to = 0;
      ParseYearRange(args.back(), from, to);
      WriteAccuracy(from, to, json, env.threads, out);
    } else if (!first.empty() && first[0] == '-') {
      throw UsageError{"unknown option '" + first + "' (see --help)"};
    } else if (args.empty()) {
      PrintPages(env.currentYear, env.currentMonth, env.currentMonth, env, out);
    } else if (args.size() == 1) {
      PrintPages(ParseYear(args[0]), 1, 12, env, out);
    } else {
      ExpectCount(args, 2, "");
      const int month = ParseMonth(args[0]);
      PrintPages(ParseYear(args[1]), month, month, env, out);
    }
  } catch (const UsageError& e) {
    err << "velmora-cal: " << e.message << '\n';
    return 2;
  }
  return 0;
}

}  // namespace velmora
