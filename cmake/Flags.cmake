# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Warnings for our own targets, and the sanitizer switch. Nothing here may relax
# floating-point semantics: the estimate depends on every operation being rounded.
add_library(project_flags INTERFACE)
target_compile_options(project_flags INTERFACE -Wall -Wextra -Wpedantic)
if(PENSION_SANITIZE)
  target_compile_options(project_flags INTERFACE -fsanitize=${PENSION_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(project_flags INTERFACE -fsanitize=${PENSION_SANITIZE})
endif()

# Hardened as Debian builds its packages: PIE, full RELRO, stack protector,
# _FORTIFY_SOURCE=2 (needs optimisation; left out under sanitizers, which
# replace those checks), non-executable stack, and control-flow protection in
# each architecture's own form (-fcf-protection on x86, -mbranch-protection on
# ARM). Each flag is added only where the compiler takes it, so every target
# builds hardened with what it has.
# Checked on the built program by the hardening test.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
if(PENSION_HARDEN)
  include(CheckCXXCompilerFlag)
  include(CheckLinkerFlag)
  foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection -mbranch-protection=standard)
    string(MAKE_C_IDENTIFIER "PENSION_HAS${flag}" var)
    check_cxx_compiler_flag(${flag} ${var})
    if(${var})
      add_compile_options(${flag})
    endif()
  endforeach()
  if(NOT PENSION_SANITIZE)
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  endif()
  foreach(flag -Wl,-z,relro -Wl,-z,now -Wl,-z,noexecstack)
    string(MAKE_C_IDENTIFIER "PENSION_HAS${flag}" var)
    check_linker_flag(CXX ${flag} ${var})
    if(${var})
      add_link_options(${flag})
    endif()
  endforeach()
endif()
