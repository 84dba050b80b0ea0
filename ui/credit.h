// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The maker's credit shown in both windows: the program, then its authors and
// year, in the same font in both.

#include "controls/layout.h"

inline constexpr layout::Font kCreditFont{"Arial", 13, true, layout::Colour::Black};
inline constexpr const char *kCreditText = "Оценка накопительной пенсии\nРазработчики pension-estimate, 2026";
