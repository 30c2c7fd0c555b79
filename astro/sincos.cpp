#include "astro/sincos.h"

#include <atomic>
#include <cmath>

#include "astro/sincoskernel.h"

namespace velmora {
namespace fastmath {
namespace {

// kTwoPi = kTwoPiFirst + kTwoPiSecond exactly; kTwoPiFirst has 37 bits, so n
// times it is exact for n < 2^16.
constexpr double kTwoPiFirst = 0x1.921fb5444p+2;
constexpr double kTwoPiSecond = 0x1.68cp-37;
static_assert(kTwoPiFirst + kTwoPiSecond == kTwoPi, "the two parts make kTwoPi");

void SinCosArrayBaseline(const double* __restrict x, double* __restrict s, double* __restrict c, int n) {
  kernel::SinCosLoop(x, s, c, n);
}

#if VELMORA_HAS_WIDE_PATHS
__attribute__((target("avx2"))) void SinCosArrayAvx2(const double* __restrict x, double* __restrict s,
                                                     double* __restrict c, int n) {
  kernel::SinCosLoop(x, s, c, n);
}

__attribute__((target("avx512f"))) void SinCosArrayAvx512(const double* __restrict x, double* __restrict s,
                                                          double* __restrict c, int n) {
  kernel::SinCosLoop(x, s, c, n);
}
#endif

// The widest path the processor runs.
Path WidestPath() {
#if VELMORA_HAS_WIDE_PATHS
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx512f")) return Path::kAvx512;
  if (__builtin_cpu_supports("avx2")) return Path::kAvx2;
#endif
  return Path::kBaseline;
}

// The path in use; -1 until the first call chooses the widest. Constant
// initialisation keeps it valid for static initialisers of other units.
std::atomic<int> currentPath{-1};

}  // namespace

Path CurrentPath() {
  int path = currentPath.load(std::memory_order_relaxed);
  if (path < 0) {
    path = static_cast<int>(WidestPath());
    currentPath.store(path, std::memory_order_relaxed);
  }
  return static_cast<Path>(path);
}

std::vector<Path> AvailablePaths() {
  std::vector<Path> paths = {Path::kBaseline};
  const Path widest = WidestPath();
  if (widest == Path::kAvx2 || widest == Path::kAvx512) paths.push_back(Path::kAvx2);
  if (widest == Path::kAvx512) paths.push_back(Path::kAvx512);
  return paths;
}

void UsePath(Path path) { currentPath.store(static_cast<int>(path), std::memory_order_relaxed); }

void SinCos(double x, double& s, double& c) {
  if (std::fabs(x) < kSinCosLimit) {
    kernel::SinCosKernel(x, s, c);
  } else {
    s = std::sin(x);
    c = std::cos(x);
  }
}

void SinCosArray(const double* x, double* s, double* c, int n) {
  switch (CurrentPath()) {
#if VELMORA_HAS_WIDE_PATHS
    case Path::kAvx512:
      return SinCosArrayAvx512(x, s, c, n);
    case Path::kAvx2:
      return SinCosArrayAvx2(x, s, c, n);
#endif
    default:
      return SinCosArrayBaseline(x, s, c, n);
  }
}

double ReduceToTwoPi(double x) {
  double r;
  if (std::fabs(x) < 4.0e5) {
    const double n = std::trunc(x / kTwoPi);
    r = (x - n * kTwoPiFirst) - n * kTwoPiSecond;
  } else {
    r = std::fmod(x, kTwoPi);
  }
  if (r < 0.0) r += kTwoPi;
  return r;
}

}  // namespace fastmath
}  // namespace velmora
