# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by every shell test: one way to count checks and one summary line,
#   summary: NAME: P passed, F failed
# which scripts/test.sh adds up. harness_end's status is the script's verdict.

# Commands that need root run through $SUDO ("" when already root).
SUDO=""; [ "$(id -u)" = 0 ] || SUDO="sudo"

# step TEXT: what the script does next, and when (seconds since it began), so
# that a test stopped by its timeout shows where it was.
step() { printf -- '-- %3ds %s\n' "$SECONDS" "$*"; }
harness_begin() { HARNESS_NAME=$1 HARNESS_PASSED=0 HARNESS_FAILED=0; }
check_ok() { HARNESS_PASSED=$((HARNESS_PASSED + 1)); echo "ok   $1"; }
check_fail() { HARNESS_FAILED=$((HARNESS_FAILED + 1)); echo "FAIL $1${2:+: $2}"; }
# check NAME COMMAND [ARGS...]: passes when the command succeeds. The command
# runs as given, never re-read as shell text; a pipeline goes in a function.
check() {
  local name=$1; shift
  if "$@" >/dev/null 2>&1; then check_ok "$name"; else check_fail "$name"; fi
}
# check_equal NAME ACTUAL EXPECTED
check_equal() { if [ "$2" = "$3" ]; then check_ok "$1"; else check_fail "$1" "got '$2', want '$3'"; fi; }
# check_flag NAME 1|0 [DETAIL]: for a verdict worked out beforehand.
check_flag() { if [ "$2" = 1 ]; then check_ok "$1${3:+ $3}"; else check_fail "$1${3:+ $3}"; fi; }
harness_end() {
  echo "summary: $HARNESS_NAME: $HARNESS_PASSED passed, $HARNESS_FAILED failed"
  [ "$HARNESS_FAILED" = 0 ]
}
