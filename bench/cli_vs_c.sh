#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The batch beside a plain C loop (bench/c_loop.c) that computes and prints the
# same six amounts for the same N rows (default 10^6), in one run: CPU time
# (user + system, the best of R runs, default 3) of each, and their ratios, to
# the loop printing with printf's %.2Lf and to the one printing whole kopecks.
# The goal: the batch at most 0.9 times the C loop. The six amounts of both are
# compared first, so the two do the same work.
#   bench/cli_vs_c.sh [BUILD_DIR] [N] [R]
#
# Where the batch's time goes (perf record -g, 10^6 good rows, December 2026):
# half of it is the core's amount text (shownAmount 24 %, nearbyintl 17 %,
# kopecksText 8 %, ilogbl 2 %) for the nine amounts a row now carries; the
# four projections (nominal and real, for the estimate's rules and for 2026's)
# about 12 %; CSV writing 8 %; reading, libcsv and the checks about 10 %.
# PENSION_CLI names another binary to measure; CC another C compiler.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
rows=${2:-1000000}
runs=${3:-3}
cli=${PENSION_CLI:-$build/cli/pension-estimate-cli}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"${CC:-cc}" -O2 -o "$work/c_loop" bench/c_loop.c -lm
awk -v n="$rows" 'BEGIN {
  srand(1215); print "born,sex,made,salary,indexation,yield,year"
  for (i = 0; i < n; i++) {
    male = int(rand() * 2)
    printf "%d,%s,%d,%d,%d,%d,%d\n", (male ? 1953 : 1957) + int(rand() * (male ? 53 : 49)), male ? "m" : "f",
      int(rand() * 100), 1 + int(rand() * 99), 1 + int(rand() * 99), 1 + int(rand() * 99), 2000 + int(rand() * 31)
  } }' >"$work/rows.csv"

# The same six amounts, row by row.
"$cli" --batch "$work/rows.csv" --quiet | tail -n +2 | cut -d, -f13-18 >"$work/cli.txt"
"$work/c_loop" -k <"$work/rows.csv" | cut -d, -f8-13 >"$work/c.txt"
# Rows with an amount of 10^12 or more are left out: from there the core
# rounds the shown kopecks in its own way (and from 10^18 writes the exponent
# form), printf from every binary digit, so the last kopeck may differ.
big=$(printf '[0-9]%.0s' {1..13})
differ=$(paste -d'|' "$work/cli.txt" "$work/c.txt" | awk -F'|' -v big="$big" '$1 != $2 && $2 !~ big' | wc -l)
echo "rows $rows; rows whose six amounts (all under 10^12) differ: $differ"

# cpu COMMAND...: the best user + system seconds of $runs runs.
cpu() {
  local best=
  for ((i = 0; i < runs; i++)); do
    /usr/bin/time -f '%U %S' -o "$work/time" "$@" >/dev/null 2>&1
    local t
    t=$(awk '{ print $1 + $2 }' "$work/time")
    if [ -z "$best" ] || awk -v a="$t" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$t; fi
  done
  echo "$best"
}
c=$(cpu sh -c '"$0" <"$1"' "$work/c_loop" "$work/rows.csv")
k=$(cpu sh -c '"$0" -k <"$1"' "$work/c_loop" "$work/rows.csv")
b=$(cpu "$cli" --batch "$work/rows.csv" --quiet)
printf 'C loop (printf %%.2Lf) %.2f s CPU, C loop (whole kopecks) %.2f s CPU, batch %.2f s CPU\n' "$c" "$k" "$b"
printf 'ratio to the printf loop %.2f, to the whole-kopecks loop %.2f (goal <= 0.9); load %s\n' \
  "$(echo "$b / $c" | bc -l)" "$(echo "$b / $k" | bc -l)" "$(cut -d' ' -f1-3 /proc/loadavg)"
