#!/usr/bin/env bash
# Builds the Debian package, installs it with apt-get (so its computed
# dependencies are really resolved), checks what it installed, validates the
# desktop entry and metainfo, runs the installed program under Xvfb to its main
# window, and removes the package again.   scripts/package-check.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/package
scripts/build.sh package
(cd "$build" && rm -f ./*.deb && cpack -G DEB >/dev/null)
deb=$(ls "$PWD/$build"/pension-estimate_*.deb)
echo "package: $(basename "$deb")"
dpkg-deb -f "$deb" Depends | sed 's/^/  depends: /'

sudo=""; [ "$(id -u)" = 0 ] || sudo="sudo"
cleanup() { $sudo apt-get remove -y -qq pension-estimate >/dev/null 2>&1 || true; }
trap cleanup EXIT
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$deb" >/dev/null

passed=0 failed=0
check() { if eval "$2" >/dev/null 2>&1; then passed=$((passed + 1)); echo "ok   $1"; else failed=$((failed + 1)); echo "FAIL $1"; fi; }
id=io.github.pension_estimate
check "program on the PATH" "[ \"\$(command -v pension-estimate)\" = /usr/bin/pension-estimate ]"
check "desktop entry" "[ -f /usr/share/applications/$id.desktop ]"
check "metainfo" "[ -f /usr/share/metainfo/$id.metainfo.xml ]"
for size in 16 32 48 256; do
  check "icon ${size}x$size" "file /usr/share/icons/hicolor/${size}x$size/apps/$id.png | grep -q '$size x $size'"
done
check "ledger module installed" "ls /usr/lib/*/pension-estimate/pension-estimate-ledger.so"
check "command line on the PATH" "[ \"\$(pension-estimate-cli --year 2005 --format csv | tail -1)\" = 1967,m,15,15,8,8,2005,602245.92,1223221.59,5365.01 ]"
check "manual page of the command line" "[ -f /usr/share/man/man1/pension-estimate-cli.1.gz ]"
check "scalable icon" "[ -f /usr/share/icons/hicolor/scalable/apps/$id.svg ]"
check "desktop entry valid" "desktop-file-validate /usr/share/applications/$id.desktop"
check "metainfo valid" "appstreamcli validate --no-net /usr/share/metainfo/$id.metainfo.xml"
check "menu entry runs the installed program" "grep -qx 'Exec=pension-estimate' /usr/share/applications/$id.desktop"

source scripts/xsession.sh
source scripts/drive.sh
xsession_start
trap 'xsession_stop; cleanup' EXIT
export LANG=ru_RU.UTF-8 LC_ALL=
# Started as the menu would: the Exec line of the installed entry.
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/$id.desktop)
if app_start "$(command -v "$exec_line")"; then
  passed=$((passed + 1)); echo "ok   installed program reaches its main window"
  click_at $CALCULATE_BUTTON
  press F2
  check "installed program opens its ledger module" "[ -n \"\$(wait_window 'Расчёт по годам' 15)\" ]"
  xdotool windowactivate --sync "$APP_WID" >/dev/null 2>&1 || true
  click_at $EXIT_BUTTON
  rc=$(app_wait)
  check "installed program exits with 0" "[ '$rc' = 0 ]"
else
  failed=$((failed + 1)); echo "FAIL installed program reaches its main window"
fi
xsession_stop
cleanup
check "package removed" "! dpkg -s pension-estimate"
echo "package: $passed passed, $failed failed"
[ "$failed" = 0 ]
