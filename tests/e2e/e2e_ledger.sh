#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# "Расчёт по годам" used as a person would, under Xvfb and openbox: entries
# typed, calculate, F2, Ctrl+A and Ctrl+C in the table, the clipboard against
# the core's ledger; F1 opens the note; screenshots of both windows.
#   e2e_ledger.sh PROGRAM EXPECTED_TEXTS_TOOL SCREENSHOT_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/harness.sh"
source "$here/../lib/xsession.sh"
source "$here/../lib/drive.sh"
program=$1 expected_tool=$2 shots=$3
layout_load "$(dirname "$program")/../tools/layout_rects" || exit 1
mkdir -p "$shots"
export LANG=ru_RU.UTF-8 LC_ALL=
harness_begin e2e_ledger
# replace_field X Y TEXT: the field's whole text replaced by typing.
replace_field() { click_at "$1" "$2"; press ctrl+a; type_text "$3"; }

xsession_start
app_start "$program" || exit 1

# Before any calculation F2 opens nothing.
press F2
sleep 0.5
check_equal "F2 before calculating opens nothing" "$(LC_ALL=C.UTF-8 xdotool search --onlyvisible --name 'Расчёт по годам' | wc -l)" "0"

# Held-out entries: a woman born 1975, 40 made, salary 30, yield 7.
replace_field $YEAR_FIELD 1975
click_at $FEMALE_RADIO
replace_field $SUMPRIMARY_FIELD 40
replace_field $SALARY_FIELD 30
replace_field $YIELD_FIELD 7
click_at $CALCULATE_BUTTON
press F2
ledger=$(wait_window 'Расчёт по годам')
check_equal "F2 opens the ledger window" "$([ -n "$ledger" ] && echo yes)" "yes"
timeout 5 xdotool windowactivate --sync "$ledger" >/dev/null 2>&1 || true
sleep 0.5
import -window "$ledger" -frame "$shots/ledger.png"
press ctrl+a ctrl+c
sleep 0.3
year=$(date +%Y)
check_equal "clipboard holds the core's ledger" "$(xclip -o -selection clipboard 2>/dev/null)" \
  "$("$expected_tool" --ledger 1975 0 40 30 8 7 "$year" ,)"

# F1 opens the note on its own.
timeout 5 xdotool windowactivate --sync "$APP_WID" >/dev/null 2>&1 || true
press F1
note=$(wait_window 'О правилах расчёта')
check_equal "F1 opens the note" "$([ -n "$note" ] && echo yes)" "yes"
[ -n "$note" ] && import -window "$note" -frame "$shots/note.png"

timeout 5 xdotool windowactivate --sync "$APP_WID" >/dev/null 2>&1 || true
click_at $EXIT_BUTTON
check_equal "exit button with the ledger open, exit code" "$(app_wait)" "0"

harness_end
