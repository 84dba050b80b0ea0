# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced: starts a private Xvfb display with openbox and a us,ru keyboard, and
# stops both when the sourcing shell exits. Sets DISPLAY.
#   XSESSION_SIZE=1024x768 (default 1280x1024)
# Every wait here is bounded; a session that doesn't come up says which part
# didn't, and xsession_start fails.

# xsession_wait SECONDS COMMAND...: until the command succeeds, at most so long.
xsession_wait() {
  local deadline=$((SECONDS + $1)); shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}
xsession_start() {
  local size=${XSESSION_SIZE:-1280x1024} numfile
  numfile=$(mktemp)
  # The server picks a free display itself and writes its number once it
  # accepts connections: no window between choosing a number and taking it,
  # whatever other X servers start at the same moment. -noreset: by default
  # the server starts over when its last client leaves, and refuses a client
  # that connects meanwhile (with no window manager, the program's next start
  # found "could not connect to display").
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$numfile" >/dev/null 2>&1 &
  XSESSION_XVFB=$! XSESSION_WM=""
  trap xsession_stop EXIT
  xsession_has_number() { grep -q '^[0-9][0-9]*$' "$numfile" || ! kill -0 "$XSESSION_XVFB" 2>/dev/null; }
  xsession_wait 60 xsession_has_number || true
  local n; n=$(head -1 "$numfile"); rm -f "$numfile"
  if ! [[ "$n" =~ ^[0-9]+$ ]]; then
    echo "xsession: Xvfb gave no display number within 60 s" >&2
    return 1
  fi
  export DISPLAY=":$n"
  echo "xsession: Xvfb on $DISPLAY (${size})"
  xsession_wait 20 timeout 10 xdpyinfo >/dev/null 2>&1 || { echo "xsession: $DISPLAY does not answer" >&2; return 1; }
  openbox >/dev/null 2>&1 &
  XSESSION_WM=$!
  # xdotool drops Cyrillic characters unless the layout has them.
  timeout 10 setxkbmap -layout us,ru >/dev/null 2>&1 || true
  xsession_wm_up() { timeout 10 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window; }
  xsession_wait 30 xsession_wm_up || { echo "xsession: openbox did not start within 30 s" >&2; return 1; }
  # openbox announces itself a little before it answers requests; until
  # then a program asking for its frame extents gets no answer in time and
  # goes on without a frame. Ready once it has framed a window of its own.
  xmessage -name xsession-probe -timeout 30 ready >/dev/null 2>&1 &
  local probe=$!
  xsession_framed() {
    local wid
    wid=$(timeout 10 xdotool search --classname '^xsession-probe$' 2>/dev/null | head -1)
    [ -n "$wid" ] && timeout 10 xprop -id "$wid" _NET_FRAME_EXTENTS 2>/dev/null | grep -q =
  }
  xsession_wait 30 xsession_framed || echo "xsession: openbox framed no window within 30 s; going on" >&2
  kill "$probe" 2>/dev/null || true
  wait "$probe" 2>/dev/null || true
}
# xsession_reap PID...: ends the processes, with SIGKILL for any still there
# after 5 s.
xsession_reap() {
  local pid
  for pid in "$@"; do
    [ -n "$pid" ] || continue
    kill "$pid" 2>/dev/null || continue
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
# xsession_stop_wm: the display without a window manager from here on.
xsession_stop_wm() { xsession_reap "${XSESSION_WM:-}"; XSESSION_WM=""; }
xsession_stop() {
  xsession_reap "${XSESSION_WM:-}" "${XSESSION_XVFB:-}"
  XSESSION_WM="" XSESSION_XVFB=""
}
