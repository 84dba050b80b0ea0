#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what building and running the program needs (the tests' packages
# are the test command's), builds the program and starts it. Without a
# display it runs the program on a virtual one, does one calculation with the
# defaults as a person would, saves a screenshot and prints the three results.
#   scripts/run.sh --web   builds the web page instead and prints its address
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --web ]; then
  scripts/setup.sh run web
  scripts/build.sh web
  echo "The web page (static files, works from disk or any static server): $PWD/build/web/site"
  echo "Open: file://$PWD/build/web/site/index.html"
  exit 0
fi
scripts/setup.sh run
scripts/build.sh app
program=build/app/app/pension-estimate

if [ -n "${WAYLAND_DISPLAY:-}" ] || { [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; }; then
  exec "$program"
fi

echo "No display found: starting the program on a virtual display (Xvfb) and using it once."
source tests/lib/xsession.sh
source tests/lib/drive.sh
layout_load build/app/tools/layout_rects
xsession_start
app_start "$program"
click_at $CALCULATE_BUTTON
sum=$(read_field $SUM_FIELD)
liability=$(read_field $LIABILITY_FIELD)
pension=$(read_field $PENSION_FIELD)
mkdir -p build/screenshots
shot=build/screenshots/main-window.png
# shellcheck disable=SC2046  # the rectangle is four words
QT_LOGGING_RULES="default.warning=false" build/app/tools/grab_screen $(outer_rect "$APP_WID") "$shot"
echo "Calculated with the window's defaults, current year $(date +%Y):"
echo "  Сумма взносов:           $sum"
echo "  Величина обязательств:   $liability"
echo "  Ожидаемый размер пенсии: $pension"
echo "Screenshot of the main window: $PWD/$shot"
click_at $EXIT_BUTTON
echo "The program ended with exit code $(app_wait)."
