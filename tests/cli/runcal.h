// Runs velmora-cal in the test's process and keeps what it wrote.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/velmoracal.h"

namespace velmora {

struct Result {
  int code;
  std::string out, err;
};

inline Result RunCal(const std::vector<std::string>& args, CliEnvironment env = {}) {
  std::ostringstream out, err;
  const int code = RunVelmoraCal(args, out, err, env);
  return {code, out.str(), err.str()};
}

// How often piece stands in text.
inline size_t Count(const std::string& text, const std::string& piece) {
  size_t n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

}  // namespace velmora
