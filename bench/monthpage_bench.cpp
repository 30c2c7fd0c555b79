// What the window does on a change of year: LoadYear, then the month page.
#include <benchmark/benchmark.h>

#include "timing.h"
#include "ui/monthpage.h"

namespace velmora::bench {
namespace {

void BM_LoadYearAndComposeMonthPage(benchmark::State& state) {
  const std::vector<int16_t>& years = SampledYears();
  LunarYearData data;
  IterationTimes times(state);
  size_t i = 0;
  for (auto _ : state) {
    const int16_t year = years[i % years.size()];
    const auto month = static_cast<int16_t>(1 + i % 12);
    ++i;
    times.Start();
    LoadYear(year, data);
    MonthPage page = ComposeMonthPage(year, month, data);
    times.Stop();
    benchmark::DoNotOptimize(page.cells.data());
  }
  times.Report();
}
BENCHMARK(BM_LoadYearAndComposeMonthPage)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2 * static_cast<int64_t>(SampledYears().size()));

}  // namespace
}  // namespace velmora::bench
