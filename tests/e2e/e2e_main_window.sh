#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The real program under Xvfb and openbox, used with real keys and clicks.
#   e2e_main_window.sh PROGRAM EXPECTED_TEXTS_TOOL
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/harness.sh"
source "$here/../lib/xsession.sh"
source "$here/../lib/drive.sh"
program=$1 expected_tool=$2
layout_load "$(dirname "$program")/../tools/layout_rects" || exit 1
export LANG=ru_RU.UTF-8 LC_ALL=
harness_begin e2e_main_window
eval "$("$expected_tool" --inputs)"

xsession_start || exit 1

# 1. A year beyond the bounds is corrected before the calculation; the results
#    are copied out of the fields as a person would; Alt+F4 ends the program.
step "1. a year beyond the bounds, calculate, read the results"
app_start "$program" || exit 1
type_text 3000
click_at $CALCULATE_BUTTON
year=$(date +%Y)
mapfile -t want < <("$expected_tool" "$born_max" 1 "$made_initial" "$salary_initial" "$indexation_initial" \
  "$yield_initial" "$year" ,)
check_equal "year field corrected" "$(read_field $YEAR_FIELD)" "$born_max"
check_equal "total of contributions" "$(read_field $SUM_FIELD)" "${want[0]}"
check_equal "liabilities" "$(read_field $LIABILITY_FIELD)" "${want[1]}"
check_equal "pension" "$(read_field $PENSION_FIELD)" "${want[2]}"
step "Alt+F4"
timeout 5 xdotool windowactivate --sync "$APP_WID" >/dev/null 2>&1; press alt+F4
check_equal "closed with Alt+F4, exit code" "$(app_wait)" "0"

# 2. A woman's earliest year: a year before it is raised to it, and the salary
#    is out of reach.
step "2. a woman's earliest year, Tab past the salary"
app_start "$program" || exit 1
type_text $((woman_earliest - 2))
click_at $FEMALE_RADIO
check_equal "year raised for a woman" "$(read_field $YEAR_FIELD)" "$woman_earliest"
press Tab; press Tab; press Tab  # from the year: the sex, the initial sum, then past both salary fields
type_text 42
check_equal "Tab skips the salary fields" "$(read_field $YIELD_FIELD)" "42"
check_equal "initial sum untouched" "$(read_field $SUMPRIMARY_FIELD)" "$made_initial"
click_at $EXIT_BUTTON
check_equal "exit button, exit code" "$(app_wait)" "0"

harness_end
