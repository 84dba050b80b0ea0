#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a command the way a busy machine would run it: two busy loops (one per
# core of a two-core machine) and another X server started and stopped over and
# over on the lowest free display number, the number a test's own server would
# take next. The load ends with the command, or after UNDER_LOAD_LIMIT seconds
# (3600). Says how loaded the machine was: the load average and the share of
# CPU time spent busy while the command ran.
#   tests/lib/under_load.sh COMMAND [ARG...]
set -uo pipefail
limit=${UNDER_LOAD_LIMIT:-3600}
flips=$(mktemp)
trap 'rm -f "$flips"' EXIT
cpu() { awk '/^cpu / { print $2 + $3 + $4 + $7 + $8, $5 + $6 }' /proc/stat; }

load=()
for _ in 1 2; do
  timeout "$limit" bash -c 'while :; do :; done' &
  load+=($!)
done
timeout "$limit" bash -c '
  x=""
  trap "[ -n \"\$x\" ] && kill \$x 2>/dev/null; exit 0" TERM
  while :; do
    n=0
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    Xvfb ":$n" -nolisten tcp >/dev/null 2>&1 &
    x=$!
    echo "$n" >>"$1"
    sleep "0.$((RANDOM % 9 + 1))"
    kill "$x" 2>/dev/null; wait "$x" 2>/dev/null; x=""
    sleep "0.$((RANDOM % 5))"
  done' flipper "$flips" &
load+=($!)

read -r busy0 idle0 < <(cpu)
start=$SECONDS
echo "under load: before, load average $(cut -d' ' -f1-3 /proc/loadavg)"
"$@"
status=$?
read -r busy1 idle1 < <(cpu)
echo "under load: after $((SECONDS - start)) s, load average $(cut -d' ' -f1-3 /proc/loadavg)," \
  "CPU busy $(((busy1 - busy0) * 100 / (busy1 - busy0 + idle1 - idle0 + 1))) %," \
  "$(wc -l <"$flips") X servers started and stopped beside it"
kill "${load[@]}" 2>/dev/null
wait "${load[@]}" 2>/dev/null
exit "$status"
