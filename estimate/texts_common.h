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

// A Russian count's word: 1, 21, 31… take `one`; 2–4, 22–24… `few`; the
// rest (0, 5–20, 11–14, 25–30…) `many`. countWord(21, "год", "года", "лет") -> "год".
inline std::string_view countWord(long long n, std::string_view one, std::string_view few, std::string_view many)
{
    const long long tens = n % 100, units = n % 10;
    if (tens >= 11 && tens <= 14)
        return many;
    return units == 1 ? one : units >= 2 && units <= 4 ? few : many;
}

// "21 год", "33 года", "61 год", "15 лет"; after "не меньше", "больше" and
// the like the genitive: "21 года", "33 лет".
inline std::string yearsText(long long n) { return std::to_string(n) + " " + std::string(countWord(n, "год", "года", "лет")); }
inline std::string yearsGenitive(long long n) { return std::to_string(n) + " " + std::string(countWord(n, "года", "лет", "лет")); }

inline std::string percent(long long value) { return std::to_string(value) + std::string(kNbsp) + "%"; }

inline std::string thousands(long long value)
{
    return std::to_string(value) + std::string(kNbsp) + std::string(ScaleWordOf(3)) + std::string(kRoubleSign);
}

// A rate in tenths of a per cent as a person writes it: 80 -> "8 %", 75 -> "7,5 %".
inline std::string rateText(long long tenths, DecimalSeparator separator)
{
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0)
        text += std::string(separator.utf8()) + std::to_string(tenths % 10);
    return text + std::string(kNbsp) + "%";
}

// (tenths / 1000) + 1 as a person writes it, at least two decimals: 80 ->
// "1,08", 75 -> "1,075", 100 -> "1,10".
inline std::string growthText(long long tenths, DecimalSeparator separator)
{
    char fraction[16];
    std::snprintf(fraction, sizeof fraction, "%03lld", tenths % 1000);
    std::string digits(fraction);
    if (digits.ends_with('0'))
        digits.pop_back();
    return std::to_string(1 + tenths / 1000) + std::string(separator.utf8()) + digits;
}

inline std::string grouped(Kopecks k, DecimalSeparator separator) { return FormatKopecks(k, separator, kDigitGroup); }

// The retirement age as the calculation year sees it: "наступает" in the very
// year, "наступил" in an earlier one.
inline std::string_view reachedWord(std::int64_t retirementYear, std::int64_t calculationYear)
{
    return retirementYear == calculationYear ? "наступает" : "наступил";
}

}  // namespace estimate
