// The two halves of NutationSeries, for callers that evaluate the sines and
// cosines of the five base arguments themselves (the apparent solar
// longitude takes them together with its other angles).
#pragma once

#include "astro/nutation.h"
#include "astro/sincos.h"

namespace velmora {
namespace nutation_tables {

// CompleteArgumentTable: entries 5..105 of the argument table from entries
// 0..4 (sine and cosine of l, l', 2F, D, Om), by angle addition.
void CompleteArgumentTable(double (&s)[kEntryCount], double (&c)[kEntryCount]);

// SumNutationSeries: dpsi and deps (arcseconds) at T from a complete argument
// table, summed as NutationSeries sums them.
void SumNutationSeries(double T, const double (&s)[kEntryCount],
                       const double (&c)[kEntryCount], double& dpsi, double& deps);

// NutationFromBaseArguments: CompleteArgumentTable, then SumNutationSeries,
// compiled for the vector path given (the same bits on every path).
void NutationFromBaseArguments(fastmath::Path path, double T, double (&s)[kEntryCount],
                               double (&c)[kEntryCount], double& dpsi, double& deps);

}  // namespace nutation_tables
}  // namespace velmora
