#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The test command's wall time on a clean clone (a benchmark, not a test): the
# committed HEAD of this checkout cloned into a new directory, with an empty
# compiler cache, and scripts/test.sh run there once. Prints each section's
# time and the whole, and the machine's load before and after. Takes as long
# as the test command itself (18 minutes on two cores; pin it to two
# with taskset -c 0,1 to measure a two-core machine).
#   bench/test_command.sh [--keep]   (--keep: leave the clone and its log)
set -euo pipefail
cd "$(dirname "$0")/.."
keep=0
[ "${1:-}" = --keep ] && keep=1
clone=$(mktemp -d)
[ "$keep" = 1 ] || trap 'rm -rf "$clone"' EXIT
git clone --quiet --no-local . "$clone/src"
# An empty cache of its own: a fresh machine has nothing cached, and only what
# one run compiles twice may count.
export CCACHE_DIR=$clone/ccache
echo "test command on a clean clone of $(git rev-parse --short HEAD), $(nproc) cores"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
# The whole machine's busy share while it ran: other work on a shared machine
# shows there, beside the load averages.
cpu() { awk '/^cpu / { print $2 + $3 + $4 + $7 + $8, $5 + $6 }' /proc/stat; }
read -r busy0 idle0 < <(cpu)
start=$SECONDS
set +e
(cd "$clone/src" && ./scripts/test.sh) >"$clone/test.log" 2>&1
status=$?
set -e
total=$((SECONDS - start))
read -r busy1 idle1 < <(cpu)
echo "load average after:  $(cut -d' ' -f1-3 /proc/loadavg)," \
  "all $(getconf _NPROCESSORS_ONLN) cores $(((busy1 - busy0) * 100 / (busy1 - busy0 + idle1 - idle0 + 1))) % busy meanwhile"
# The sections' start times, turned into durations.
awk -v total="$total" '
  function secs(t) { split(t, p, ":"); return p[1] * 60 + p[2] }
  /^== \[[0-9]+:[0-9]+\] / {
    t = secs(substr($2, 2, length($2) - 2)); name = $0; sub(/^== \[[^]]*\] /, "", name)
    if (n) printf "%6d s  %s\n", t - at, last
    at = t; last = name; n++
  }
  END { if (n) printf "%6d s  %s\n", total - at, last }' "$clone/test.log"
tail -1 "$clone/test.log"
printf 'wall time: %d min %02d s (status %d)\n' $((total / 60)) $((total % 60)) "$status"
[ "$keep" = 0 ] || echo "clone and log kept in $clone"
exit "$status"
