#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real pension-estimate-cli on batches, written to /dev/null: wall time,
# rows per second and peak memory (maximum resident set) for
#   good    N good rows (default 10^6) read from a file;
#   bad     N bad rows of five kinds, each reported on standard error;
#   line    a row, one line of L MiB (default 1024), a row, from a pipe;
#   zero    /dev/zero for S seconds (default 10), stopped by a signal.
# The goals: a bad row costs at most twice a good one; peak memory stays under
# 16 MiB whatever the input.
#   bench/cli_batch.sh [BUILD_DIR] [N] [L] [S]
# PENSION_CLI names another binary to measure (an earlier build, say).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
rows=${2:-1000000}
line_mib=${3:-1024}
zero_seconds=${4:-10}
cli=${PENSION_CLI:-$build/cli/pension-estimate-cli}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -v n="$rows" 'BEGIN {
  srand(1215); print "born,sex,made,salary,indexation,yield,year"
  for (i = 0; i < n; i++) {
    male = int(rand() * 2)
    printf "%d,%s,%d,%d,%d,%d,%d\n", (male ? 1953 : 1957) + int(rand() * (male ? 53 : 49)), male ? "m" : "f",
      int(rand() * 100), 1 + int(rand() * 99), 1 + int(rand() * 99), 1 + int(rand() * 99), 2000 + int(rand() * 31)
  } }' >"$work/good.csv"
# Out of range, not a number, a needed field short, an unknown sex, a woman born too early.
awk -v n="$rows" 'BEGIN {
  srand(1216); print "born,sex,made,salary,indexation,yield,year"
  for (i = 0; i < n; i++) {
    k = i % 5; made = int(rand() * 100)
    if (k == 0) printf "1970,m,%d,0,8,8,2010\n", made
    else if (k == 1) printf "1970,m,%d,1x5,8,8,2010\n", made
    else if (k == 2) printf "1970,m,%d,15,8\n", made
    else if (k == 3) printf "1970,x,%d,15,8,8,2010\n", made
    else printf "1955,f,%d,15,8,8,2010\n", made
  } }' >"$work/bad.csv"

# measure NAME ROWS COMMAND...: runs COMMAND under time(1) and prints one line.
measure() {
  local name=$1 n=$2
  shift 2
  local status=0
  /usr/bin/time -f '%e %M' -o "$work/time" "$@" >/dev/null 2>"$work/stderr" || status=$?
  local seconds peak_kb
  read -r seconds peak_kb < <(tail -1 "$work/time")
  if [ "$n" -gt 0 ]; then
    printf '%-5s rows %d, %.2f s, %.0f rows/s, peak memory %d KiB, status %d\n' "$name" "$n" "$seconds" \
      "$(echo "$n / $seconds" | bc -l)" "$peak_kb" "$status"
  else
    printf '%-5s %.2f s, peak memory %d KiB, status %d\n' "$name" "$seconds" "$peak_kb" "$status"
  fi
}

measure good "$rows" "$cli" --batch "$work/good.csv"
measure bad "$rows" "$cli" --batch "$work/bad.csv"
measure line 0 bash -c '{ head -2 "$3"; head -c "$1" /dev/zero | tr "\0" 7; echo; sed -n 3p "$3"; } | "$2" --batch -' \
  - $((line_mib << 20)) "$cli" "$work/good.csv"
measure zero 0 timeout -s INT "$zero_seconds" "$cli" --batch /dev/zero
