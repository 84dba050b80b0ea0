#!/usr/bin/env bash
# Reads the built program's ELF and checks the hardening Debian builds with:
# PIE, full RELRO, stack protector, _FORTIFY_SOURCE, non-executable stack.
#   check_hardening.sh BINARY
set -uo pipefail
bin=$1
passed=0 failed=0
check() { if [ "$2" = 1 ]; then passed=$((passed + 1)); echo "ok   $1"; else failed=$((failed + 1)); echo "FAIL $1"; fi; }
yes() { "$@" >/dev/null 2>&1 && echo 1 || echo 0; }

header=$(readelf -hW "$bin") segments=$(readelf -lW "$bin") dynamic=$(readelf -dW "$bin")
symbols=$(readelf --dyn-syms -W "$bin" | awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }')

check "position independent executable" "$(yes grep -qE 'Type:[[:space:]]+DYN' <<<"$header")"
check "PIE flag" "$(yes grep -qE 'FLAGS_1.*PIE' <<<"$dynamic")"
check "RELRO segment" "$(yes grep -q GNU_RELRO <<<"$segments")"
check "full RELRO: bound now" "$(yes grep -qE 'BIND_NOW|FLAGS.*NOW' <<<"$dynamic")"
check "stack not executable" "$(awk '$1 == "GNU_STACK" { print ($7 ~ /E/) ? 0 : 1 }' <<<"$segments")"
check "stack protector" "$(yes grep -qx __stack_chk_fail <<<"$symbols")"
# Fortified: as Debian's hardening-check judges it, some checked libc call is
# present; calls whose buffer size the compiler cannot see stay unchecked.
protectable=$(grep -cxE '(memcpy|memmove|memset|strcpy|strcat|strncpy|stpcpy|sprintf|snprintf|vsprintf|vsnprintf|fprintf|printf|vfprintf|vprintf|read|fgets|realpath)' <<<"$symbols")
protected=$(grep -cE '^__.*_chk$' <<<"$symbols")
check "fortified libc calls ($protected checked, $protectable protectable unchecked)" \
  "$([ "$protected" -gt 0 ] || [ "$protectable" = 0 ] && echo 1 || echo 0)"
echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
