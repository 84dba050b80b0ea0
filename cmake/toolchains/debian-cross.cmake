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
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/${triplet})
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L /usr/${triplet})
endif()
