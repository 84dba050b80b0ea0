# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# WebAssembly with Debian's emscripten. Its optimiser (a node script) needs
# acorn, which Debian installs among its node modules: the `web` preset sets
# NODE_PATH for the configure and build steps. long double is IEEE binary128
# there and MPFR is not packaged, so the core takes the built-in software
# Extended.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
set(ESTIMATE_SOFT_EXTENDED ON CACHE BOOL "long double is not the x87 format here" FORCE)
set(ESTIMATE_SOFT_FLOAT builtin CACHE STRING "MPFR is not packaged for WebAssembly" FORCE)
