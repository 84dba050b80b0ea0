#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what building, testing and benchmarking need on Debian 12, and the
# locales the tests use. Safe to run again: installs only what is missing.
#   scripts/setup.sh          the native build and its tests
#   scripts/setup.sh cross    also the ARM cross compilers, their libraries
#                             (Debian multiarch) and qemu-user
#   scripts/setup.sh web      also emscripten and node (the web page's build)
#   scripts/setup.sh web-test also chromium and npm (the web page's tests)
# Several may be given: scripts/setup.sh cross web-test
set -euo pipefail
sudo=""; [ "$(id -u)" = 0 ] || sudo="sudo"

packages=(
  cmake g++ make pkg-config bc
  qt6-base-dev qt6-svg-dev libxcb1-dev qt6-qpa-plugins libjpeg62-turbo-dev libjpeg-turbo-progs
  qt6-charts-dev libqt6opengl6-dev qt6-translations-l10n libcli11-dev libcsv-dev gettext poppler-utils
  libgtest-dev libbenchmark-dev libmpfr-dev libgmp-dev
  xvfb xauth openbox xdotool xclip x11-utils x11-xkb-utils imagemagick fonts-liberation2 fonts-dejavu-core
  desktop-file-utils appstream dpkg-dev file binutils locales lintian mmdebstrap man-db
  dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0
)

for mode in "$@"; do
  case $mode in
    cross)
      packages+=(qemu-user g++-aarch64-linux-gnu g++-arm-linux-gnueabihf)
      for arch in arm64 armhf; do
        packages+=("libmpfr-dev:$arch" "libgmp-dev:$arch" "libgtest-dev:$arch")
        if ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
          $sudo dpkg --add-architecture "$arch"
        fi
      done
      ;;
    web | web-test)
      # emscripten's optimiser needs acorn from Debian's node modules.
      packages+=(emscripten node-acorn)
      # Debian 12's node is 18: tests/web pins playwright-core to the last release that runs on it.
      command -v node >/dev/null || packages+=(nodejs)
      if [ "$mode" = web-test ]; then
        packages+=(chromium)
        # A node from elsewhere brings its own npm; Debian's would conflict with it.
        command -v npm >/dev/null || packages+=(npm)
      fi
      ;;
    *) echo "setup: unknown mode $mode" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# A new machine has only C and POSIX; the window tests switch locales.
for loc in ru_RU en_US; do
  if ! locale -a 2>/dev/null | grep -qi "^${loc}\.utf-\?8$"; then
    $sudo localedef -i "$loc" -f UTF-8 "$loc.UTF-8"
  fi
done
