#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sets up the machine, builds, and runs every test:
#   1. the program, unit, widget and end-to-end tests (native 80-bit Extended);
#   2. the core again with the MPFR-based Extended, and a bit-for-bit comparison
#      of both builds over the same random inputs;
#   3. the core cross-built for aarch64 and armhf, its tests run under
#      qemu-user, and the same comparison;
#   4. the web page: the core in WebAssembly, its digest under node compared
#      with the native build's, and the page in Debian's chromium;
#   5. every test under AddressSanitizer + UndefinedBehaviorSanitizer;
#   6. the Debian package: built, lintian, installed with apt-get, checked, run,
#      removed; then installed into a fresh Debian 12 root, run there, purged.
# Each build is a preset of CMakePresets.json, in build/PRESET. The native
# build's tests run while the other presets build; its end-to-end tests and
# the package's checks, which drive real windows, run alone.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh cross web-test
mkdir -p build

# Time: each section says when it starts (minutes:seconds since the start),
# and the last line gives the whole; bench/test_command.sh reads them.
section() { printf '== [%d:%02d] %s\n' $((SECONDS / 60)) $((SECONDS % 60)) "$*"; }

log=$(mktemp)
declare -A bg_pid=()
trap 'for p in "${bg_pid[@]}"; do kill "$p" 2>/dev/null || true; done; rm -f "$log" "$log.sh"' EXIT
run_ctest() {  # run_ctest PRESET [CTEST OPTIONS...]
  ctest --preset "$@" 2>&1 | tee -a "$log"
  return "${PIPESTATUS[0]}"
}
# Work that mostly waits (the window tests, the package's installs) runs in
# the background beside work that computes (the next builds, the core's
# tests). Its output is kept in build/NAME.out and shown when it is collected,
# so the log still reads one section after another.
bg() {  # bg NAME COMMAND...
  local name=$1; shift
  "$@" >"build/$name.out" 2>&1 &
  bg_pid[$name]=$!
}
collect() {  # collect NAME [TALLY_FILE]: waits for it and shows its output; its status
  local name=$1 rc=0
  wait "${bg_pid[$name]}" || rc=$?
  unset "bg_pid[$name]"
  tee -a "${2:-/dev/null}" <"build/$name.out"
  return "$rc"
}
# same_digest NAME [emulator...] DIGEST_PROGRAM: its 200,000 lines must equal
# the native build's.
same_digest() {
  local name=$1; shift
  "$@" 200000 >"build/$name.digest"
  if cmp -s build/release.digest "build/$name.digest"; then
    echo "native (x87) and $name agree on $(wc -l <"build/$name.digest") inputs, byte for byte" | tee -a "$log"
  else
    diff build/release.digest "build/$name.digest" | head -5
    echo "native and $name differ" >&2
    return 1
  fi
}

section "native build"
scripts/build.sh release
build/release/tests/estimate/estimate_digest 200000 >build/release.digest
section "native build: every test but the end-to-end ones (in the background), and meanwhile the other builds"
bg release-tests ctest --preset release -LE e2e
for preset in soft softfloat aarch64 armhf web asan package; do
  section "build: $preset"
  scripts/build.sh "$preset"
done
section "native build: every test but the end-to-end ones"
collect release-tests "$log"
# The end-to-end tests time a real pause and real windows: they run while
# nothing else does.
section "native build: the end-to-end tests"
run_ctest release -L e2e


section "software Extended: core tests and comparison with the native build"
run_ctest soft
same_digest soft build/soft/tests/estimate/estimate_digest
section "built-in software Extended (the web page's arithmetic): core tests and comparison"
run_ctest softfloat
same_digest softfloat build/softfloat/tests/estimate/estimate_digest

section "ARM (software Extended, under qemu-user): core tests and comparison"
for arch in aarch64:aarch64-linux-gnu armhf:arm-linux-gnueabihf; do
  preset=${arch%%:*} triplet=${arch#*:}
  run_ctest "$preset"
  same_digest "$preset" "qemu-${triplet%%-*}" -L "/usr/$triplet" "build/$preset/tests/estimate/estimate_digest"
done

section "web page: the core in WebAssembly under node, the page in chromium"
same_digest web node build/web/web/estimate_digest.js
(cd tests/web && npm ci --no-audit --no-fund --silent)
web_out=$(mktemp)
set +e
PENSION_SITE=build/web/site PENSION_CLI=build/release/cli/pension-estimate-cli node --test tests/web/ >"$web_out" 2>&1
web_status=$?
set -e
grep -E '^(not )?ok |^# (pass|fail)' "$web_out" || true
((web_status == 0)) || cat "$web_out"
echo "summary: web page in chromium: $(awk '/^# pass/ {print $3}' "$web_out") passed, $(awk '/^# fail/ {print $3}' "$web_out") failed" | tee -a "$log.sh"
rm -f "$web_out"
((web_status == 0))

section "AddressSanitizer + UndefinedBehaviorSanitizer: every test"
run_ctest asan

section "Debian package: built, lintian, installed with apt-get, checked, run, removed"
# It runs the installed program to its window, so it too runs alone.
scripts/package-check.sh 2>&1 | tee -a "$log.sh"
section "Debian package in a fresh Debian 12 minbase root"
scripts/clean-root-check.sh build/package/pension-estimate_*.deb 2>&1 | tee -a "$log.sh"

# One closing line: ctest's totals (the end-to-end scripts count there as one
# test each) and the summary lines of the checks run outside ctest.
read -r passed failed < <(grep -oE '[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$log" \
  | awk '{t += $NF; f += $4} END {print t - f, f + 0}')
read -r sh_passed sh_failed < <(awk '/^summary: .*: [0-9]+ passed, [0-9]+ failed$/ {p += $(NF-3); f += $(NF-1)} END {print p + 0, f + 0}' "$log.sh")
section "done"
echo "all: $((passed + sh_passed)) passed, $((failed + sh_failed)) failed"
