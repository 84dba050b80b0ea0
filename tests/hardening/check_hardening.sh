#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Reads the built program's ELF and checks the hardening Debian builds with:
# PIE, full RELRO, stack protector, _FORTIFY_SOURCE, non-executable stack.
#   check_hardening.sh BINARY
set -uo pipefail
bin=$1
source "$(dirname "$0")/../lib/harness.sh"
harness_begin hardening
yes() { "$@" >/dev/null 2>&1 && echo 1 || echo 0; }

header=$(readelf -hW "$bin") segments=$(readelf -lW "$bin") dynamic=$(readelf -dW "$bin")
symbols=$(readelf --dyn-syms -W "$bin" | awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }')

check_flag "position independent executable" "$(yes grep -qE 'Type:[[:space:]]+DYN' <<<"$header")"
check_flag "PIE flag" "$(yes grep -qE 'FLAGS_1.*PIE' <<<"$dynamic")"
check_flag "RELRO segment" "$(yes grep -q GNU_RELRO <<<"$segments")"
check_flag "full RELRO: bound now" "$(yes grep -qE 'BIND_NOW|FLAGS.*NOW' <<<"$dynamic")"
check_flag "stack not executable" "$(awk '$1 == "GNU_STACK" { print ($7 ~ /E/) ? 0 : 1 }' <<<"$segments")"
check_flag "stack protector" "$(yes grep -qx __stack_chk_fail <<<"$symbols")"
# Fortified: as Debian's hardening-check judges it, some checked libc call is
# present; calls whose buffer size the compiler cannot see stay unchecked.
protectable=$(grep -cxE '(memcpy|memmove|memset|strcpy|strcat|strncpy|stpcpy|sprintf|snprintf|vsprintf|vsnprintf|fprintf|printf|vfprintf|vprintf|read|fgets|realpath)' <<<"$symbols")
protected=$(grep -cE '^__.*_chk$' <<<"$symbols")
check_flag "fortified libc calls ($protected checked, $protectable protectable unchecked)" \
  "$([ "$protected" -gt 0 ] || [ "$protectable" = 0 ] && echo 1 || echo 0)"
harness_end
