# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Writes OUT from the scripts in FILES (a ;-list, each under DIR), one after
# another, each still its own function over the shared `Pension` object.
# The first line asks the browser to compile every function while the file
# streams in: most of them run on the way to the first result, and compiled
# lazily each would be compiled at its first call, on the page's one thread.
file(WRITE ${OUT}.tmp "//# allFunctionsCalledOnLoad\n")
foreach(f ${FILES})
  file(READ ${DIR}/${f} text)
  file(APPEND ${OUT}.tmp "// ---- ${f}\n${text}\n")
endforeach()
file(RENAME ${OUT}.tmp ${OUT})
