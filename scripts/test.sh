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
# Each build is a preset of CMakePresets.json, in build/PRESET; the package is
# made from build/release, so that it ships what the native tests tested. Work
# that mostly waits (the end-to-end tests, with their real windows and pauses;
# the package's installs) runs in the background beside the builds, and each
# core build's tests run beside the next build. The end-to-end tests read the
# windows from the X server's own events and bound every wait, so a busy
# machine slows them without failing them. Every build here keeps line tables
# (-g1) rather than full debugging information, which the package strips
# anyway: a backtrace still names file and line, and a compile takes less
# time and CPU. MPFR is linked statically (see cmake/FindMPFR.cmake).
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
# Work in the background keeps its output in build/NAME.out, shown when it is
# collected, so the log still reads one section after another.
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
    echo "native (x87) and $name agree on $(wc -l <"build/$name.digest") inputs, byte for byte"
  else
    diff build/release.digest "build/$name.digest" | head -5
    echo "native and $name differ" >&2
    return 1
  fi
}

# The package's two checks, one after the other (each installs it).
package_checks() {
  local status=0
  PACKAGE_BUILD=build/release scripts/package-check.sh || status=1
  PACKAGE_BUILD=build/release scripts/clean-root-check.sh build/release/pension-estimate_*.deb || status=1
  return "$status"
}
# core_checks PRESET [EMULATOR...]: a core build's tests and its digest.
core_checks() {
  local preset=$1 status=0; shift
  ctest --preset "$preset" || status=1
  same_digest "$preset" "$@" "build/$preset/tests/estimate/estimate_digest" || status=1
  return "$status"
}
# The web page's checks: the core's digest under node, then the page in
# chromium (its npm packages installed first), with a one-line summary.
page_checks() {
  local status=0 out
  same_digest web node build/web/web/estimate_digest.js || status=1
  (cd tests/web && npm ci --no-audit --no-fund --silent) || return 1
  out=$(mktemp)
  PENSION_SITE=build/web/site PENSION_CLI=build/release/cli/pension-estimate-cli node --test tests/web/ >"$out" 2>&1 || status=$?
  grep -E '^(not )?ok |^# (pass|fail)' "$out" || true
  ((status == 0)) || cat "$out"
  echo "summary: web page in chromium: $(awk '/^# pass/ {print $3}' "$out") passed, $(awk '/^# fail/ {print $3}' "$out") failed"
  rm -f "$out"
  return "$status"
}
# emulator PRESET: what a cross build's programs run under, as its tests do.
emulator() { sed -n 's/^PENSION_EMULATOR:INTERNAL=//p' "build/$1/CMakeCache.txt" | tr ';' ' '; }

section "native build"
scripts/build.sh release
build/release/tests/estimate/estimate_digest 200000 >build/release.digest
section "native build: every test, the package made from it and checked (in the background), and meanwhile the other builds"
bg release-tests ctest --preset release
bg package package_checks
# The ARM builds first: their tests, under emulation, take the longest. The
# web page next, so that its chromium tests run beside the sanitized build
# rather than after every build.
for preset in aarch64 armhf web asan soft softfloat; do
  section "build: $preset"
  scripts/build.sh "$preset"
  case $preset in
    soft | softfloat) bg "$preset" core_checks "$preset" ;;
    aarch64 | armhf) bg "$preset" core_checks "$preset" $(emulator "$preset") ;;
    asan) bg asan ctest --preset asan ;;
    web) bg web page_checks ;;
  esac
done
# Collected in the order they were started, each as a section of its own. A
# section that fails doesn't stop the rest: every failure is shown, and the
# command fails at the end.
status=0
section "native build: every test, the end-to-end ones included"
collect release-tests "$log" || status=1
section "ARM (software Extended, under qemu-user): core tests and comparison"
collect aarch64 "$log" || status=1
collect armhf "$log" || status=1
section "software Extended: core tests and comparison with the native build"
collect soft "$log" || status=1
section "built-in software Extended (the web page's arithmetic): core tests and comparison"
collect softfloat "$log" || status=1

section "web page: the core in WebAssembly under node, the page in chromium"
collect web "$log.sh" || status=1

section "AddressSanitizer + UndefinedBehaviorSanitizer: every test"
collect asan "$log" || status=1

section "Debian package: built, lintian, installed with apt-get, checked, run, removed; then in a fresh Debian 12 minbase root"
collect package "$log.sh" || status=1

# One closing line: ctest's totals (the end-to-end scripts count there as one
# test each) and the summary lines of the checks run outside ctest.
read -r passed failed < <(grep -oE '[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$log" \
  | awk '{t += $NF; f += $4} END {print t - f, f + 0}')
read -r sh_passed sh_failed < <(awk '/^summary: .*: [0-9]+ passed, [0-9]+ failed$/ {p += $(NF-3); f += $(NF-1)} END {print p + 0, f + 0}' "$log.sh")
section "done"
echo "all: $((passed + sh_passed)) passed, $((failed + sh_failed)) failed"
exit "$status"
