# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Cross-building for 64-bit ARM with Debian's cross compiler and multiarch
# libraries (libmpfr-dev:arm64, libgmp-dev:arm64, libgtest-dev:arm64); tests run
# under qemu-user. long double there is IEEE binary128, so the software
# Extended is chosen.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(triplet aarch64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
