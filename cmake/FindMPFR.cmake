# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Finds MPFR and the GMP it builds on, and gives the imported target MPFR::MPFR.
# Used by the software Extended and by the tests' correctly rounded reference.
find_path(MPFR_INCLUDE_DIR mpfr.h)
# MPFR_STATIC links the static libraries. The builds made only to be tested
# call MPFR some hundred million times; linked in, a call needs no PLT and
# MPFR's thread-local state no __tls_get_addr, which halves the time of the
# tests that lean on it (and more under qemu-user).
option(MPFR_STATIC "Link MPFR and GMP statically" OFF)
if(MPFR_STATIC)
  foreach(found MPFR_LIBRARY MPFR_GMP_LIBRARY)  # a shared one found before the option was on
    if(${found} AND NOT ${found} MATCHES "\\.a$")
      unset(${found} CACHE)
    endif()
  endforeach()
  find_library(MPFR_LIBRARY NAMES libmpfr.a)
  find_library(MPFR_GMP_LIBRARY NAMES libgmp.a)
else()
  find_library(MPFR_LIBRARY mpfr)
  find_library(MPFR_GMP_LIBRARY gmp)
endif()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(MPFR REQUIRED_VARS MPFR_LIBRARY MPFR_GMP_LIBRARY MPFR_INCLUDE_DIR)

if(MPFR_FOUND AND NOT TARGET MPFR::MPFR)
  add_library(MPFR::MPFR UNKNOWN IMPORTED)
  set_target_properties(MPFR::MPFR PROPERTIES
    IMPORTED_LOCATION "${MPFR_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${MPFR_INCLUDE_DIR}"
    INTERFACE_LINK_LIBRARIES "${MPFR_GMP_LIBRARY}")
endif()
mark_as_advanced(MPFR_INCLUDE_DIR MPFR_LIBRARY MPFR_GMP_LIBRARY)
