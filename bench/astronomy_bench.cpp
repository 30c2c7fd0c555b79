// The astronomy under the lunar year: one evaluation of the Sun's apparent
// longitude, and the 25 solar-term searches of one year.
#include <benchmark/benchmark.h>

#include "astro/solarlongitude.h"
#include "astro/solarterms.h"
#include "timing.h"

namespace velmora::bench {
namespace {

void BM_ApparentSolarLongitude(benchmark::State& state) {
  // Instants spread over 1645..9999, never twice the same.
  double jd = 2321900.3;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ApparentSolarLongitude(jd));
    jd += 7.123456;
    if (jd > 5373000.0) jd -= 3051000.0;
  }
}
BENCHMARK(BM_ApparentSolarLongitude);

void BM_SolarTermsOfYear(benchmark::State& state) {
  const std::vector<int16_t>& years = SampledYears();
  double previousSolstice;
  std::vector<double> terms;
  size_t i = 0;
  for (auto _ : state) {
    SolarTermsOfYear(years[i++ % years.size()], previousSolstice, terms);
    benchmark::DoNotOptimize(terms.data());
  }
}
BENCHMARK(BM_SolarTermsOfYear)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora::bench
