# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Writes OUT, a script that hands the bytes of WASM (base64) to boot.js: the
# core for a page opened from file://, which can't fetch the .wasm itself.
find_program(BASE64 base64 REQUIRED)
execute_process(COMMAND ${BASE64} -w0 ${WASM} OUTPUT_VARIABLE text RESULT_VARIABLE failed)
if(failed OR text STREQUAL "")
  message(FATAL_ERROR "base64 of ${WASM} failed")
endif()
file(WRITE ${OUT}.tmp "// The core's wasm for a page opened from file:// (generated from core.wasm).\nself.PensionCoreWasm = '${text}';\n")
file(RENAME ${OUT}.tmp ${OUT})
