#include "calendar/gregorian.h"

#include <cstdint>

#include "calendar/julian.h"

namespace velmora {

double DayNumberOfDate(int year, int month, int day) {
  return DateToJulianDay(static_cast<int16_t>(year), static_cast<int16_t>(month), static_cast<int16_t>(day),
                         12.0);
}

}  // namespace velmora
