# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Shared by the Debian cross toolchain files: ${triplet} names the target.
set(CMAKE_C_COMPILER ${triplet}-gcc)
set(CMAKE_CXX_COMPILER ${triplet}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${triplet})
# Headers are shared in /usr/include, libraries are in /usr/lib/${triplet}.
set(CMAKE_FIND_ROOT_PATH /usr/${triplet} /usr)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
string(REGEX REPLACE "-.*" "" qemu_arch ${triplet})
if(qemu_arch STREQUAL "aarch64")
  # A real core (Neoverse N1, ARMv8.2, as in 64-bit ARM servers) rather than
  # qemu's default "max", whose extra extensions the core never needs and
  # under which its tests ran markedly slower.
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -cpu neoverse-n1 -L /usr/${triplet})
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L /usr/${triplet})
endif()
# The same emulator for the scripts (scripts/test.sh runs the digest under it).
set(PENSION_EMULATOR "${CMAKE_CROSSCOMPILING_EMULATOR}" CACHE INTERNAL "")
