#include "cli/commands.h"

#include <algorithm>
#include <cstdio>

#include "calendar/gregorian.h"
#include "calendar/julian.h"
#include "calendar/lunarcalendar.h"
#include "cli/accuracyview.h"
#include "cli/anniversaryview.h"
#include "cli/calendarviews.h"
#include "cli/icalendar.h"
#include "cli/lunarinput.h"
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
  double day = 0.0;
  const std::string error = ReadGregorianDate(text, day);
  if (!error.empty()) throw UsageError{error};
  return day;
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
  int month = 0, day = 0;
  bool leap = false;
  std::string error = ReadLunarMonth(in.operands[1], month, leap);
  if (error.empty()) error = ReadLunarDay(in.operands[2], day);
  if (!error.empty()) throw UsageError{error};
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

// --anniversary DATE [FIRST:LAST]: DATE is one operand, or two when the first
// is a month alone (L4 12, 4 12, 闰四月 十二).
void RunAnniversary(const CommandInput& in, std::ostream& out) {
  ExpectOperands(in, 1, 3);
  const std::vector<std::string>& operands = in.operands;
  int month = 0;
  bool leap = false;
  const size_t dateOperands = operands.size() > 1 && ReadLunarMonth(operands[0], month, leap).empty() ? 2 : 1;
  if (operands.size() > dateOperands + 1)
    throw UsageError{"--anniversary takes " + std::string(in.command->takes) + ": '" + operands[dateOperands + 1] +
                     "' is one too many (see --help)"};
  AnniversaryRequest request;
  const std::string date = dateOperands == 2 ? operands[0] + " " + operands[1] : operands[0];
  std::string error = ReadLunarDate(date, request.date);
  if (!error.empty()) throw UsageError{error};
  if (operands.size() > dateOperands) {
    ParseYearRange(operands[dateOperands], request.first, request.last);
  } else {
    // The lunar year in force today and the nine after it.
    const int year = in.env.currentYear;
    if (year < kFirstYear || year > kLastYear)
      throw UsageError{"the year " + std::to_string(year) + " of the local clock is outside " +
                       std::to_string(kFirstYear) + " to " + std::to_string(kLastYear)};
    const double today = DayNumberOfDate(year, in.env.currentMonth, in.env.currentDay);
    request.first = LunarDateOf(ComputeSpan(year, year), today).year;
    request.last = std::min(request.first + 9, kLastYear);
  }
  if (in.Has("--summary")) {
    error = CheckSummary(in.Value("--summary"));
    if (!error.empty()) throw UsageError{error};
    request.summary = in.Value("--summary");
  }
  if (in.Has("--ics") && in.Has("--json")) throw UsageError{"--ics and --json cannot be used together (see --help)"};
  request.rule = in.Has("--next-day") ? ShortMonthRule::kNextDay : ShortMonthRule::kDay29;
  std::vector<AnniversaryRow> rows;
  error = ComputeAnniversaries(request, in.env.threads, rows);
  if (!error.empty()) throw UsageError{error};
  if (in.Has("--ics"))
    WriteAnniversaryIcs(request, rows, out);
  else if (in.Has("--json"))
    out << AnniversaryJson(request, rows) << '\n';
  else
    out << AnniversaryText(request, rows);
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
     "                     L1 to L12 for the leap month after that month, or a\n"
     "                     name: 正月 ... 十月 冬月 腊月, 闰 before a leap month;\n"
     "                     DAY 1 to 30 or 初一 ... 三十\n",
     RunLunar},
    {"--festivals", "--festivals YEAR", "one YEAR", "",
     "  --festivals YEAR   the traditional festivals that fall in YEAR, in date order\n",
     RunFestivals},
    {"--ics", "--ics FIRST[:LAST]", "one range, FIRST[:LAST]", "",
     "  --ics FIRST[:LAST] an iCalendar file of those years: solar terms, first days\n"
     "                     of the lunar months and festivals, as all-day events\n",
     RunIcs},
    {"--anniversary", "--anniversary DATE [FIRST:LAST] [--json | --ics]",
     "DATE [FIRST:LAST]", "--ics --json --summary --next-day",
     "  --anniversary DATE [FIRST:LAST]\n"
     "                     the day of a lunar date in each lunar year FIRST to LAST\n"
     "                     (default: this lunar year and the nine after it): the\n"
     "                     date used, the Gregorian date and weekday, the rule\n"
     "                     that moved it. DATE: 八月十五, 闰四月十二, L4 12, 4 12\n"
     "                     as --lunar takes them, or YYYY-MM-DD, taken as that\n"
     "                     day's lunar date. A leap month's date falls in the\n"
     "                     ordinary month of that number in years without that\n"
     "                     leap month; day 30 in a month of 29 days on day 29\n"
     "                     (with --next-day on 初一 of the next month). A year\n"
     "                     whose day cannot be computed is refused, never left out.\n"
     "                     --ics: all-day events to import; --json: one object\n",
     RunAnniversary},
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
     "                     --accuracy as one object per line, the summary last, or\n"
     "                     --anniversary as one object\n"},
    {"--summary", nullptr, "TEXT",
     "  --summary TEXT     the title of --anniversary's events (default: the lunar\n"
     "                     date); escaped for iCalendar, control characters refused\n"},
    {"--next-day", nullptr, nullptr,
     "  --next-day         --anniversary: day 30 in a month of 29 days falls on the\n"
     "                     next day, 初一 of the following month, not on day 29\n"},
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
          "and festivals under the grid. The lunar months are 正月 二月 ... 十月 冬月\n"
          "腊月, 闰 before a leap month; month pages write 士月 for 冬月, as the window.\n";
  return text;
}

}  // namespace velmora
