// Sine and cosine for the astronomy's inner loops: one argument reduction
// gives both, and the array form is written so that the compiler can run it
// over several arguments at once (SSE2 on every x86-64 build).
//
// The results are within two units in the last place of the C library's, an
// absolute error below 2.3e-16 (the reduction by pi/2 stays that close even
// for the largest phases of the solar series, about 6e5 radians). The kernel
// does not call the C library, so every build computes the same bits.
#pragma once

#include <vector>

#include "astro/constants.h"

// Wider vector paths (AVX2, AVX-512) are chosen at run time on x86-64 Linux.
// Not on Windows: mingw-w64 does not align the stack for spills of 256-bit
// and wider registers.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(_WIN32)
#define VELMORA_HAS_WIDE_PATHS 1
#else
#define VELMORA_HAS_WIDE_PATHS 0
#endif

namespace velmora {
namespace fastmath {

// Arguments of magnitude below this are reduced by the three-part pi/2 of
// SinCosKernel; larger ones go to the C library.
constexpr double kSinCosLimit = 1.0e6;

// SinCos: s = sin x, c = cos x.
void SinCos(double x, double& s, double& c);

// SinCosArray: s[i] = sin x[i], c[i] = cos x[i] for i in [0, n), the same
// bits as SinCos gives, on every path. The three arrays must not overlap.
void SinCosArray(const double* x, double* s, double* c, int n);

// The vector paths of SinCosArray and of the apparent solar longitude. The
// widest one the processor runs is used; tests switch between them to show
// that each computes the same days.
enum class Path { kBaseline, kAvx2, kAvx512 };
Path CurrentPath();
std::vector<Path> AvailablePaths();
void UsePath(Path path);

// The turn by which the astronomy reduces its angles.
using velmora::kTwoPi;

// ReduceToTwoPi: r = std::fmod(x, kTwoPi), then r + kTwoPi if r < 0; the same
// value to the last bit or one unit of it, at a fraction of the cost (the
// turns are taken off with a two-part kTwoPi whose first part times the count
// is exact). Arguments of magnitude 4e5 and above go to std::fmod.
double ReduceToTwoPi(double x);

}  // namespace fastmath
}  // namespace velmora
