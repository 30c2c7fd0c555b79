// ΔT = TT − UT: the difference between the dynamical time in which the
// calendar's instants are computed and the universal time on which civil
// clocks run, with the uncertainty of its value.
//
// The calendar itself applies no ΔT (its instants are dynamical time plus a
// zone offset). This model serves the views that show how far that convention
// lies from modern timekeeping.
#pragma once

namespace velmora {

// DecimalYearOf: the year with fraction of a julian day, y = 2000 +
// (jd − 2451545.0) / 365.2425, the argument of DeltaTSeconds.
double DecimalYearOf(double jd);

// DeltaTSeconds: ΔT at a decimal year.
//   Given:    year  decimal year (2000.5 is mid-2000)
//   Returned: ΔT, seconds
//   Notes:    piecewise polynomials fitted to the historical record up to 2005
//             and extrapolated after it; valid from −1999 to 3000. Outside
//             that span the long-term parabola −20 + 32u², u = (y − 1820)/100,
//             which rests on the mean tidal deceleration of the Earth; from
//             2050 to 2150 a linear term joins the extrapolation of 2005..2050
//             to it. The pieces meet within a second (a test checks each seam).
//   Reference: F. Espenak and J. Meeus, Five Millennium Canon of Solar Eclipses:
//             −1999 to +3000, NASA/TP-2006-214141 (2006), section 2.6,
//             "Polynomial expressions for ΔT"; the parabola from L. V. Morrison
//             and F. R. Stephenson, J. Hist. Astron. 35, 327 (2004).
double DeltaTSeconds(double year);

// DeltaTUncertaintySeconds: the standard error of ΔT at a decimal year.
//   Given:    year  decimal year
//   Returned: σ(ΔT), seconds
//   Notes:    three regimes.
//             - The telescopic era, 1600 to 2005 (the end of the observations
//               the polynomials are fitted to): 20 s at 1600, 5 s at 1700,
//               1 s at 1800, 0.1 s at 1900 (Stephenson and Houlden, 1986),
//               interpolated linearly, and 0.1 s from 1900 to 2005.
//             - After 2005, a forecast: 0.8u² with u = (y − 1820)/100, the
//               parabola in which Morrison and Stephenson let the error grow
//               with the square of the distance from the well-observed epoch
//               about 1820 (3.2 s at 2020, 111 s at 3000, 1.5 h at 9999).
//               The forecast of 2005..2050 already misses the observed ΔT of
//               2020 (69.4 s) by 2.2 s, within this σ.
//             - Before 1600, the same parabola, but not below the 20 s that
//               the decade fluctuations leave from 1300 to 1600.
//   Reference: L. V. Morrison and F. R. Stephenson, "Historical values of the
//             Earth's clock error ΔT and the calculation of eclipses",
//             J. Hist. Astron. 35, 327-336 (2004); F. R. Stephenson and
//             M. A. Houlden, Atlas of Historical Eclipse Maps (1986); both as
//             tabulated by Espenak and Meeus (2006), "Uncertainty in ΔT".
double DeltaTUncertaintySeconds(double year);

// UniversalFromDynamical: a civil instant (julian day, dynamical time plus a
// zone offset) moved to universal time plus the same offset: x − ΔT/86400,
// with ΔT taken at x.
double UniversalFromDynamical(double civilInstant);

}  // namespace velmora
