// velmora-cal: the terminal front end of the calendar.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace velmora {

// What the command takes from its surroundings, so that tests can set it.
struct CliEnvironment {
  int currentYear = 2000;   // the local clock's date: the default page, --day, today's mark
  int currentMonth = 1;
  int currentDay = 1;
  bool terminal = false;    // standard output is a terminal: today is marked on pages
  bool colour = false;      // standard output is a terminal and NO_COLOR is not set
  unsigned threads = 1;     // worker threads for a range of years
};

// RunVelmoraCal: runs the command with its arguments (without the program
// name, as UTF-8); writes results to out and one-line messages to err.
//   returned: 0 on success, 2 on bad usage
int RunVelmoraCal(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  const CliEnvironment& env);

}  // namespace velmora
