// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the module's windows first open.

#include <QSize>

class QWidget;

// A window's first place: its size bounded by the screen's free area (the
// frame the window manager draws round the owner counted too), centred over
// `over` (its owner when null) and moved inside that area.
void placeWindowOver(QWidget *window, QSize preferred, QWidget *over = nullptr);
