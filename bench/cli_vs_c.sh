#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The batch beside a plain C loop (bench/c_loop.c) that computes and prints the
# same six amounts for the same N rows (default 10^6), in one run: CPU time
# (user + system, the median of R interleaved runs of each, default 5), and
# their ratios, to the loop printing with printf's %.2Lf and to the one
# printing whole kopecks. The goal: the batch at most 0.9 times the %.2Lf loop.
# The six amounts of both are compared first, so the two do the same work. The
# machine's load is printed before and after: on a shared machine CPU time
# still grows with the load (shared caches and cores), so compare ratios from
# one run, not seconds from different ones.
#   bench/cli_vs_c.sh [BUILD_DIR] [N] [R]
#
# Where the batch's time goes. With callgrind (5*10^4 good rows, instructions,
# December 2026), before: 950 million instructions, 46 % of them the nine
# amounts' texts (the 18 digits as an array 20 %, the kopecks through
# std::to_string and GroupDigits 24 %), CSV writing 18 %, libcsv 11 %, the
# fields' checks 9 %, the projections 5 %. The texts' libm calls (nearbyintl
# saves and restores the floating-point environment, and ilogbl) cost more
# time than instructions: reading both from the x87 format instead took a
# fifth off the CPU time. Now the text is written into the output buffer from
# the 18 digits as one integer and no good row allocates: 623 million
# instructions. With perf (perf record -F 4999 on 3*10^5 rows, one core,
# samples by function, December 2026): the amounts' texts 30 % (shownAmount
# 17 %, the kopecks' and numbers' digits 13 %), reading the rows 28 % (libcsv
# 7 %, the fields handed to the columns and checked 17 %, the string they are
# kept in 4 %), the projection 16 % (ComputeAnswers 14 %), CSV writing 15 %
# (CsvWriter's field and separator calls 12 %), copying 4 %.
# PENSION_CLI names another binary to measure; CC another C compiler.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
rows=${2:-1000000}
runs=${3:-5}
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
# Rows are left out where the two round differently: where an amount is of
# 10^12 or more, and where it lies within a few binary digits of half a kopeck
# (the core rounds to 18 significant digits first, then half up to kopecks;
# llroundl rounds the product by 100 once), so the last kopeck may differ.
big=$(printf '[0-9]%.0s' {1..13})
differ=$(paste -d'|' "$work/cli.txt" "$work/c.txt" | awk -F'|' -v big="$big" '
  function near(a, b,   n, i, x, y) { # the same but for one kopeck in one amount
    n = split(a, x, ","); split(b, y, ",")
    for (i = 1; i <= n; i++) if (x[i] != y[i] && (x[i] - y[i] > 0.011 || y[i] - x[i] > 0.011)) return 0
    return 1 }
  $1 != $2 && $2 !~ big && !near($1, $2)' | wc -l)
echo "rows $rows; rows whose six amounts (all under 10^12) differ by more than a kopeck: $differ"

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
# Interleaved, so a change in the machine's load falls on all three alike.
: >"$work/times"
for ((i = 0; i < runs; i++)); do
  for what in c k b; do
    case $what in
    c) /usr/bin/time -f "c %U %S" -a -o "$work/times" sh -c '"$0" <"$1" >/dev/null' "$work/c_loop" "$work/rows.csv" ;;
    k) /usr/bin/time -f "k %U %S" -a -o "$work/times" sh -c '"$0" -k <"$1" >/dev/null' "$work/c_loop" "$work/rows.csv" ;;
    b) /usr/bin/time -f "b %U %S" -a -o "$work/times" "$cli" --batch "$work/rows.csv" --quiet >/dev/null ;;
    esac
  done
done
# median WHAT: the median user + system seconds of WHAT's runs.
median() {
  awk -v w="$1" '$1 == w { print $2 + $3 }' "$work/times" | sort -g |
    awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
c=$(median c) k=$(median k) b=$(median b)
printf 'medians of %d runs: C loop (printf %%.2Lf) %.2f s CPU, C loop (whole kopecks) %.2f s CPU, batch %.2f s CPU\n' \
  "$runs" "$c" "$k" "$b"
printf 'ratio to the printf loop %.2f (goal <= 0.9), to the whole-kopecks loop %.2f\n' \
  "$(echo "$b / $c" | bc -l)" "$(echo "$b / $k" | bc -l)"
echo "load average before: $load_before; after: $(cut -d' ' -f1-3 /proc/loadavg)"
