# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Writes OUT from the scripts in FILES (a ;-list, each under DIR), one after
# another, each still its own function over the shared `Pension` object.
file(WRITE ${OUT}.tmp "")
foreach(f ${FILES})
  file(READ ${DIR}/${f} text)
  file(APPEND ${OUT}.tmp "// ---- ${f}\n${text}\n")
endforeach()
file(RENAME ${OUT}.tmp ${OUT})
