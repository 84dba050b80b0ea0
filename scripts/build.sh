#!/usr/bin/env bash
# build.sh DIR [cmake options...]: configure (once) and build into build/DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="build/$1"; shift
cmake -S . -B "$dir" "$@" >/dev/null
cmake --build "$dir" -j "$(nproc)"
