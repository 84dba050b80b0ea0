#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The core's speed on 10^5 random estimates with their texts (web/bench_core.cpp):
# in WebAssembly under node (build/web), and the same program built natively
# against the MPFR software Extended (build/soft), the built-in one
# (build/softfloat) and the x87 long double (build/release).
#   bench/web_core.sh [count]     after scripts/build.sh web soft softfloat release
#   PRESETS="soft softfloat" bench/web_core.sh     other build trees
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-100000}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for preset in ${PRESETS:-soft softfloat release}; do
  lib=build/$preset/estimate/libestimate.a
  [ -f "$lib" ] || { echo "$preset: not built (scripts/build.sh $preset)"; continue; }
  libs=()
  grep -q 'ESTIMATE_SOFT_EXTENDED 1' "build/$preset/generated/estimate/config.h" &&
    grep -q 'ESTIMATE_SOFT_EXTENDED_BUILTIN 0' "build/$preset/generated/estimate/config.h" && libs=(-lmpfr -lgmp)
  g++ -std=c++20 -O2 -I. -I"build/$preset/generated" -Itests/estimate web/bench_core.cpp "$lib" "${libs[@]}" -o "$out/$preset"
  printf '%-10s native:  ' "$preset"; "$out/$preset" "$count"
done
printf '%-10s node:    ' wasm; node build/web/web/bench_core.js "$count"
