#!/usr/bin/env bash
# Makes docs/accuracy.png from velmora-cal --accuracy --json 1645:9999:
#   top     the contested solar terms and new moons per century: those that
#           modern time (ΔT applied) puts on another day, and those within the
#           method's error of midnight only (log scale);
#   bottom  ΔT with its uncertainty band (±σ) and σ itself, as each contested
#           event carries them (log scale, hours; years with a contested event).
# Installs gnuplot (Debian's gnuplot-nox) when missing and builds the Release tree.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/common.sh

ensure_packages gnuplot-nox python3 "${NATIVE_PACKAGES[@]}"
configure_and_build "$BUILD/release" -DCMAKE_BUILD_TYPE=Release >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$BUILD/release/velmora-cal" --accuracy --json 1645:9999 > "$work/accuracy.json"

# Per century (1600 holds 1645..1699): counts by what makes the event contested.
# Per year: ΔT and σ of the year's first contested event, in hours.
python3 - "$work" <<'PY'
import collections, json, sys
work = sys.argv[1]
other, near, dt = collections.Counter(), collections.Counter(), {}
for line in open(f"{work}/accuracy.json", encoding="utf-8"):
    e = json.loads(line)
    if "summary" in e:
        continue
    year = int(e["date"][:4])
    (other if e["dateDiffers"] else near)[year // 100 * 100] += 1
    dt.setdefault(year, (e["deltaTSeconds"] / 3600, e["deltaTSigmaSeconds"] / 3600))
with open(f"{work}/centuries.dat", "w") as f:
    for c in range(1600, 10000, 100):
        f.write(f"{c + 50} {other[c]} {near[c]}\n")
with open(f"{work}/deltat.dat", "w") as f:
    for year, (d, s) in sorted(dt.items()):
        if d > 0:
            f.write(f"{year} {d} {max(d - s, 1e-4)} {d + s} {s}\n")
PY

gnuplot <<GP
set terminal pngcairo size 900,640 font "DejaVu Sans,10"
set output "docs/accuracy.png"
set multiplot layout 2,1
set xrange [1600:10000]
set grid ytics
set logscale y
set key top left opaque box
set title "Contested solar terms and new moons per century, 1645-9999"
set ylabel "events per century"
set style fill solid 0.8 noborder
set boxwidth 80
plot "$work/centuries.dat" using 1:(\$2 > 0 ? \$2 : NaN) with boxes lc rgb "#c0392b" title "on another day in modern time (UT = TT - ΔT)", \
     "" using 1:(\$3 > 0 ? \$3 : NaN) with points pt 7 ps 0.8 lc rgb "#2c3e50" title "within the method's error of midnight only (45 s, 55 s)"
set key bottom right opaque box
set title "ΔT (Espenak and Meeus 2006) with its uncertainty ±σ (Morrison and Stephenson 2004)"
set ylabel "hours"
set xlabel "year"
set format y "%g"
plot "$work/deltat.dat" using 1:3:4 with filledcurves lc rgb "#aed6f1" title "ΔT ± σ", \
     "" using 1:2 with lines lw 1.5 lc rgb "#1f618d" title "ΔT", \
     "" using 1:5 with lines lw 1.5 lc rgb "#d35400" title "σ", \
     (1.0/60) with lines dt 2 lc rgb "#7f8c8d" title "1 min", 24 with lines dt 3 lc rgb "#7f8c8d" title "1 day"
unset multiplot
GP
echo "docs/accuracy.png written"
