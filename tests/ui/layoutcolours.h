// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The colours of the layouts' fonts written out, not taken from the code that
// maps them: the classic palette's window and menu text are black.

#include "controls/layout.h"

#include <QColor>

inline QColor seenColour(layout::Colour colour)
{
    switch (colour) {
    case layout::Colour::WindowText: return QColor(0x00, 0x00, 0x00);
    case layout::Colour::MenuText: return QColor(0x00, 0x00, 0x00);
    case layout::Colour::Navy: return QColor(0x00, 0x00, 0x80);
    case layout::Colour::Black: return QColor(0x00, 0x00, 0x00);
    }
    return {};
}
