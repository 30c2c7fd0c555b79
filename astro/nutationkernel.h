// The nutation for callers that evaluate the sines and cosines of the five
// base arguments themselves (the apparent solar longitude takes them together
// with its other angles).
#pragma once

#include "astro/nutation.h"
#include "astro/sincos.h"

namespace velmora {
namespace nutation_tables {

// NutationFromBaseArguments: dpsi and deps (arcseconds) at T from entries
// 0..4 of the argument table (sine and cosine of l, l', 2F, D, Om): the other
// entries by angle addition, then the four sums, compiled for the vector path
// given (the same bits on every path).
void NutationFromBaseArguments(fastmath::Path path, double T, double (&s)[kEntryCount],
                               double (&c)[kEntryCount], double& dpsi, double& deps);

}  // namespace nutation_tables

// MeanObliquityArcseconds: the mean obliquity of the ecliptic (IAU 1976) in
// arcseconds at T Julian centuries from J2000.0, as NutationAndObliquity
// evaluates it (Meeus (22.2)).
inline double MeanObliquityArcseconds(double T) {
  return 84381.448 - 46.815 * T - 0.00059 * T * T + 0.001813 * T * T * T;
}
}  // namespace velmora
