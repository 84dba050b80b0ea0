#!/usr/bin/env bash
# Sets up the machine, builds, and runs every test:
#   1. the program, unit, widget and end-to-end tests (native 80-bit Extended);
#   2. the core again with the MPFR-based Extended, and a bit-for-bit comparison
#      of both builds over the same random inputs;
#   3. the core and widget tests under AddressSanitizer + UndefinedBehaviorSanitizer;
#   4. the Debian package: built, installed with apt-get, checked, run, removed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

log=$(mktemp)
trap 'rm -f "$log"' EXIT
run_ctest() {  # run_ctest BUILD_DIR [ctest args]
  local dir=$1; shift
  (cd "$dir" && ctest --output-on-failure "$@") 2>&1 | tee -a "$log"
  return "${PIPESTATUS[0]}"
}

echo "== native build: every test"
scripts/build.sh release -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_ctest build/release -j 2

echo "== software Extended: core tests and comparison with the native build"
scripts/build.sh soft -DPENSION_BUILD_GUI=OFF -DPENSION_BUILD_BENCH=OFF -DESTIMATE_SOFT_EXTENDED=ON
run_ctest build/soft -j 2
build/release/tests/estimate/estimate_digest 200000 >build/release/digest.txt
build/soft/tests/estimate/estimate_digest 200000 >build/soft/digest.txt
if cmp -s build/release/digest.txt build/soft/digest.txt; then
  echo "native and software Extended agree on $(wc -l <build/soft/digest.txt) inputs" | tee -a "$log"
else
  diff build/release/digest.txt build/soft/digest.txt | head -5
  echo "native and software Extended differ" >&2
  exit 1
fi

echo "== AddressSanitizer + UndefinedBehaviorSanitizer: core and widget tests"
scripts/build.sh asan -DCMAKE_BUILD_TYPE=Debug -DPENSION_SANITIZE=address,undefined -DPENSION_BUILD_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 run_ctest build/asan -j 2

echo "== Debian package: build, install with apt-get, check, run, remove"
scripts/package-check.sh 2>&1 | tee -a "$log"

# One closing line for all the runs above.
passed=$(grep -oE '[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$log" \
  | awk '{t += $NF; f += $4} END {print t - f}')
failed=$(grep -oE 'tests passed, [0-9]+ tests failed' "$log" | awk '{f += $3} END {print f + 0}')
read -r pkg_passed pkg_failed < <(awk '/^package: [0-9]+ passed/ {print $2, $4}' "$log")
echo "all: $((passed + pkg_passed)) passed, $((failed + pkg_failed)) failed"
