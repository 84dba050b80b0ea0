#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Debian package, installs it with apt-get (so its computed
# dependencies are really resolved), checks what it installed, validates the
# desktop entry and metainfo, runs the installed program under Xvfb to its main
# window, and removes the package again.   scripts/package-check.sh
# PACKAGE_BUILD=DIR makes the package from a build tree already built with the
# /usr prefix (the test command's build/release) instead of building the
# package preset.
set -euo pipefail
cd "$(dirname "$0")/.."
source tests/lib/harness.sh
harness_begin package
build=${PACKAGE_BUILD:-build/package}
if [ -z "${PACKAGE_BUILD:-}" ]; then
  scripts/build.sh package
elif ! grep -qx 'CMAKE_INSTALL_PREFIX:PATH=/usr' "$build/CMakeCache.txt"; then
  echo "package-check: $build is not configured with the /usr prefix" >&2
  exit 1
fi
(cd "$build" && rm -f ./*.deb && cpack -G DEB >/dev/null)
deb=$(ls "$PWD/$build"/pension-estimate_*.deb)
echo "package: $(basename "$deb")"
dpkg-deb -f "$deb" Depends | sed 's/^/  depends: /'

# Errors and warnings fail; the informational tags are printed for the
# reader. A lintian that could not look at the package (status past 1, as for
# an option it doesn't know) fails too, rather than passing on no output.
lintian_status=0
lintian_out=$(lintian --display-info "$deb" 2>/dev/null) || lintian_status=$?
[ -z "$lintian_out" ] || echo "$lintian_out" | sed 's/^/  lintian: /'
check "lintian ran (status $lintian_status)" test "$lintian_status" -le 1
check_equal "lintian: no errors or warnings" "$(echo "$lintian_out" | grep -cE '^(E|W): ')" 0

cleanup() { $SUDO apt-get remove -y -qq pension-estimate >/dev/null 2>&1 || true; }
trap cleanup EXIT
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "$deb" >/dev/null

id=io.github.pension_estimate
check_equal "program on the PATH" "$(command -v pension-estimate)" /usr/bin/pension-estimate
check "desktop entry" test -f "/usr/share/applications/$id.desktop"
check "metainfo" test -f "/usr/share/metainfo/$id.metainfo.xml"
icon_size_is() { file "/usr/share/icons/hicolor/${1}x$1/apps/$id.png" | grep -q "$1 x $1"; }
for size in 16 22 24 32 48 64 128 256 512; do
  check "icon ${size}x$size" icon_size_is "$size"
done
check "ledger module installed" compgen -G "/usr/lib/*/pension-estimate/pension-estimate-ledger.so"
check_equal "command line on the PATH" "$(pension-estimate-cli --year 2005 --format csv | tail -1)" \
  1967,m,15,15,8,8,2005,4,2002,15000.00,15000,602245.92,1223221.59,5365.01,264285.74,536790.74,2354.35,2002,false,5365.01,,0,,,,,,,,
for page in pension-estimate pension-estimate-cli; do
  check_equal "manual page $page(1)" "$(man -w "$page")" "/usr/share/man/man1/$page.1.gz"
done
check "Russian manual page" test -f /usr/share/man/ru/man1/pension-estimate-cli.1.gz
check "machine-readable copyright" grep -q '^License: GPL-3.0-or-later' /usr/share/doc/pension-estimate/copyright
version=$(dpkg-deb -f "$deb" Version)
check_equal "Debian changelog" "$(zcat /usr/share/doc/pension-estimate/changelog.Debian.gz | head -1 | grep -oF "($version)")" \
  "($version)"
check "desktop entry names the window class" grep -qx 'StartupWMClass=pension-estimate' "/usr/share/applications/$id.desktop"
check "scalable icon" test -f "/usr/share/icons/hicolor/scalable/apps/$id.svg"
check "desktop entry valid" desktop-file-validate "/usr/share/applications/$id.desktop"
check "metainfo valid" appstreamcli validate --no-net "/usr/share/metainfo/$id.metainfo.xml"
check "menu entry runs the installed program" grep -qx 'Exec=pension-estimate' "/usr/share/applications/$id.desktop"

source tests/lib/xsession.sh
source tests/lib/drive.sh
layout_load "$build/tools/layout_rects"
xsession_start
trap 'xsession_stop; cleanup' EXIT
export LANG=ru_RU.UTF-8 LC_ALL=
# Started as the menu would: the Exec line of the installed entry.
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/$id.desktop)
if app_start "$(command -v "$exec_line")"; then
  check_ok "installed program reaches its main window"
  check_equal "window class is the menu entry's StartupWMClass" "$(xprop -id "$APP_WID" WM_CLASS | grep -o ', "pension-estimate"$')" \
    ', "pension-estimate"'
  click_at $CALCULATE_BUTTON
  press F2
  check "installed program opens its ledger module" test -n "$(wait_window 'Расчёт по годам' 15)"
  # The ledger window opens over the main window, and on a busy machine it may
  # take the focus back after the main window was activated: the main window
  # has to stay active for a moment before the click.
  main_stays_active() { activate_window "$APP_WID" && sleep 0.5 && [ "$(xdotool getactivewindow 2>/dev/null)" = "$APP_WID" ]; }
  xsession_wait 30 main_stays_active || echo "the main window did not stay active" >&2
  click_at $EXIT_BUTTON
  rc=$(app_wait)
  check_equal "installed program exits with" "$rc" 0
else
  check_fail "installed program reaches its main window"
fi
xsession_stop
cleanup
check_flag "package removed" "$(dpkg -s pension-estimate >/dev/null 2>&1 && echo 0 || echo 1)"
harness_end
