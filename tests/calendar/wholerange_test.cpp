// Every year of the supported range, 1645 to 9999: the invariants of the lunar
// year, and a digest of each year's data compared with the record in
// tests/data/lunar-years.digest (made by the straightforward implementation
// before any optimisation; every optimisation must leave it unchanged).
//
// VELMORA_WRITE_DIGESTS=<file> writes the digests of the current code instead.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "astro/sincos.h"
#include "calendar/julian.h"
#include "calendar/lunaryear.h"

namespace velmora {
namespace {

constexpr int kFirstYear = 1645, kLastYear = 9999;

// FNV-1a over the year's integers: day numbers as they are, month numbers doubled.
uint64_t Digest(int year, const LunarYearData& d) {
  uint64_t h = 1469598103934665603ull;
  auto add = [&h](double v) {
    const auto x = static_cast<uint64_t>(static_cast<int64_t>(v));
    for (int byte = 0; byte < 8; ++byte) {
      h ^= (x >> (8 * byte)) & 0xff;
      h *= 1099511628211ull;
    }
  };
  add(year);
  for (double v : d.termDays) add(v);
  add(d.prevNewMoonDay);
  for (double v : d.newMoonDays) add(v);
  for (double v : d.monthNumbers) add(2 * v);
  return h;
}

// The invariants every year must keep; returns a description of the first
// broken one, or the empty text.
std::string CheckInvariants(int year, const LunarYearData& d) {
  std::ostringstream why;
  const double jan1 = DateToJulianDay(static_cast<int16_t>(year), 1, 1, 12.0);
  const double dec31 = DateToJulianDay(static_cast<int16_t>(year), 12, 31, 12.0);
  if (d.termDays.size() != 24) return "termDays has " + std::to_string(d.termDays.size()) + " entries";
  for (size_t i = 0; i < 24; ++i) {
    if (d.termDays[i] != std::trunc(d.termDays[i])) why << "term " << i << " not a day number; ";
    if (i > 0 && d.termDays[i] <= d.termDays[i - 1]) why << "terms " << i - 1 << "," << i << " not ascending; ";
  }
  if (d.termDays[0] < jan1 || d.termDays[23] > dec31) why << "terms outside the year; ";
  const size_t n = d.newMoonDays.size();
  if (n != 12 && n != 13) why << n << " new moons; ";
  if (d.monthNumbers.size() != n) why << "monthNumbers and newMoonDays differ in length; ";
  if (!why.str().empty()) return why.str();
  if (d.newMoonDays[0] < jan1 || d.newMoonDays[n - 1] > dec31) why << "new moons outside the year; ";
  for (size_t i = 1; i < n; ++i) {
    const double gap = d.newMoonDays[i] - d.newMoonDays[i - 1];
    if (gap != 29 && gap != 30) why << "months " << i - 1 << "," << i << " are " << gap << " days apart; ";
  }
  const double firstGap = d.newMoonDays[0] - d.prevNewMoonDay;
  if (d.prevNewMoonDay >= jan1 || (firstGap != 29 && firstGap != 30))
    why << "prevNewMoonDay " << d.prevNewMoonDay << " is " << firstGap << " days before the first month; ";
  int leaps = 0;
  for (size_t i = 0; i < n; ++i) {
    const double v = d.monthNumbers[i];
    const double whole = std::trunc(v);
    if (whole < 1 || whole > 12 || (v != whole && v != whole + 0.5)) why << "month number " << v << "; ";
    if (v != whole) {
      ++leaps;
      // A leap month carries the number of the month before it.
      if (i > 0 && d.monthNumbers[i - 1] != whole) why << "leap " << v << " after " << d.monthNumbers[i - 1] << "; ";
    } else if (i > 0) {
      const double before = std::trunc(d.monthNumbers[i - 1]);
      if (v != (before == 12 ? 1 : before + 1)) why << "month " << v << " after " << d.monthNumbers[i - 1] << "; ";
    }
  }
  if (leaps > 1) why << leaps << " leap months; ";
  return why.str();
}

// Computes every year of the range on all cores: its digest, and what it breaks.
void ComputeRange(std::vector<uint64_t>& digests, std::vector<std::string>& faults) {
  const int count = kLastYear - kFirstYear + 1;
  digests.assign(count, 0);
  faults.assign(count, std::string());
  std::atomic<int> next{0};
  auto work = [&] {
    LunarYearData data;
    for (int i = next++; i < count; i = next++) {
      BuildLunarYear(static_cast<int16_t>(kFirstYear + i), data);
      faults[i] = CheckInvariants(kFirstYear + i, data);
      digests[i] = Digest(kFirstYear + i, data);
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < std::max(2u, std::thread::hardware_concurrency()); ++t) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
}

TEST(WholeRange, EveryYearKeepsItsInvariantsAndItsRecordedDays) {
  const int count = kLastYear - kFirstYear + 1;
  std::vector<uint64_t> digests;
  std::vector<std::string> faults;
  ComputeRange(digests, faults);

  int broken = 0;
  for (int i = 0; i < count; ++i)
    if (!faults[i].empty() && ++broken <= 20) ADD_FAILURE() << kFirstYear + i << ": " << faults[i];
  EXPECT_EQ(broken, 0);

  if (const char* out = std::getenv("VELMORA_WRITE_DIGESTS")) {
    std::ofstream file(out);
    file << "# year, FNV-1a 64 digest of its lunar-year data\n";
    for (int i = 0; i < count; ++i) file << kFirstYear + i << '\t' << std::hex << digests[i] << std::dec << '\n';
    return;
  }
  std::ifstream file(std::string(VELMORA_TEST_DATA) + "/lunar-years.digest");
  ASSERT_TRUE(file) << "no recorded digests";
  std::string line;
  int compared = 0, differing = 0;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    int year;
    uint64_t digest;
    fields >> year >> std::hex >> digest;
    ASSERT_TRUE(year >= kFirstYear && year <= kLastYear) << line;
    ++compared;
    if (digests[year - kFirstYear] != digest && ++differing <= 20) ADD_FAILURE() << year << " differs from the record";
  }
  EXPECT_EQ(compared, count);
  EXPECT_EQ(differing, 0);
}

// Every vector path of the sine and cosine kernel the processor runs (the
// widest is the default) computes the same days as the narrowest.
TEST(WholeRange, EveryVectorPathComputesTheSameDays) {
  const std::vector<fastmath::Path> paths = fastmath::AvailablePaths();
  std::vector<uint64_t> reference, digests;
  std::vector<std::string> faults;
  fastmath::UsePath(fastmath::Path::kBaseline);
  ComputeRange(reference, faults);
  for (fastmath::Path path : paths) {
    if (path == fastmath::Path::kBaseline) continue;
    fastmath::UsePath(path);
    ComputeRange(digests, faults);
    int differing = 0;
    for (size_t i = 0; i < digests.size(); ++i)
      if (digests[i] != reference[i] && ++differing <= 20)
        ADD_FAILURE() << "path " << static_cast<int>(path) << ": " << kFirstYear + static_cast<int>(i);
    EXPECT_EQ(differing, 0);
  }
  fastmath::UsePath(paths.back());
  if (paths.size() == 1) GTEST_SKIP() << "only the baseline path runs here";
}

}  // namespace
}  // namespace velmora
