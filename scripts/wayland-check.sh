#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Starts the program as users of a Wayland session meet it, under a headless
# weston: through XWayland, and natively (qt6-wayland). Prints, for each way,
# the windows the program made with their sizes, from the protocol itself
# (xwininfo on XWayland; WAYLAND_DEBUG natively).
#   scripts/wayland-check.sh [PROGRAM]   (needs weston, xwayland, qt6-wayland)
set -uo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/release/app/pension-estimate}")
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
log=$(mktemp)
weston --backend=headless-backend.so --socket=wayland-check --width=1280 --height=1024 --xwayland \
  --idle-time=0 >"$log" 2>&1 &
weston=$!
trap 'kill $weston 2>/dev/null; rm -f "$log"' EXIT
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/wayland-check" ] && break; sleep 0.05; done

echo "== through XWayland"
# XWayland starts on the first X client; weston names its display in its log.
display=$(for _ in $(seq 100); do sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$log" | head -1 && break; sleep 0.05; done | head -1)
display=${display:-:0}
DISPLAY=$display WAYLAND_DISPLAY= QT_QPA_PLATFORM=xcb timeout 12 "$program" >/dev/null 2>&1 &
pid=$!
for t in 2 7; do
  sleep $((t == 2 ? 2 : 5))
  for w in $(DISPLAY=$display xdotool search --onlyvisible --pid $pid 2>/dev/null); do
    echo "at ${t} s: $(DISPLAY=$display xdotool getwindowname "$w") $(DISPLAY=$display xwininfo -id "$w" | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {print w "x" h}')"
  done
done
kill $pid 2>/dev/null; wait $pid 2>/dev/null

echo "== natively on Wayland"
trace=$(mktemp)
WAYLAND_DISPLAY=wayland-check QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client timeout 9 "$program" >/dev/null 2>"$trace"
echo "toplevels made: $(grep -c 'xdg_surface@[0-9]*.get_toplevel' "$trace")"
grep -o 'xdg_toplevel@[0-9]*.set_title("[^"]*")' "$trace" | sort | uniq -c | sed 's/^/  /'
echo "buffer sizes attached (width x height, count):"
grep -o 'wl_shm_pool@[0-9]*.create_buffer(new id wl_buffer@[0-9]*, [0-9]*, [0-9]*, [0-9]*' "$trace" \
  | awk -F', ' '{print "  " $3 "x" $4}' | sort | uniq -c
rm -f "$trace"
