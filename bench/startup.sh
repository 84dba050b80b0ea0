#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Start-up benchmark (not a test), on a real X server (Xvfb), with or without
# a window manager. Interleaved runs of the program's own start-up (RunProgram
# with its real 5000 ms pause) and of a minimal Qt window showing the same
# 845x850 picture; medians of:
#   splash first paint (from launch)         against the minimal window's paint
#   main window painted after the pause      against the minimal window's paint
#   peak memory                              against the minimal window's
# and the pause actually held, lowest and highest, which must be 5000 ms or more.
# A third probe, the minimal window with one caption of the splash's length and
# font as well, shows what text alone costs (the font system's start).
#   bench/startup.sh [--wm openbox|none] [--runs N] [--build DIR] [--settle SECONDS]
# (--settle: the quiet time before each launch, 0.5 s by default)
set -euo pipefail
cd "$(dirname "$0")/.."
wm=openbox runs=21 build=build/release settle=0.5
while [ $# -gt 0 ]; do
  case $1 in
    --wm) wm=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --settle) settle=$2; shift 2 ;;
    *) echo "usage: bench/startup.sh [--wm openbox|none] [--runs N] [--build DIR] [--settle SECONDS]" >&2; exit 2 ;;
  esac
done
source tests/lib/xsession.sh
xsession_start
[ "$wm" = none ] && xsession_stop_wm

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
samples=$(mktemp)
trap 'rm -f "$samples"; xsession_stop' EXIT
# Each launch starts on a quiet display: without a window manager the X server
# is still busy for some 20-30 ms after the previous client's window goes, and
# that delay would fall on whichever program came next.
run() {  # run NAME PROBE [ARG...]: one launch, its figures appended as "NAME_KEY VALUE"
  local name=$1 probe=$2; shift 2
  sleep "$settle"
  "$build/bench/$probe" "$(date +%s%N)" "$@" 2>/dev/null | awk -v n="$name" '{ print n "_" $1, $2 }' >>"$samples"
}
pick() { awk -v k="$1" '$1 == k { print $2 }' "$samples" | median; }
picture=resources/splash.jpg
caption="Съешь же ещё этих мягких французских булок"  # any text of the slogan's length

"$build/bench/probe_minimal" "$(date +%s%N)" "$picture" >/dev/null 2>&1  # warm the caches
"$build/bench/probe_program" "$(date +%s%N)" 0 >/dev/null 2>&1
# Interleaved, so that a slow moment of the machine touches both alike.
for _ in $(seq "$runs"); do
  run minimal probe_minimal "$picture"
  run program probe_program
  run caption probe_minimal "$picture" "$caption"
done
min_paint=$(pick minimal_window_painted_ms)
min_rss=$(pick minimal_peak_rss_kb)
min_cpu=$(pick minimal_cpu_ms)
cap_paint=$(pick caption_window_painted_ms)
cap_cpu=$(pick caption_cpu_ms)
splash=$(pick program_splash_painted_ms)
splash_cpu=$(pick program_splash_cpu_ms)
main=$(pick program_window_painted_ms)
rss=$(pick program_peak_rss_kb)
read -r held_low held_high < <(awk '$1 == "program_splash_held_ms" { print $2 }' "$samples" | sort -n | awk 'NR == 1 { l = $1 } { h = $1 } END { print l, h }')
count=$(grep -c '^program_splash_held_ms' "$samples")
ratio() { echo "$1 / $2" | bc -l; }

echo "window manager: $wm; medians of $runs interleaved runs ($count program runs complete)"
printf '%-46s %9.1f ms  (CPU %.1f ms)\n' "minimal window with the picture painted" "$min_paint" "$min_cpu"
printf '%-46s %9.1f ms  %.2fx  (CPU %.1f ms, %.2fx)\n' "the same with a caption too" "$cap_paint" \
  "$(ratio "$cap_paint" "$min_paint")" "$cap_cpu" "$(ratio "$cap_cpu" "$min_cpu")"
printf '%-46s %9.1f ms  %.2fx  (goal <= 1.10x; %.2fx the captioned one)\n' "splash first paint" "$splash" \
  "$(ratio "$splash" "$min_paint")" "$(ratio "$splash" "$cap_paint")"
printf '%-46s %9.1f ms  %.2fx\n' "CPU time to it" "$splash_cpu" "$(ratio "$splash_cpu" "$min_cpu")"
printf '%-46s %9.1f ms  %.2fx  (goal <= 1.00x)\n' "main window painted, after the pause" "$main" "$(ratio "$main" "$min_paint")"
printf '%-46s %9d kB  %.2fx  (goal <= 1.15x)\n' "peak memory (minimal: $min_rss kB)" "$rss" "$(ratio "$rss" "$min_rss")"
printf '%-46s %9.1f .. %.1f ms  (goal >= 5000 in every run)\n' "pause held" "$held_low" "$held_high"
