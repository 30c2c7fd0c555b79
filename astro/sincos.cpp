#include "astro/sincos.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <atomic>

namespace velmora {
namespace fastmath {
namespace {

// x = k pi/2 + r with k the nearest integer to x 2/pi: adding 1.5 * 2^52 rounds
// x 2/pi to an integer held in the low bits of the sum (|x 2/pi| < 2^51).
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
constexpr double kRoundingShift = 0x1.8p52;
// pi/2 in three parts, the first two of 33 bits: k * kPio2First and
// k * kPio2Second are exact for |k| < 2^20, and x - k * kPio2First is exact
// because the two are within a factor of two of each other (k != 0).
constexpr double kPio2First = 0x1.921fb544p+0;
constexpr double kPio2Second = 0x1.0b4611a6p-34;
constexpr double kPio2Third = 0x1.3198a2e037073p-69;

// Minimax polynomials on [-pi/4, pi/4], the coefficients of the kernels
// __kernel_sin and __kernel_cos of fdlibm (Sun Microsystems, 1993), errors
// below 2^-58 relative to the result.
constexpr double kS1 = -1.66666666666666324348e-01;
constexpr double kS2 = 8.33333333332248946124e-03;
constexpr double kS3 = -1.98412698298579493134e-04;
constexpr double kS4 = 2.75573137070700676789e-06;
constexpr double kS5 = -2.50507602534068634195e-08;
constexpr double kS6 = 1.58969099521155010221e-10;
constexpr double kC1 = 4.16666666666666019037e-02;
constexpr double kC2 = -1.38888888888741095749e-03;
constexpr double kC3 = 2.48015872894767294178e-05;
constexpr double kC4 = -2.75573143513906633035e-07;
constexpr double kC5 = 2.08757232129817482790e-09;
constexpr double kC6 = -1.13596475577881948265e-11;

// kTwoPi = kTwoPiFirst + kTwoPiSecond exactly; kTwoPiFirst has 37 bits, so n
// times it is exact for n < 2^16.
constexpr double kTwoPiFirst = 0x1.921fb5444p+2;
constexpr double kTwoPiSecond = 0x1.68cp-37;
static_assert(kTwoPiFirst + kTwoPiSecond == kTwoPi, "the two parts make kTwoPi");

uint64_t Bits(double x) {
  uint64_t u;
  std::memcpy(&u, &x, sizeof u);
  return u;
}

double FromBits(uint64_t u) {
  double x;
  std::memcpy(&x, &u, sizeof x);
  return x;
}

// The kernel, free of branches and calls so that loops over it vectorise.
// The quadrant k mod 4 exchanges sine and cosine (k odd) and sets their signs:
//   k mod 4 = 0: ( sin r,  cos r)   1: ( cos r, -sin r)
//             2: (-sin r, -cos r)   3: (-cos r,  sin r)
__attribute__((always_inline)) inline void SinCosKernel(double x, double& s, double& c) {
  const double shifted = x * kTwoOverPi + kRoundingShift;
  const double k = shifted - kRoundingShift;
  const double r = ((x - k * kPio2First) - k * kPio2Second) - k * kPio2Third;

  const double z = r * r;
  const double w = z * z;
  const double sr = kS2 + z * (kS3 + z * kS4) + z * w * (kS5 + z * kS6);
  const double sinR = r + (z * r) * (kS1 + z * sr);
  const double cr = z * (kC1 + z * (kC2 + z * kC3)) + w * w * (kC4 + z * (kC5 + z * kC6));
  const double hz = 0.5 * z;
  const double oneMinusHz = 1.0 - hz;
  const double cosR = oneMinusHz + (((1.0 - oneMinusHz) - hz) + z * cr);

  const uint64_t quadrant = Bits(shifted);
  const uint64_t exchange = 0 - (quadrant & 1);
  const uint64_t sinBits = (Bits(cosR) & exchange) | (Bits(sinR) & ~exchange);
  const uint64_t cosBits = (Bits(sinR) & exchange) | (Bits(cosR) & ~exchange);
  s = FromBits(sinBits ^ ((quadrant & 2) << 62));
  c = FromBits(cosBits ^ (((quadrant + 1) & 2) << 62));
}

}  // namespace

void SinCos(double x, double& s, double& c) {
  if (std::fabs(x) < kSinCosLimit) {
    SinCosKernel(x, s, c);
  } else {
    s = std::sin(x);
    c = std::cos(x);
  }
}

namespace {

// The loop of SinCosArray. The compiler vectorises it for the instruction set
// of the function it is inlined into; without contraction into fused
// multiply-adds (-ffp-contract=off) every lane computes the same bits as the
// scalar kernel, whatever the vector width.
__attribute__((always_inline)) inline void SinCosLoop(const double* __restrict x, double* __restrict s,
                                                      double* __restrict c, int n) {
  for (int i = 0; i < n; ++i) SinCosKernel(x[i], s[i], c[i]);
  for (int i = 0; i < n; ++i) {
    if (!(std::fabs(x[i]) < kSinCosLimit)) {
      s[i] = std::sin(x[i]);
      c[i] = std::cos(x[i]);
    }
  }
}

void SinCosArrayBaseline(const double* __restrict x, double* __restrict s, double* __restrict c, int n) {
  SinCosLoop(x, s, c, n);
}

#if VELMORA_HAS_WIDE_PATHS
__attribute__((target("avx2"))) void SinCosArrayAvx2(const double* __restrict x, double* __restrict s,
                                                     double* __restrict c, int n) {
  SinCosLoop(x, s, c, n);
}

__attribute__((target("avx512f"))) void SinCosArrayAvx512(const double* __restrict x, double* __restrict s,
                                                          double* __restrict c, int n) {
  SinCosLoop(x, s, c, n);
}
#endif

using SinCosArrayFunction = void (*)(const double*, double*, double*, int);

SinCosArrayFunction PathFunction(Path path) {
  switch (path) {
#if VELMORA_HAS_WIDE_PATHS
    case Path::kAvx512:
      return SinCosArrayAvx512;
    case Path::kAvx2:
      return SinCosArrayAvx2;
#endif
    default:
      return SinCosArrayBaseline;
  }
}

// The widest path the processor runs, chosen once.
Path WidestPath() {
#if VELMORA_HAS_WIDE_PATHS
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx512f")) return Path::kAvx512;
  if (__builtin_cpu_supports("avx2")) return Path::kAvx2;
#endif
  return Path::kBaseline;
}

// The first call chooses the path; constant initialisation makes the pointer
// valid before any static initialiser of another unit can call SinCosArray.
void SinCosArrayFirstCall(const double* x, double* s, double* c, int n);
std::atomic<SinCosArrayFunction> sinCosArray{SinCosArrayFirstCall};

void SinCosArrayFirstCall(const double* x, double* s, double* c, int n) {
  const SinCosArrayFunction chosen = PathFunction(WidestPath());
  sinCosArray.store(chosen);
  chosen(x, s, c, n);
}

}  // namespace

std::vector<Path> AvailablePaths() {
  std::vector<Path> paths = {Path::kBaseline};
  const Path widest = WidestPath();
  if (widest == Path::kAvx2 || widest == Path::kAvx512) paths.push_back(Path::kAvx2);
  if (widest == Path::kAvx512) paths.push_back(Path::kAvx512);
  return paths;
}

void UsePath(Path path) { sinCosArray.store(PathFunction(path)); }

void SinCosArray(const double* x, double* s, double* c, int n) { sinCosArray.load(std::memory_order_relaxed)(x, s, c, n); }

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
