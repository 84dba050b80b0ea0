#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The program started where it can't show a window, as a child process: one
# clear line and status 1 at once, never Qt's abort; --help and --version
# answer without any display.   e2e_no_display.sh PROGRAM
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/harness.sh"
program=$1
harness_begin e2e_no_display
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
# run ARGS...: the program with no display of any kind; sets rc.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=C.UTF-8 timeout 10 "$program" "$@" >"$out" 2>"$err"
  rc=$?
}

run
check_equal "no display: exit status" "$rc" 1
check_equal "no display: one line on stderr" "$(wc -l <"$err")" 1
says_so() { grep -q 'нет дисплея' "$err" && grep -q 'No display to show the window on' "$err" && grep -q pension-estimate-cli "$err"; }
check "no display: says so in Russian and in English" says_so
check_equal "no display: nothing on stdout" "$(wc -c <"$out")" 0

for option in --help --version; do
  run "$option"
  check_equal "$option: exit status" "$rc" 0
  check "$option: text on stdout" test -s "$out" -a ! -s "$err"
done
check "--version names the program and its version" grep -qE '^pension-estimate [0-9]+\.[0-9]+\.[0-9]+$' "$out"

# A display that is set but can't be opened: Qt's own message, then ours.
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:999 LANG=C.UTF-8 timeout 10 "$program" >"$out" 2>"$err"
rc=$?
check_equal "unreachable display: exit status (not an abort)" "$rc" 1
both_messages() { grep -q 'could not connect to display' "$err" && grep -q 'Could not open a window on this display' "$err"; }
check "unreachable display: Qt's message and ours" both_messages
harness_end
