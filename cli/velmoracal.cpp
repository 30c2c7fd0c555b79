#include "cli/velmoracal.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <thread>

#include "calendar/julian.h"
#include "calendar/lunaryear.h"
#include "cli/pageview.h"
#include "ui/monthpage.h"
#include "ui/texts.h"

namespace velmora {
namespace {

constexpr int kFirstYear = 1645;
constexpr int kLastYear = 9999;
constexpr const char* kVersion = "velmora-cal 0.1.0";

constexpr const char* kUsage =
    "Usage: velmora-cal [[MONTH] YEAR]\n"
    "       velmora-cal --json MONTH YEAR\n"
    "       velmora-cal --data YEAR | FIRST:LAST\n"
    "       velmora-cal --events YEAR\n"
    "\n"
    "Shows Gregorian months with their dates in the Chinese lunisolar calendar,\n"
    "computed from astronomy, for the years 1645 to 9999.\n"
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
    "  --help, --version\n";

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
  threads = std::max(1u, std::min<unsigned>(threads, static_cast<unsigned>(count)));
  std::atomic<int> next{0};
  auto work = [&] {
    for (int i = next++; i < count; i = next++) lines[static_cast<size_t>(i)] = YearDataJson(first + i);
  };
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  for (const std::string& line : lines) out << line << '\n';
}

std::string MonthName(double number) {
  int n = 0;
  const std::string leap = SplitMonthNumber(number, n);
  return leap + ChineseNumber(n, kLunarMonthName) + kMonthSuffix;
}

// Pads a text with blanks to a display width.
std::string Pad(const std::string& text, int width) {
  return text + std::string(static_cast<size_t>(std::max(0, width - DisplayWidth(text))), ' ');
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
    events.push_back({data.newMoonDays[i], "new moon", MonthName(data.monthNumbers[i]) + " begins"});
  std::stable_sort(events.begin(), events.end(),
                   [](const Event& a, const Event& b) { return a.instant < b.instant; });

  out << "Events of " << year << ", civil time "
      << (ZoneOffsetForYear(year) == kUtcPlus8Offset ? "UTC+8" : "116°25' E mean time") << "\n";
  out << Pad("date", 11) << Pad("time", 10) << Pad("event", 12) << "name\n";
  for (const Event& e : events) {
    const CivilDateTime t = CivilDateTimeOf(e.instant);
    char stamp[40];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    out << stamp << "  " << Pad(e.kind, 12) << e.name << '\n';
  }
}

void PrintPage(int year, int month, bool colour, bool json, std::ostream& out) {
  LunarYearData data;
  LoadYear(static_cast<int16_t>(year), data);
  const MonthPage page = ComposeMonthPage(static_cast<int16_t>(year), static_cast<int16_t>(month), data);
  if (json)
    out << PageJson(page) << '\n';
  else
    out << PageText(page, colour);
}

void PrintYearPages(int year, bool colour, std::ostream& out) {
  LunarYearData data;
  LoadYear(static_cast<int16_t>(year), data);
  for (int month = 1; month <= 12; ++month) {
    if (month > 1) out << '\n';
    out << PageText(ComposeMonthPage(static_cast<int16_t>(year), static_cast<int16_t>(month), data), colour);
  }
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
      out << kUsage;
    } else if (first == "--version") {
      ExpectCount(args, 1, first);
      out << kVersion << '\n';
    } else if (first == "--data") {
      ExpectCount(args, 2, first);
      const std::string& range = args[1];
      const size_t colon = range.find(':');
      if (colon == std::string::npos) {
        const int year = ParseYear(range);
        PrintYearData(year, year, 1, out);
      } else {
        const int from = ParseYear(range.substr(0, colon));
        const int to = ParseYear(range.substr(colon + 1));
        if (from > to)
          throw UsageError{"invalid range '" + range + "': the first year is after the last (valid: 1645 to 9999)"};
        PrintYearData(from, to, env.threads, out);
      }
    } else if (first == "--events") {
      ExpectCount(args, 2, first);
      PrintEvents(ParseYear(args[1]), out);
    } else if (first == "--json") {
      ExpectCount(args, 3, first);
      const int month = ParseMonth(args[1]);
      PrintPage(ParseYear(args[2]), month, false, true, out);
    } else if (!first.empty() && first[0] == '-') {
      throw UsageError{"unknown option '" + first + "' (see --help)"};
    } else if (args.empty()) {
      PrintPage(env.currentYear, env.currentMonth, env.colour, false, out);
    } else if (args.size() == 1) {
      PrintYearPages(ParseYear(args[0]), env.colour, out);
    } else {
      ExpectCount(args, 2, "");
      const int month = ParseMonth(args[0]);
      PrintPage(ParseYear(args[1]), month, env.colour, false, out);
    }
  } catch (const UsageError& e) {
    err << "velmora-cal: " << e.message << '\n';
    return 2;
  }
  return 0;
}

}  // namespace velmora
