// Shared pieces of the benchmarks: the sampled years and per-iteration timing.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "calendar/gregorian.h"

namespace velmora::bench {

constexpr int kFirstYear = kFirstCalendarYear;
constexpr int kLastYear = kLastCalendarYear;

// A fixed sample of the supported years (every 17th from the first), split by
// whether BuildLunarYear also has to work out the next year: the look-ahead
// years are those whose last month begins after the winter solstice's day
// (a twelve-month solstice year with thirteen new moons in the Gregorian
// year), found with the public functions BuildLunarYear is made of.
const std::vector<int16_t>& SampledYears();
const std::vector<int16_t>& YearsWithoutLookAhead();
const std::vector<int16_t>& YearsWithLookAhead();

// The time of each iteration, so that the median and the 99th percentile
// over the sampled years can be reported next to Google Benchmark's mean.
// Start/Stop bracket the measured work; Stop also hands the time to the
// benchmark (run it with UseManualTime).
class IterationTimes {
 public:
  explicit IterationTimes(benchmark::State& state) : state_(state) {}
  void Start() { start_ = Clock::now(); }
  void Stop();
  // Adds the counters median_ms, p99_ms and max_ms.
  void Report();

 private:
  using Clock = std::chrono::steady_clock;
  benchmark::State& state_;
  Clock::time_point start_;
  std::vector<double> seconds_;
};

}  // namespace velmora::bench
