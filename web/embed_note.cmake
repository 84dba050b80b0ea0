# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Writes OUT from IN with the desktop's note (NOTE) in place of the marker
# <!-- note.html -->: one text for both, its {{name}} placeholders filled by the page. A
# page opened from file:// can't fetch a file, so the note travels inside it.
file(READ ${IN} page)
file(READ ${NOTE} note)
set(marker "<!-- note.html -->")
string(FIND "${page}" "${marker}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${IN} has no ${marker} for the note")
endif()
string(REPLACE "${marker}" "${note}" page "${page}")
file(WRITE ${OUT} "${page}")
