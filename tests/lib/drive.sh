# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced after xsession.sh: drives the real program with real X input, as a
# person would. Coordinates are in the main window's client area.
MAIN_TITLE="Приблизительный расчет накопительной пенсии"

# wait_window TITLE [SECONDS]: the id of a visible window so named, once one
# appears. xdotool's own --sync wait dies with BadWindow when another window
# (the splash) is destroyed while it looks, so the search is repeated instead.
wait_window() {
  local wid="" deadline=$((SECONDS + ${2:-30}))
  while [ -z "$wid" ] && [ "$SECONDS" -lt "$deadline" ]; do
    wid=$(LC_ALL=C.UTF-8 xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [ -n "$wid" ] || sleep 0.1
  done
  echo "$wid"
}

# app_start BINARY: starts it and waits (up to 30 s) for the main window.
app_start() {
  "$1" >"${APP_LOG:-/dev/null}" 2>&1 &
  APP_PID=$!
  APP_WID=$(wait_window "$MAIN_TITLE")
  [ -n "$APP_WID" ] || { echo "the main window did not appear" >&2; return 1; }
  xdotool windowactivate --sync "$APP_WID" >/dev/null 2>&1 || true
  sleep 0.3
}
click_at() { xdotool mousemove --window "$APP_WID" "$1" "$2" click 1; sleep 0.15; }
# read_field X Y: click into a field, select all, copy, and print the clipboard.
read_field() {
  click_at "$1" "$2"
  xdotool key --clearmodifiers ctrl+a ctrl+c
  sleep 0.15
  xclip -o -selection clipboard 2>/dev/null
}
type_text() { xdotool type --delay 40 "$1"; sleep 0.1; }
press() { xdotool key --clearmodifiers "$@"; sleep 0.1; }
focused_name() { xdotool getwindowfocus getwindowname 2>/dev/null; }
# app_wait: waits for the program to end and prints its exit code.
app_wait() {
  local rc=0
  for _ in $(seq 100); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$APP_PID" 2>/dev/null; then kill "$APP_PID"; echo "timeout"; return; fi
  wait "$APP_PID" || rc=$?
  echo "$rc"
}

# Centres of the controls the scripts touch (group boxes at 8,8 and 440,8).
YEAR_FIELD="345 68"
FEMALE_RADIO="340 128"
SUMPRIMARY_FIELD="345 188"
SALARY_FIELD="345 236"
YIELD_FIELD="345 348"
CALCULATE_BUTTON="104 432"
EXIT_BUTTON="777 432"
SUM_FIELD="760 68"
LIABILITY_FIELD="760 116"
PENSION_FIELD="760 164"
