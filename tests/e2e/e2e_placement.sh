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

# launch LABEL: one start of the program; its outer rectangle must be centred.
launch() {
  step "$1"
  app_start "$program" || { check_fail "$1: main window"; return; }
  check_equal "$1: outer rectangle" "$(outer_rect "$APP_WID")" "$(centred_rect "$fmVklad_outer")"
  click_at $EXIT_BUTTON
  app_wait >/dev/null
}

( while :; do :; done ) &
busy=$!
trap 'kill $busy 2>/dev/null; xsession_stop' EXIT
for i in $(seq "$launches"); do launch "openbox, one core busy, launch $i"; done
kill $busy
xsession_stop_wm
for i in 1 2; do launch "no window manager, launch $i"; done
harness_end
