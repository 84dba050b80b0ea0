#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Screenshots of both windows as a person sees them, under Xvfb and openbox:
# the splash during its pause, the main window at its design size after one
# calculation, and the main window made smaller (scroll bars).
#   scripts/screenshots.sh [PROGRAM] [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/release/app/pension-estimate}
out=${2:-build/screenshots}
mkdir -p "$out"
source tests/lib/xsession.sh
source tests/lib/drive.sh
layout_load "$(dirname "$program")/../tools/layout_rects"
export LANG=ru_RU.UTF-8 LC_ALL=
XSESSION_SIZE=1280x1024 xsession_start

"$program" >/dev/null 2>&1 &
APP_PID=$!
splash=$(LC_ALL=C.UTF-8 timeout 10 xdotool search --sync --onlyvisible --name '^fmSplash$' | head -1)
sleep 1.5
import -window "$splash" -frame "$out/splash.png"
APP_WID=$(LC_ALL=C.UTF-8 timeout 30 xdotool search --sync --onlyvisible --name "$MAIN_TITLE" | head -1)
timeout 5 xdotool windowactivate --sync "$APP_WID" >/dev/null 2>&1 || true
sleep 0.5
import -window "$APP_WID" -frame "$out/main-start.png"
click_at $CALCULATE_BUTTON
sleep 0.3
import -window "$APP_WID" -frame "$out/main-design.png"
xdotool windowsize --sync "$APP_WID" 600 400 2>/dev/null || xdotool windowsize "$APP_WID" 600 400
sleep 0.5
import -window "$APP_WID" -frame "$out/main-small.png"
kill "$APP_PID" 2>/dev/null || true
ls -1 "$out"/*.png
