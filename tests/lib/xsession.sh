# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced: starts a private Xvfb display with openbox and a us,ru keyboard, and
# stops both when the sourcing shell exits. Sets DISPLAY.
#   XSESSION_SIZE=1024x768 (default 1280x1024)
xsession_start() {
  local size=${XSESSION_SIZE:-1280x1024}
  local n
  for n in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
  done
  Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
  XSESSION_XVFB=$!
  export DISPLAY=":$n"
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
  openbox >/dev/null 2>&1 &
  XSESSION_WM=$!
  # xdotool drops Cyrillic characters unless the layout has them.
  setxkbmap -layout us,ru >/dev/null 2>&1 || true
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.05; done
  # openbox announces itself some 100-200 ms before it answers requests; until
  # then a program asking for its frame extents gets no answer in time and
  # goes on without a frame. Ready once it has framed a window of its own.
  xmessage -name xsession-probe -timeout 10 ready >/dev/null 2>&1 &
  local probe=$! wid=""
  for _ in $(seq 100); do
    [ -n "$wid" ] || wid=$(xdotool search --classname '^xsession-probe$' 2>/dev/null | head -1) || true
    [ -n "$wid" ] && xprop -id "$wid" _NET_FRAME_EXTENTS 2>/dev/null | grep -q = && break
    sleep 0.02
  done
  kill "$probe" 2>/dev/null || true
  wait "$probe" 2>/dev/null || true
  trap xsession_stop EXIT
}
# xsession_stop_wm: the display without a window manager from here on.
xsession_stop_wm() {
  kill "$XSESSION_WM" 2>/dev/null || true
  wait "$XSESSION_WM" 2>/dev/null || true
}
xsession_stop() {
  kill "$XSESSION_WM" "$XSESSION_XVFB" 2>/dev/null || true
  wait "$XSESSION_WM" "$XSESSION_XVFB" 2>/dev/null || true
}
