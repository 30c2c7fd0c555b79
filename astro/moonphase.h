// Instants of new moon: by lunation number, and over a span of civil time.
#pragma once

#include <cstdint>
#include <vector>

namespace velmora {

// PhaseInstant: the instant of new moon of lunation k.
//   Given:    k  lunation number (k = 0 is the new moon of 6 January 2000)
//   Returned: julian day, dynamical time (the algorithm's JDE); no Delta T, no
//             zone
//   Notes:    accuracy: the 150 new moons of tests/data/events-tt.tsv (a
//             high-precision ephemeris, years 1650..2200) lie within 52 s.
//   Reference: J. Meeus, Astronomical Algorithms (1st ed., 1991), chapter 47
//             (chapter 49 of the 2nd ed.): mean phase (49.1), angles
//             (49.4)-(49.7), the new-moon periodic terms and the fourteen
//             planetary arguments A1..A14.
double PhaseInstant(int32_t k);

// NewMoonsBetween: the new moons in [start, end), in civil time.
//   Given:    start, end (civil julian days)
//   Returned: list, replaced by the ascending civil instants of the new moons at
//             or after start and before end; the first new moon at or after
//             start is always listed, also when it lies at or after end.
//   Notes: one zone offset serves the whole span, ZoneOffsetForInstant(start),
//   also for new moons on the other side of the switch to UTC+8.
void NewMoonsBetween(double start, double end, std::vector<double>& list);

}  // namespace velmora
