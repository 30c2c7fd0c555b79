#include "cli/commands.h"

#include <algorithm>
#include <cstdio>

#include "calendar/gregorian.h"
#include "calendar/julian.h"
#include "calendar/lunarcalendar.h"
#include "cli/accuracyview.h"
#include "cli/calendarviews.h"
#include "cli/icalendar.h"
#include "cli/lunartexts.h"

namespace velmora {
namespace {

constexpr int kFirstYear = kFirstCalendarYear;
constexpr int kLastYear = kLastCalendarYear;

// --- operands ------------------------------------------------------------------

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

// --- the commands: one function each --------------------------------------------

// velmora-cal [[MONTH] YEAR], velmora-cal --json MONTH YEAR
void RunPages(const CommandInput& in, std::ostream& out) {
  const std::vector<std::string>& operands = in.operands;
  if (in.Has("--json")) {
    if (operands.size() != 2) throw UsageError{"--json takes MONTH YEAR, or goes with --accuracy (see --help)"};
    const int month = ParseMonth(operands[0]);
    PrintJsonPage(ParseYear(operands[1]), month, out);
    return;
  }
  ExpectOperands(in, 0, 2);
  if (operands.empty()) {
    const int year = in.env.currentYear, month = in.env.currentMonth;
    if (year < kFirstYear || year > kLastYear)
      throw UsageError{"the year " + std::to_string(year) + " of the local clock is outside " +
                       std::to_string(kFirstYear) + " to " + std::to_string(kLastYear)};
    PrintPages(year, month, month, in.env, out);
  } else if (operands.size() == 1) {
    PrintPages(ParseYear(operands[0]), 1, 12, in.env, out);
  } else {
    const int month = ParseMonth(operands[0]);
    PrintPages(ParseYear(operands[1]), month, month, in.env, out);
  }
}

void RunData(const CommandInput& in, std::ostream& out) {
  ExpectOperands(in, 1, 1);
  int from = 0, to = 0;
  ParseYearRange(in.operands[0], from, to);
  PrintYearData(from, to, from == to ? 1 : in.env.threads, out);
}

void RunEvents(const CommandInput& in, std::ostream& out) {
  ExpectOperands(in, 1, 1);
  PrintEvents(ParseYear(in.operands[0]), out);
}

void RunDay(const CommandInput& in, std::ostream& out) {
  ExpectOperands(in, 0, 1);
  char today[16];
  std::snprintf(today, sizeof today, "%04d-%02d-%02d", in.env.currentYear, in.env.currentMonth, in.env.currentDay);
  PrintDay(ParseDate(in.operands.empty() ? today : in.operands[0]), out);
}

void RunLunar(const CommandInput& in, std::ostream& out) {
  ExpectOperands(in, 3, 3);
  const int year = ParseNumber(in.operands[0], "lunar year", kFirstYear - 1, kLastYear);
  bool leap = false;
  const int month = ParseLunarMonth(in.operands[1], leap);
  const int day = ParseNumber(in.operands[2], "lunar day", 1, 30);
  const CalendarSpan span = ComputeSpan(std::max(year, kFirstYear), std::min(year + 1, kLastYear));
  const LunarDateLookup found = DayOfLunarDate(span, year, month, leap, day);
  if (found.result != LunarDateResult::kFound) throw UsageError{LunarDateMessage(year, month, leap, day, found)};
  out << DateText(found.dayNumber) << '\n';
}

void RunFestivals(const CommandInput& in, std::ostream& out) {
  ExpectOperands(in, 1, 1);
  PrintFestivals(ParseYear(in.operands[0]), out);
}

void RunIcs(const CommandInput& in, std::ostream& out) {
  ExpectOperands(in, 1, 1);
  int from = 0, to = 0;
  ParseYearRange(in.operands[0], from, to);
  WriteIcs(ComputeSpan(from, to, in.env.threads), out, in.env.threads);
}

void RunAccuracy(const CommandInput& in, std::ostream& out) {
  ExpectOperands(in, 1, 1);
  int from = 0, to = 0;
  ParseYearRange(in.operands[0], from, to);
  const AccuracyReport report = ComputeAccuracy(from, to, in.env.threads);
  if (in.Has("--json"))
    PrintAccuracyJson(report, out);
  else
    PrintAccuracyText(report, out);
}

// --- the tables -----------------------------------------------------------------

const std::vector<Command> kCommands = {
    {"", "[[MONTH] YEAR]\n--json MONTH YEAR", "[[MONTH] YEAR]", "--json",
     "  (no argument)      the current month of the local clock\n"
     "  YEAR               the twelve months of YEAR\n"
     "  MONTH YEAR         one month (MONTH 1 to 12)\n"
     "  --json MONTH YEAR  one month as the window shows it: heading and 42 cells\n",
     RunPages},
    {"--data", "--data YEAR | FIRST:LAST", "one year or range, YEAR or FIRST:LAST", "",
     "  --data YEAR        the year's lunar data as one JSON line (civil day numbers)\n"
     "  --data FIRST:LAST  one JSON line per year, FIRST to LAST\n",
     RunData},
    {"--events", "--events YEAR", "one YEAR", "",
     "  --events YEAR      the instants behind a year (UTC+8, or local mean time\n"
     "                     116°25' E before 1928): the previous December solstice,\n"
     "                     the 24 solar terms and the new moons\n",
     RunEvents},
    {"--day", "--day [YYYY-MM-DD]", "one date, YYYY-MM-DD, or none for today", "",
     "  --day [YYYY-MM-DD] one day in full (today without a date): weekday, lunar\n"
     "                     date, stem-branch of the day, solar term, festival\n",
     RunDay},
    {"--lunar", "--lunar YEAR MONTH DAY", "YEAR MONTH DAY", "",
     "  --lunar YEAR MONTH DAY\n"
     "                     the Gregorian date of a lunar date; MONTH 1 to 12, or\n"
     "                     L1 to L12 for the leap month after that month\n",
     RunLunar},
    {"--festivals", "--festivals YEAR", "one YEAR", "",
     "  --festivals YEAR   the traditional festivals that fall in YEAR, in date order\n",
     RunFestivals},
    {"--ics", "--ics FIRST[:LAST]", "one range, FIRST[:LAST]", "",
     "  --ics FIRST[:LAST] an iCalendar file of those years: solar terms, first days\n"
     "                     of the lunar months and festivals, as all-day events\n",
     RunIcs},
    {"--accuracy", "--accuracy [--json] FIRST[:LAST]", "one range, FIRST[:LAST]", "--json",
     "  --accuracy FIRST[:LAST]\n"
     "                     the solar terms and new moons whose day modern time\n"
     "                     (ΔT applied) changes or that lie within the method's\n"
     "                     error of midnight, with what changes on the month page\n",
     RunAccuracy},
};

const std::vector<Option> kOptions = {
    {"--json", nullptr, nullptr,
     "  --json             JSON instead of text: a month page as one object, or\n"
     "                     --accuracy as one object per line, the summary last\n"},
    {"--help", "-h", nullptr, "  --help, -h         this text\n"},
    {"--version", nullptr, nullptr, "  --version          the program's name and version\n"},
};

}  // namespace

const std::vector<Command>& Commands() { return kCommands; }
const std::vector<Option>& Options() { return kOptions; }

void ExpectOperands(const CommandInput& in, size_t least, size_t most) {
  const size_t count = in.operands.size();
  if (count >= least && count <= most) return;
  const std::string option = in.command->option;
  if (option.empty()) throw UsageError{"too many arguments: '" + in.operands[most] + "' (see --help)"};
  std::string message = option + " takes " + in.command->takes;
  if (count > most) message += ": '" + in.operands[most] + "' is one too many";
  throw UsageError{message + " (see --help)"};
}

std::string UsageText() {
  std::string text;
  for (const Command& command : kCommands) {
    std::string usage = command.usage;
    for (size_t start = 0; start < usage.size();) {
      const size_t end = std::min(usage.find('\n', start), usage.size());
      text += (text.empty() ? "Usage: velmora-cal " : "       velmora-cal ") + usage.substr(start, end - start) + '\n';
      start = end + 1;
    }
  }
  text += "\n"
          "Shows Gregorian months with their dates in the Chinese lunisolar calendar,\n"
          "computed from astronomy, for the years " + std::to_string(kFirstYear) + " to " + std::to_string(kLastYear) +
          ".\n\n";
  for (const Command& command : kCommands) text += command.help;
  text += "\nOptions:\n";
  for (const Option& option : kOptions) text += option.help;
  text += "  --                 ends the options: what follows are operands\n"
          "\n"
          "Options and operands may come in any order; --opt=VALUE is --opt VALUE.\n"
          "A lunar year is the year in which its first month begins. Month pages mark\n"
          "today when standard output is a terminal, and list the month's solar terms\n"
          "and festivals under the grid.\n";
  return text;
}

}  // namespace velmora
