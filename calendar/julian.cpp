#include "calendar/julian.h"

#include <cmath>

namespace velmora {

double DateToJulianDay(int16_t year, int16_t month, int16_t day, double hour) {
  // C++ integer division truncates toward zero, as the formula requires:
  // a = -1 for January and February, 0 otherwise.
  const int y = year, m = month, d = day;
  const int a = (m - 14) / 12;
  const int n = d - 32075 + 1461 * (y + 4800 + a) / 4 + 367 * (m - 2 - 12 * a) / 12 -
                3 * ((y + 4900 + a) / 100) / 4;
  // The sum is formed in extended precision, with 1/24 held to 64 bits, and
  // stored once as a double.
  const long double result = static_cast<long double>(n) - 0.5L + hour * (1.0L / 24.0L);
  return static_cast<double>(result);
}

double DayNumberOf(double instant) { return std::trunc(instant + 0.5); }

double ZoneOffsetForYear(int year) { return year >= 1928 ? kUtcPlus8Offset : kMeanTimeOffset; }

double ZoneOffsetForInstant(double start) {
  return start >= kUtcPlus8FromInstant ? kUtcPlus8Offset : kMeanTimeOffset;
}

}  // namespace velmora
