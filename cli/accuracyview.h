// velmora-cal's view of the calendar's accuracy: the solar terms and new moons
// whose civil day modern timekeeping (ΔT applied) changes, or that lie within
// the method's error of midnight.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "calendar/accuracy.h"

namespace velmora {

// WriteAccuracy: one line per contested event of the years first..last, in
// date order, then one summary line; as text under a header line, or (json)
// as one JSON object per line, the summary last. Years are computed on up to
// `threads` threads.
void WriteAccuracy(int first, int last, bool json, unsigned threads, std::ostream& out);

// ContestedEventsOn: the contested solar terms and new moons that the calendar
// shows on a civil day of `year` (none, one, or a term and a new moon).
std::vector<EventAccuracy> ContestedEventsOn(const YearAccuracy& year, double day);

// NearMidnightNote: the note on a contested event in --day and the iCalendar
// export, e.g. "冬至 距午夜 +00:00:11, 按世界时在 2021-12-21" or
// "九月合朔 距午夜 +00:01:44, 按世界时在 2057-09-28"; "按世界时同日" when the
// modern date is the same.
std::string NearMidnightNote(const EventAccuracy& event);

// NearMidnightNoteNamed: the same note for an event named by the caller (a
// pentad, a phase of the Moon): "望 距午夜 -00:00:40, 按世界时同日".
std::string NearMidnightNoteNamed(const std::string& name, const EventAccuracy& event);

// The label of that note, "近午夜".
extern const char* const kNearMidnightLabel;

}  // namespace velmora
