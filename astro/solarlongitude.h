// The Sun's apparent geocentric longitude, counted from the December solstice
// point, as the solar-term search needs it.
#pragma once

#include "astro/ephemeris.h"

namespace velmora {

// TdbMinusTt: TDB − TT in seconds at a julian day (two periodic terms).
// Reference: Explanatory Supplement to the Astronomical Almanac (1992), 2.222;
//   amplitudes 0.001658 s and 0.00002073 s.
double TdbMinusTt(double jd);

// ApplyAberration: the relativistic annual aberration of light.
//   given:    p, geocentric position of the body (AU); v, the Earth's barycentric
//             velocity (AU/day); lightTime, body to Earth (days)
//   returned: the apparent position (AU)
// Notes: |p| is taken from the light time, not from the components.
// Reference: Explanatory Supplement (1992), 3.252, eq. (3.252-3).
Vector3 ApplyAberration(const Vector3& p, const Vector3& v, double lightTime);

// ApplyNutation: a vector of the mean equator and equinox of jd referred to the
// true equator and equinox of jd (1980 IAU nutation).
Vector3 ApplyNutation(double jd, const Vector3& v);

// ApparentSolarLongitude: the Sun's apparent longitude + 90°, in [0, 360).
//   given:    jd, julian day (TT)
//   returned: degrees; 0 at the December solstice, 90 at the March equinox
// Notes: the angle is measured from the true equinox in the true equator of
//   date, taking the signed distance from the equinox as the longitude (no
//   rotation to the ecliptic). No ΔT is applied.
double ApparentSolarLongitude(double jd);

}  // namespace velmora
