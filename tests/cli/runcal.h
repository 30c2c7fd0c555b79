// Runs velmora-cal in the test's process and keeps what it wrote.
#pragma once

#include <gtest/gtest.h>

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

// A usage error: exit 2, nothing on standard output, one line on standard
// error that begins "velmora-cal: " and holds `mentions`.
inline void ExpectUsageError(const std::vector<std::string>& args, const std::string& mentions) {
  std::string line;
  for (const std::string& arg : args) line += arg + " ";
  SCOPED_TRACE(line);
  const Result r = RunCal(args);
  EXPECT_EQ(r.code, 2);
  EXPECT_TRUE(r.out.empty()) << r.out;
  EXPECT_EQ(Count(r.err, "\n"), 1u) << r.err;
  EXPECT_NE(r.err.find(mentions), std::string::npos) << r.err;
  EXPECT_EQ(r.err.rfind("velmora-cal: ", 0), 0u) << r.err;
}

}  // namespace velmora
