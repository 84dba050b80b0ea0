#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The test command's wall time on a clean clone (a benchmark, not a test): the
# committed HEAD of this checkout cloned into a new directory, with an empty
# compiler cache, and scripts/test.sh run there once. Prints each section's
# time and the whole, and the machine's load before and after. Takes as long
# as the test command itself (16 minutes on two cores; pin it to two
# with taskset -c 0,1 to measure a two-core machine).
# --fresh-root: the clone in a fresh Debian 12 minbase root (mmdebstrap, as
# root), which has only git and ca-certificates added (what cloning takes)
# and no apt lists left, so the time includes downloading and installing
# every package: a fresh machine.
# A certificate authority this machine's npm is told of (NODE_EXTRA_CA_CERTS,
# as behind a proxy) goes in with it.
#   bench/test_command.sh [--keep] [--fresh-root]   (--keep: leave the clone and its log)
set -euo pipefail
cd "$(dirname "$0")/.."
keep=0 fresh=0
for arg; do
  case $arg in
    --keep) keep=1 ;;
    --fresh-root) fresh=1 ;;
    *) echo "usage: bench/test_command.sh [--keep] [--fresh-root]" >&2; exit 2 ;;
  esac
done
clone=$(mktemp -d)
src=$clone/src
run=(bash -c 'cd "$1" && ./scripts/test.sh' test "$src")
if [ "$fresh" = 1 ]; then
  source tests/lib/harness.sh
  source tests/lib/fresh_root.sh
  root=$clone/root
  if [ "$keep" = 1 ]; then trap fresh_root_unmount EXIT; else trap 'fresh_root_remove "$root"; rm -rf "$clone"' EXIT; fi
  fresh_root_make "$root" proc sys dev dev/pts dev/shm
  in_root=($SUDO chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8)
  if [ -n "${NODE_EXTRA_CA_CERTS:-}" ]; then
    $SUDO mkdir -p "$root/etc/ssl"
    $SUDO cp "$NODE_EXTRA_CA_CERTS" "$root/etc/ssl/extra-ca.pem"
    in_root+=(NODE_EXTRA_CA_CERTS=/etc/ssl/extra-ca.pem)
  fi
  "${in_root[@]}" apt-get update -qq
  "${in_root[@]}" DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends git ca-certificates >/dev/null
  $SUDO find "$root/var/lib/apt/lists" "$root/var/cache/apt/archives" -maxdepth 1 -type f -delete
  src=$root/root/src
  run=("${in_root[@]}" bash -c 'cd /root/src && ./scripts/test.sh')
elif [ "$keep" = 0 ]; then
  trap 'rm -rf "$clone"' EXIT
fi
git clone --quiet --no-local . "$src"
# An empty cache of its own: a fresh machine has nothing cached, and only what
# one run compiles twice may count.
export CCACHE_DIR=$clone/ccache
echo "test command on a clean clone of $(git rev-parse --short HEAD), $(nproc) cores$([ "$fresh" = 0 ] || echo ', in a fresh Debian 12 root')"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
# The whole machine's busy share while it ran: other work on a shared machine
# shows there, beside the load averages.
cpu() { awk '/^cpu / { print $2 + $3 + $4 + $7 + $8, $5 + $6 }' /proc/stat; }
read -r busy0 idle0 < <(cpu)
start=$SECONDS
set +e
"${run[@]}" >"$clone/test.log" 2>&1
status=$?
set -e
total=$((SECONDS - start))
read -r busy1 idle1 < <(cpu)
echo "load average after:  $(cut -d' ' -f1-3 /proc/loadavg)," \
  "all $(getconf _NPROCESSORS_ONLN) cores $(((busy1 - busy0) * 100 / (busy1 - busy0 + idle1 - idle0 + 1))) % busy meanwhile"
# The sections' start times, turned into durations.
awk -v total="$total" '
  function secs(t) { split(t, p, ":"); return p[1] * 60 + p[2] }
  # What runs before the first section: installing the packages, if any.
  BEGIN { last = "set-up: scripts/setup.sh (packages, locales)"; n = 1 }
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
