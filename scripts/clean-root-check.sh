#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the package into a fresh Debian 12 minbase root, where nothing but
# its Depends can make it work: the root is made by mmdebstrap from this
# machine's own apt sources, the package is installed there without
# Recommends, the program is started from the root on a virtual display to its
# main window (which must look exactly as the build tree's program draws it),
# closed, and purged; nothing of it may remain. Prints what the package pulls
# in, with and without Recommends.
#   scripts/clean-root-check.sh [PACKAGE.deb]   (default: builds build/package)
# PACKAGE_BUILD=DIR: the build tree the package was made from (build/package),
# whose program is drawn beside the installed one.
set -euo pipefail
cd "$(dirname "$0")/.."
source tests/lib/harness.sh
source tests/lib/fresh_root.sh
harness_begin "clean root"
build=${PACKAGE_BUILD:-build/package}

deb=${1:-}
if [ -z "$deb" ]; then
  scripts/build.sh package >/dev/null
  (cd build/package && rm -f ./*.deb && cpack -G DEB >/dev/null)
  deb=$(ls "$PWD"/build/package/pension-estimate_*.deb)
fi
deb=$(realpath "$deb")
root=$(mktemp -d /tmp/clean-root.XXXXXX)
cleanup() { fresh_root_remove "$root"; }
trap cleanup EXIT
in_root() { $SUDO chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }
# installed: "COUNT KIB" of the packages installed in the root.
installed() { in_root dpkg-query -W -f='${db:Status-Abbrev} ${Installed-Size}\n' | awk '/^ii/ {n++; k += $2} END {print n, k}'; }

# The X server's socket folder, shared with the root, exists before any X
# server has run.
$SUDO mkdir -p -m 1777 /tmp/.X11-unix
fresh_root_make "$root" proc dev tmp/.X11-unix
$SUDO cp "$deb" "$root/var/cache/pension-estimate.deb"
in_root apt-get update -qq
read -r base_n base_k < <(installed)

# With Recommends: what apt would add, from a simulation.
mapfile -t with_recommends < <(in_root apt-get install -s /var/cache/pension-estimate.deb | awk '/^Inst / {print $2}')
others=()
for p in "${with_recommends[@]}"; do [ "$p" = pension-estimate ] || others+=("$p"); done
rec_k=$(in_root apt-cache show --no-all-versions "${others[@]}" | awk '/^Installed-Size:/ {k += $2} END {print k + 0}')
rec_k=$((rec_k + $(dpkg-deb -f "$deb" Installed-Size)))

check "installs without Recommends" \
  in_root apt-get install -y -qq --no-install-recommends /var/cache/pension-estimate.deb
read -r new_n new_k < <(installed)
echo "clean root: without Recommends $((new_n - base_n)) packages, $(((new_k - base_k) / 1024)) MiB installed"
echo "clean root: with Recommends ${#with_recommends[@]} packages, $((rec_k / 1024)) MiB installed"
mapfile -t files < <(in_root dpkg -L pension-estimate | while read -r f; do [ -f "$root$f" ] && echo "$f"; done)
check "package lists its files" test "${#files[@]}" -gt 10
# The ledger's amounts, its PDF's and its chart's end in ₽, which no font of
# Liberation has: without one that has it, they show a box, and the PDF keeps
# no text for them. The root's own fonts, listed by this machine's fc-list.
fc_dir=$(mktemp -d)
printf '<?xml version="1.0"?>\n<fontconfig><dir>%s/usr/share/fonts</dir><cachedir>%s</cachedir></fontconfig>\n' \
  "$root" "$fc_dir" >"$fc_dir/fonts.conf"
rouble_fonts=$(FONTCONFIG_FILE=$fc_dir/fonts.conf fc-list ':charset=20bd' family | sort -u | paste -sd, -)
rm -rf "$fc_dir"
check_flag "a font in the root has the rouble sign ₽" "$([ -n "$rouble_fonts" ] && echo 1 || echo 0)" "(${rouble_fonts:-none})"

# The program from the root, on a display of this machine.
source tests/lib/xsession.sh
source tests/lib/drive.sh
layout_load "$build/tools/layout_rects"
xsession_start
trap 'xsession_stop; cleanup' EXIT
shots=build/screenshots
mkdir -p "$shots"
if app_start "$build/app/pension-estimate" && [ -f "$build/app/pension-estimate" ]; then
  import -window "$APP_WID" "$shots/build-tree-main-window.png"
  click_at $EXIT_BUTTON
  app_wait >/dev/null
fi
runner=$(mktemp)
printf '#!/bin/sh\nexec %s chroot "%s" env -i PATH=/usr/bin:/bin LANG=C.UTF-8 DISPLAY=%s pension-estimate\n' \
  "$SUDO" "$root" "$DISPLAY" >"$runner"
chmod +x "$runner"
if app_start "$runner"; then
  check_ok "program from the root reaches its main window"
  import -window "$APP_WID" "$shots/clean-root-main-window.png"
  if [ -f "$shots/build-tree-main-window.png" ]; then
    # Up to the text caret (1 x 15 px), which may be mid-blink in either; a
    # missing font or style changes thousands of pixels.
    differing=$(compare -metric AE "$shots/build-tree-main-window.png" "$shots/clean-root-main-window.png" null: 2>&1 || true)
    check "main window drawn as by the build tree's program ($differing pixels differ)" test "$differing" -le 15
  fi
  click_at $EXIT_BUTTON
  check_equal "program from the root exits with" 0 "$(app_wait)"
else
  check_fail "program from the root reaches its main window"
fi
rm -f "$runner"
xsession_stop

purged() { in_root apt-get purge -y -qq pension-estimate && ! in_root dpkg -s pension-estimate; }
check "purged" purged
left=()
for f in "${files[@]}"; do [ -e "$root$f" ] && left+=("$f"); done
check_equal "files left after purge" "" "${left[*]}"
no_directory_left() { ! ls -d "$root"/usr/lib/*/pension-estimate "$root/usr/share/doc/pension-estimate" 2>/dev/null | grep -q .; }
check "no directory of its own left" no_directory_left
harness_end
