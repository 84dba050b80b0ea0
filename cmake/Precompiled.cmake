# SPDX-FileCopyrightText: 2026 The pension-estimate developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A precompiled header of the Qt Widgets headers most of the ledger's sources
# include: parsed once for the library's two dozen sources, not once for each
# (the sanitized build, where parsing costs most, gains most). A test
# executable of one source would gain nothing: building the header costs more
# than parsing it.
option(PENSION_PCH "Precompile the Qt headers of the Qt libraries with many sources" ON)
if(PENSION_PCH)
  target_precompile_headers(ledgerwindow PRIVATE
    <algorithm> <functional> <memory> <vector>
    <QApplication> <QGroupBox> <QHBoxLayout> <QLabel> <QPainter> <QPushButton>
    <QScreen> <QSpinBox> <QString> <QStringList> <QTextDocument> <QVBoxLayout> <QWidget>)
  # A compiler cache would have to be told to trust the header's defines and
  # times; it is left out for this one library instead.
  set_target_properties(ledgerwindow PROPERTIES CXX_COMPILER_LAUNCHER "")
endif()
