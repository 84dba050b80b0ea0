#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real pension-estimate-cli on a batch of N rows (default 10^6), read from
# a file and written to /dev/null: wall time, rows per second, peak memory.
#   bench/cli_batch.sh [BUILD_DIR] [N]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
rows=${2:-1000000}
input=$(mktemp)
trap 'rm -f "$input"' EXIT
awk -v n="$rows" 'BEGIN {
  srand(1215); print "born,sex,made,salary,indexation,yield,year"
  for (i = 0; i < n; i++) {
    male = int(rand() * 2)
    printf "%d,%s,%d,%d,%d,%d,%d\n", (male ? 1953 : 1957) + int(rand() * (male ? 53 : 49)), male ? "m" : "f",
      int(rand() * 100), 1 + int(rand() * 99), 1 + int(rand() * 99), 1 + int(rand() * 99), 2000 + int(rand() * 31)
  } }' >"$input"
/usr/bin/time -f '%e %M' -o "$input.time" "$build/cli/pension-estimate-cli" --batch "$input" >/dev/null
read -r seconds peak_kb <"$input.time"
rm -f "$input.time"
printf 'rows %d, %.2f s, %.0f rows/s, peak memory %d KiB\n' "$rows" "$seconds" "$(echo "$rows / $seconds" | bc -l)" "$peak_kb"
