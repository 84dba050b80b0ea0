# Warnings for our own targets, and the sanitizer switch. Nothing here may relax
# floating-point semantics: the estimate depends on every operation being rounded.
add_library(project_flags INTERFACE)
target_compile_options(project_flags INTERFACE -Wall -Wextra -Wpedantic)
if(PENSION_SANITIZE)
  target_compile_options(project_flags INTERFACE -fsanitize=${PENSION_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(project_flags INTERFACE -fsanitize=${PENSION_SANITIZE})
endif()
