#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs on Debian 12 what building and running the program needs, and
# what its tests and benchmarks need. Safe to run again: installs only what is
# missing.
#   scripts/setup.sh          the native build, its tests and benchmarks, and
#                             the locales the tests use (the test command's)
#   scripts/setup.sh run      only building and running the program, with a
#                             virtual display for a machine without one
#                             (scripts/run.sh's)
#   scripts/setup.sh cross    also the ARM cross compilers, their libraries
#                             (Debian multiarch) and qemu-user
#   scripts/setup.sh web      also emscripten and node (the web page's build)
#   scripts/setup.sh web-test also chromium and npm (the web page's tests)
# Several may be given: scripts/setup.sh cross web-test
set -euo pipefail
sudo=""; [ "$(id -u)" = 0 ] || sudo="sudo"

# The program and the command line: compiler, Qt, libraries, fonts; Xvfb,
# openbox and the X clients that drive the program on a virtual display.
run_packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-svg-dev libxcb1-dev qt6-qpa-plugins libjpeg62-turbo-dev
  qt6-charts-dev libqt6opengl6-dev qt6-translations-l10n libcli11-dev libcsv-dev gettext
  fonts-liberation2 fonts-dejavu-core
  xvfb xauth openbox xdotool xclip x11-utils x11-xkb-utils
)
# The tests and benchmarks: the test libraries and the MPFR reference, PDF
# pages as pictures, screenshots, the package's checks, the accessibility
# bus, the locales.
test_packages=(
  bc libjpeg-turbo-progs poppler-utils
  libgtest-dev libbenchmark-dev libmpfr-dev libgmp-dev
  imagemagick desktop-file-utils appstream dpkg-dev file binutils locales lintian mmdebstrap man-db
  dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0
)

packages=("${run_packages[@]}")
tests=1
if [ "${1:-}" = run ]; then
  tests=0
  shift
fi
if ((tests)); then packages+=("${test_packages[@]}"); fi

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
((tests)) || exit 0
for loc in ru_RU en_US; do
  if ! locale -a 2>/dev/null | grep -qi "^${loc}\.utf-\?8$"; then
    $sudo localedef -i "$loc" -f UTF-8 "$loc.UTF-8"
  fi
done
