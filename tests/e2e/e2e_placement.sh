#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The main window's outer rectangle (frame included) is centred on every
# launch: under openbox with one core kept busy, where the frame used to be
# learnt too late, and with no window manager at all.
#   e2e_placement.sh PROGRAM [LAUNCHES]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/harness.sh"
source "$here/../lib/xsession.sh"
source "$here/../lib/drive.sh"
program=$1 launches=${2:-20}
layout_load "$(dirname "$program")/../tools/layout_rects" || exit 1
export LANG=ru_RU.UTF-8 LC_ALL=
harness_begin e2e_placement
xsession_start || exit 1

# The busy core: a loop that runs from two seconds before a launch's splash
# ends until the program has ended, and is stopped in between. The main window
# is made and placed only once the splash's five seconds are up; before that
# the loop would only take the core from the machine's other work (a test
# command's builds).
busy=""
busy_from_splash_end() {  # in the background during one launch
  [ -n "$(wait_window '^fmSplash$' 30)" ] && sleep 3
  kill -CONT "$busy" 2>/dev/null
}

# launch LABEL: one start of the program; its outer rectangle must be centred.
launch() {
  step "$1"
  local waker=""
  if [ -n "$busy" ]; then busy_from_splash_end & waker=$!; fi
  app_start "$program" || check_fail "$1: main window"
  if [ -n "$APP_WID" ]; then
    check_equal "$1: outer rectangle" "$(outer_rect "$APP_WID")" "$(centred_rect "$fmVklad_outer")"
    click_at $EXIT_BUTTON
    app_wait >/dev/null
  fi
  if [ -n "$waker" ]; then
    kill "$waker" 2>/dev/null; wait "$waker" 2>/dev/null
    kill -STOP "$busy"
  fi
}

( while :; do :; done ) &
busy=$!
kill -STOP "$busy"
trap 'kill -CONT $busy 2>/dev/null; kill $busy 2>/dev/null; xsession_stop' EXIT
for i in $(seq "$launches"); do launch "openbox, one core busy, launch $i"; done
kill -CONT "$busy"; kill "$busy"
busy=""
xsession_stop_wm
for i in 1 2; do launch "no window manager, launch $i"; done
harness_end
