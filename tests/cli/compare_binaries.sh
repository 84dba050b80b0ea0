#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Two builds of pension-estimate-cli on the same random inputs, byte for byte:
# standard output, standard error and exit status. For a change that must not
# change what the program writes (a refactoring, a move onto the core).
#   tests/cli/compare_binaries.sh OLD NEW [ROWS] [RUNS]
# ROWS (default 100000) random rows, good and bad, go through --batch in CSV and
# JSON lines with three separators, and a quarter as many with every column
# there is, with and without --pds; RUNS (default 20000) single estimates with
# random options (some out of range), formats, ledgers, --pds and separators.
set -euo pipefail
old=$1 new=$2 rows=${3:-100000} runs=${4:-20000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Mostly within the bounds, now and then one step past them or not a number.
awk -v n="$rows" 'BEGIN {
  srand(2026); print "born,sex,made,salary,indexation,yield,year"
  for (i = 0; i < n; i++) {
    bad = int(rand() * 20) == 0
    born = 1950 + int(rand() * 58); made = int(rand() * 101) - (bad ? 1 : 0)
    printf "%d,%s,%d,%d,%d,%d,%d\n", born, substr("mfMFжx", 1 + int(rand() * (bad ? 6 : 4)), 1),
      made, int(rand() * 100) + (bad ? 0 : 1), 1 + int(rand() * 99), 1 + int(rand() * 99), 1990 + int(rand() * 60)
  } }' >"$work/rows.csv"
# Every column there is: the savings and the salary in roubles, the year, the
# inflation, the rules and the programme's, some cells empty or out of range.
awk -v n="$((rows / 4))" 'BEGIN {
  srand(2027); print "born,sex,savings,monthly_salary,indexation,yield,year,inflation,rules,pds_monthly,income,tax_rate,move"
  split("m f м ж x", sexes, " "); split("13 15 18 20 22 14", rates, " ")
  for (i = 0; i < n; i++) {
    bad = int(rand() * 20) == 0
    printf "%d,%s,%d %03d,%d,%d,%d,%s,%s,%s,%d,%d,%s,%s\n", 1957 + int(rand() * (bad ? 60 : 45)),
      sexes[1 + int(rand() * (bad ? 5 : 4))], int(rand() * 5000), int(rand() * 1000),
      int(rand() * 400000) - (bad ? 200000 : 0), 1 + int(rand() * 30), 1 + int(rand() * 30),
      rand() < 0.2 ? "" : 2000 + int(rand() * 40), rand() < 0.2 ? "" : int(rand() * 30),
      rand() < 0.5 ? "2002" : "2026", int(rand() * 40000), int(rand() * 400000), rates[1 + int(rand() * (bad ? 6 : 5))],
      rand() < 0.5 ? "yes" : "no"
  } }' >"$work/all.csv"

differ=0
compare() {  # compare NAME ARGS...: runs both, reports a difference
  local name=$1
  shift
  local s1=0 s2=0
  "$old" "$@" >"$work/o1" 2>"$work/e1" || s1=$?
  "$new" "$@" >"$work/o2" 2>"$work/e2" || s2=$?
  if [ "$s1" != "$s2" ] || ! cmp -s "$work/o1" "$work/o2" || ! cmp -s "$work/e1" "$work/e2"; then
    echo "differs: $name: $*" >&2
    differ=$((differ + 1))
  fi
}

for sep in . , "٫"; do
  compare batch-csv --batch "$work/rows.csv" --separator "$sep" --year 2010
  compare batch-jsonl --batch "$work/rows.csv" --separator "$sep" --format jsonl
  compare batch-all-csv --batch "$work/all.csv" --separator "$sep" --pds
  compare batch-all-jsonl --batch "$work/all.csv" --separator "$sep" --format jsonl --pds
  compare batch-all-no-pds --batch "$work/all.csv" --separator "$sep" --format jsonl
done
echo "batch: $rows rows, 6 ways; $((rows / 4)) rows of every column, 9 ways"

formats=(text csv json)
seps=(. , "٫" "·")
RANDOM=2026
for ((i = 0; i < runs; i++)); do
  args=(--born $((1950 + RANDOM % 58)) --sex "$( ((RANDOM % 2)) && echo m || echo ж)" --made $((RANDOM % 101))
    --salary $((RANDOM % 101)) --indexation $((1 + RANDOM % 99)) --yield $((1 + RANDOM % 99))
    --year $((1990 + RANDOM % 60)) --format "${formats[RANDOM % 3]}" --separator "${seps[RANDOM % 4]}")
  ((RANDOM % 3 == 0)) && args+=(--ledger)
  ((RANDOM % 4 == 0)) && args+=(--pds --pds-monthly $((RANDOM % 3000)) --move "$( ((RANDOM % 2)) && echo yes || echo no)")
  compare single "${args[@]}"
done
echo "single: $runs runs"
echo "$differ differences"
[ "$differ" -eq 0 ]
