#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Start-up benchmark (not a test): wall time from launch to the splash painted
# and to the main window painted (the fixed 5000 ms pause left out), and peak
# memory, beside a minimal Qt Widgets window timed the same way, on a real X
# server (Xvfb + openbox). Medians of N runs (default 15).
#   bench/startup.sh [BUILD_DIR] [N]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
runs=${2:-15}
source tests/lib/xsession.sh
xsession_start

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
samples=$(mktemp)
trap 'rm -f "$samples"; xsession_stop' EXIT
run() {  # run NAME PROBE [ARG]: one launch, its figures appended as "NAME_KEY VALUE"
  local name=$1 probe=$2; shift 2
  "$build/bench/$probe" "$(date +%s%N)" "$@" 2>/dev/null | awk -v n="$name" '{ print n "_" $1, $2 }' >>"$samples"
}
pick() { awk -v k="$1" '$1 == k { print $2 }' "$samples" | median; }

for probe in probe_minimal probe_program; do "$build/bench/$probe" "$(date +%s%N)" >/dev/null 2>&1; done  # warm the caches
# Interleaved, so that a slow moment of the machine touches all three alike.
for _ in $(seq "$runs"); do
  run minimal probe_minimal
  run program probe_program
  run alone probe_program --no-splash
done
min_paint=$(pick minimal_main_window_painted_ms)
min_rss=$(pick minimal_peak_rss_kb)
splash=$(pick program_splash_painted_ms)
main=$(pick program_main_window_painted_ms)
main_alone=$(pick alone_main_window_painted_ms)
rss=$(pick program_peak_rss_kb)

printf '%-44s %10s\n' "median of $runs runs" "value"
printf '%-44s %8.1f ms\n' "minimal window painted" "$min_paint"
printf '%-44s %8.1f ms  (%.2fx minimal)\n' "splash painted (before its pause)" "$splash" "$(echo "$splash / $min_paint" | bc -l)"
printf '%-44s %8.1f ms  (%.2fx minimal)\n' "main window painted (pause left out)" "$main" "$(echo "$main / $min_paint" | bc -l)"
printf '%-44s %8.1f ms  (%.2fx minimal)\n' "main window alone, no splash phase" "$main_alone" "$(echo "$main_alone / $min_paint" | bc -l)"
printf '%-44s %8d kB\n' "minimal window peak memory" "$min_rss"
printf '%-44s %8d kB  (%.2fx minimal)\n' "program peak memory" "$rss" "$(echo "$rss / $min_rss" | bc -l)"
