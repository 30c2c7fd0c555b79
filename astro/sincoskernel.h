// The sine and cosine kernel of SinCos and SinCosArray, for functions that
// inline it into loops of their own (compiled for a wider instruction set,
// the compiler then runs the loop over several arguments at once).
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#include "astro/sincos.h"

namespace velmora {
namespace fastmath {
namespace kernel {

// x = k pi/2 + r with k the nearest integer to x 2/pi: adding 1.5 * 2^52 rounds
// x 2/pi to an integer held in the low bits of the sum (|x 2/pi| < 2^51).
inline constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
inline constexpr double kRoundingShift = 0x1.8p52;
// pi/2 in three parts, the first two of 33 bits: k * kPio2First and
// k * kPio2Second are exact for |k| < 2^20, and x - k * kPio2First is exact
// because the two are within a factor of two of each other (k != 0).
inline constexpr double kPio2First = 0x1.921fb544p+0;
inline constexpr double kPio2Second = 0x1.0b4611a6p-34;
inline constexpr double kPio2Third = 0x1.3198a2e037073p-69;

// Minimax polynomials on [-pi/4, pi/4], the coefficients of the kernels
// __kernel_sin and __kernel_cos of fdlibm (Sun Microsystems, 1993), errors
// below 2^-58 relative to the result.
inline constexpr double kS1 = -1.66666666666666324348e-01;
inline constexpr double kS2 = 8.33333333332248946124e-03;
inline constexpr double kS3 = -1.98412698298579493134e-04;
inline constexpr double kS4 = 2.75573137070700676789e-06;
inline constexpr double kS5 = -2.50507602534068634195e-08;
inline constexpr double kS6 = 1.58969099521155010221e-10;
inline constexpr double kC1 = 4.16666666666666019037e-02;
inline constexpr double kC2 = -1.38888888888741095749e-03;
inline constexpr double kC3 = 2.48015872894767294178e-05;
inline constexpr double kC4 = -2.75573143513906633035e-07;
inline constexpr double kC5 = 2.08757232129817482790e-09;
inline constexpr double kC6 = -1.13596475577881948265e-11;

inline uint64_t Bits(double x) {
  uint64_t u;
  std::memcpy(&u, &x, sizeof u);
  return u;
}

inline double FromBits(uint64_t u) {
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

}  // namespace kernel
}  // namespace fastmath
}  // namespace velmora
