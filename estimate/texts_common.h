// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Small helpers the words' files share. Internal to the estimate library.

#include "estimate/amount.h"
#include "estimate/template.h"
#include "estimate/texts.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace estimate {

inline constexpr std::string_view kNbsp = "\u00A0";

inline std::string fill(std::string_view text, const TemplateFigures &figures) { return FillTemplate(text, figures); }

inline std::string nobreak(std::string_view text) { return NoBreakHtml(text); }

inline std::string percent(long long value) { return std::to_string(value) + std::string(kNbsp) + "%"; }

inline std::string thousands(long long value)
{
    return std::to_string(value) + std::string(kNbsp) + std::string(ScaleWordOf(3)) + std::string(kRoubleSign);
}

// (percent / 100) + 1 as a person writes it: 8 -> "1,08".
inline std::string growthText(int percentValue, DecimalSeparator separator)
{
    char fraction[16];
    std::snprintf(fraction, sizeof fraction, "%02d", percentValue % 100);
    return std::to_string(1 + percentValue / 100) + std::string(separator.utf8()) + fraction;
}

inline std::string grouped(Kopecks k, DecimalSeparator separator) { return FormatKopecks(k, separator, kDigitGroup); }

}  // namespace estimate
