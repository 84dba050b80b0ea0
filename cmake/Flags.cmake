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
# replace those checks), non-executable stack. Checked on the built program by
# the hardening test.
option(PENSION_HARDEN "Build with Debian's hardening flags" ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
if(PENSION_HARDEN)
  add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection)
  if(NOT PENSION_SANITIZE)
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  endif()
  add_link_options(-Wl,-z,relro -Wl,-z,now -Wl,-z,noexecstack)
endif()
