# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced after xsession.sh: drives the real program with real X input, as a
# person would. Coordinates are in the main window's client area.
MAIN_TITLE="Приблизительный расчет накопительной пенсии"

# Every X client the scripts run is bounded: a display that stops answering
# fails that one command after DRIVE_X_TIMEOUT seconds (20) instead of hanging
# the whole test until ctest kills it.
for _client in xdotool xclip xprop xwininfo import; do
  eval "$_client() { timeout \"\${DRIVE_X_TIMEOUT:-20}\" $_client \"\$@\"; }"
done
unset _client
# Steps are printed by the tests (harness.sh); elsewhere they are silent.
declare -F step >/dev/null || step() { :; }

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

# app_launch BINARY: starts it. APP_PID is the program's own process; its exit
# status is kept by the shell that started it, because app_wait runs in a
# command substitution, which can wait for no process of ours: a program
# still running when it begins would have no status there.
app_launch() {
  local pidfile; pidfile=$(mktemp)
  APP_STATUS=$(mktemp)
  { "$1" >"${APP_LOG:-/dev/null}" 2>&1 & echo $! >"$pidfile"; wait $!; echo $? >"$APP_STATUS"; } &
  for _ in $(seq 100); do [ -s "$pidfile" ] && break; sleep 0.05; done
  APP_PID=$(cat "$pidfile"); rm -f "$pidfile"
}
# app_start BINARY: starts it and waits (up to 60 s, far more than a start
# takes even on a loaded two-core machine) for the main window. When none
# comes, says whether the program still runs, what it printed and which
# windows there are.
app_start() {
  step "start $(basename "$1"), wait for its main window"
  local log=${APP_LOG:-} own=""
  [ -n "$log" ] || { log=$(mktemp); own=$log; }
  APP_LOG=$log app_launch "$1"
  local deadline=$((SECONDS + 60))
  APP_WID=""
  while [ -z "$APP_WID" ] && [ "$SECONDS" -lt "$deadline" ] && kill -0 "$APP_PID" 2>/dev/null; do
    APP_WID=$(wait_window "$MAIN_TITLE" 1)
  done
  if [ -z "$APP_WID" ]; then
    {
      if kill -0 "$APP_PID" 2>/dev/null; then echo "the main window did not appear in 60 s; the program still runs"
      else
        for _ in $(seq 20); do [ -s "$APP_STATUS" ] && break; sleep 0.05; done
        echo "the main window did not appear: the program ended, status $(cat "$APP_STATUS" 2>/dev/null)"
      fi
      sed -n '1,20s/^/  program: /p' "$log"
      xwininfo -root -children 2>&1 | grep '"' | sed -n '1,20s/^ */  window: /p'
    } >&2
  fi
  [ -z "$own" ] || rm -f "$own"
  [ -n "$APP_WID" ] || return 1
  activate_window "$APP_WID" || true
  sleep 0.3
}
# activate_window WID [SECONDS]: raised and active, asked again until the window
# manager has done it (20 s at most), since a window left under another would
# take the clicks meant for it. Without a window manager, one request.
activate_window() {
  local deadline=$((SECONDS + ${2:-20}))
  while :; do
    xdotool windowactivate "$1" >/dev/null 2>&1
    [ -n "${XSESSION_WM:-}" ] || return 0
    for _ in 1 2 3 4 5; do
      [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
      sleep 0.1
    done
    [ "$SECONDS" -lt "$deadline" ] || { echo "window $1 not active within ${2:-20} s" >&2; return 1; }
  done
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
# app_wait: waits (up to 30 s) for the program started by app_launch to end
# and prints its exit status, or "timeout" (and ends it).
app_wait() {
  step "wait for the program to end" >&2
  for _ in $(seq 300); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$APP_PID" 2>/dev/null; then kill "$APP_PID"; echo "timeout"; return; fi
  for _ in $(seq 100); do [ -s "$APP_STATUS" ] && break; sleep 0.05; done
  cat "$APP_STATUS"
  rm -f "$APP_STATUS"
}

# layout_load TOOL: the windows' rectangles from the program's own layout
# tables (tools/layout_rects builds them offscreen and prints fmVklad_NAME="x y w
# h" per control, client coordinates), and the centres the scripts click.
layout_load() {
  local rects
  rects=$("$1" 2>/dev/null) && [ -n "$rects" ] || { echo "layout_load: no rectangles from $1" >&2; return 1; }
  eval "$rects"
  YEAR_FIELD=$(centre_of "$fmVklad_RxSpinEdit_Age")
  FEMALE_RADIO=$(centre_of "$fmVklad_RadioButton_Female")
  SUMPRIMARY_FIELD=$(centre_of "$fmVklad_RxSpinEditSumprimaryPayment")
  SALARY_FIELD=$(centre_of "$fmVklad_RxSpinEdit_Salary")
  YIELD_FIELD=$(centre_of "$fmVklad_RxSpinEdit_Yield")
  CALCULATE_BUTTON=$(centre_of "$fmVklad_BitBtn_Yes")
  EXIT_BUTTON=$(centre_of "$fmVklad_BitBtn_No")
  SUM_FIELD=$(centre_of "$fmVklad_Edit_SumPayment")
  LIABILITY_FIELD=$(centre_of "$fmVklad_Edit_Liability")
  PENSION_FIELD=$(centre_of "$fmVklad_Edit_Pension")
}
# outer_rect WID: "X Y W H" of the window with its window manager's frame
# (_NET_FRAME_EXTENTS; none without a window manager).
outer_rect() {
  # xwininfo, not xdotool: xdotool counts a reparented window's offset in its
  # frame twice.
  local info x y w h l=0 r=0 t=0 b=0 extents
  info=$(xwininfo -id "$1")
  x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  w=$(awk '/^ *Width:/ {print $NF}' <<<"$info")
  h=$(awk '/^ *Height:/ {print $NF}' <<<"$info")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p')
  [ -n "$extents" ] && IFS=', ' read -r l r t b <<<"$extents"
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}
# centred_rect "W H": where a window of that outer size belongs on the screen.
centred_rect() {
  local screen; screen=$(xdotool getdisplaygeometry)
  set -- $1 $screen
  echo "$((($3 - $1) / 2)) $((($4 - $2) / 2)) $1 $2"
}
# centre_of "X Y W H" -> "CX CY";  geometry_of "X Y W H" -> WxH+X+Y (ImageMagick)
centre_of() { set -- $1; echo "$(($1 + $3 / 2)) $(($2 + $4 / 2))"; }
geometry_of() { set -- $1; echo "${3}x$4+$1+$2"; }
