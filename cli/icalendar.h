// The iCalendar export of velmora-cal (RFC 5545): the solar terms, the first
// days of the lunar months and the festivals of a span of Gregorian years, as
// all-day events that calendar programs can import.
#pragma once

#include <ostream>
#include <string>

#include "calendar/lunarcalendar.h"

namespace velmora {

// IcsFoldLine: one content line as written: folded so that no physical line
// exceeds 75 octets (a continuation line starts with one blank, which counts),
// never inside a UTF-8 sequence, each physical line ended by CRLF.
std::string IcsFoldLine(const std::string& line);

// IcsEscapeText: a TEXT value with backslash, semicolon, comma and newline
// escaped (\\ \; \, \n).
std::string IcsEscapeText(const std::string& text);

// One all-day event.
struct IcsEvent {
  double day;  // civil day number
  std::string uid, summary, description;
  std::string categories;  // comma-separated, written as they are
};

// IcsEventText: the event as BEGIN:VEVENT ... END:VEVENT, folded, with the
// export's fixed DTSTAMP; summary and description escaped as TEXT.
std::string IcsEventText(const IcsEvent& event);

// IcsCalendarBegin: BEGIN:VCALENDAR, VERSION, PRODID and CALSCALE;
// IcsCalendarEnd: END:VCALENDAR. Folded, as every line here.
std::string IcsCalendarBegin();
std::string IcsCalendarEnd();

// WriteIcs: one VCALENDAR with the events of every Gregorian year of the span
// (span.first .. span.last), in date order:
//   - each of the 24 solar terms, with its instant in the description; 清明
//     and 冬至 are festivals as well, and their one event carries both
//     categories (节气, 节日);
//   - the first day of each lunar month that begins in those years (正月初一,
//     闰六月初一, ...);
//   - each festival of FestivalsOf.
// Every event has a UID made of what it is (term and Gregorian year, lunar
// month, festival and lunar year), so that the same event has the same UID in
// every export, and nothing in it depends on the time of the export: the same
// span gives the same bytes. A solar term or first day of a month whose term
// or new moon is contested (AccuracyOfYear) has the note of --day as a last
// line of its description. The years' accuracy is computed on up to
// `threads` threads.
void WriteIcs(const CalendarSpan& span, std::ostream& out, unsigned threads = 1);

}  // namespace velmora
