// Reads tests/data/events-tt.tsv: instants of the solar terms and new moons of
// twelve years from a high-precision ephemeris, as julian days in TT.
// Line format: year <TAB> event (term_K or new_moon) <TAB> jd_tt; '#' starts a comment.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace velmora::testing {

struct ReferenceEvent {
  int year;
  std::string event;
  double jdTT;
};

inline std::vector<ReferenceEvent> LoadReferenceEvents() {
  std::vector<ReferenceEvent> events;
  std::ifstream in(std::string(VELMORA_TEST_DATA) + "/events-tt.tsv");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    ReferenceEvent e;
    if (fields >> e.year >> e.event >> e.jdTT) events.push_back(e);
  }
  return events;
}

}  // namespace velmora::testing
