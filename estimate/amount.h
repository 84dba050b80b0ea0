// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An amount as it is shown, as a number: the whole kopecks FormatAmount rounds
// it to. Lets a front end add, compare, group and lay out shown amounts
// without reading a text back.

#include "estimate/extended.h"
#include "estimate/separator.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace estimate {

// Roubles * 100 + Cents, with 0 <= Cents < 100 (-0.01 is -1 rouble and 99).
// Differences of a few shown amounts, each below 10^18 roubles, still fit.
struct Kopecks {
    std::int64_t Roubles = 0;
    std::int32_t Cents = 0;

    friend Kopecks operator-(Kopecks a, Kopecks b)
    {
        Kopecks r{a.Roubles - b.Roubles, a.Cents - b.Cents};
        if (r.Cents < 0) {
            r.Cents += 100;
            --r.Roubles;
        }
        return r;
    }
    friend Kopecks operator+(Kopecks a, Kopecks b) { return a - (Kopecks{} - b); }
    friend auto operator<=>(const Kopecks &, const Kopecks &) = default;
};

// The kopecks FormatAmount shows for the amount; nothing for what it shows in
// the long form (10^18 and above), infinities and NaN.
std::optional<Kopecks> ShownKopecks(const Extended &amount);

// A narrow no-break space: the digit grouping people read amounts in, and
// the currency after a no-break space.
inline constexpr std::string_view kDigitGroup = "\u202F";
inline constexpr std::string_view kRoubleSign = "\u00A0\u20BD";

// "1234567" -> "1 234 567": group between each three digits from the right.
std::string GroupDigits(std::string_view digits, std::string_view group);

// "-1234,50", or with a group separator every three digits of the roubles
// ("1 234,50" with a narrow no-break space). FormatAmount's form when group is empty.
std::string FormatKopecks(Kopecks amount, DecimalSeparator separator, std::string_view group = {});

// The most bytes WriteAmount and WriteKopecks write, with a group separator of
// `groupBytes` bytes: a sign, 19 digits with six group separators, a separator
// of up to 4 bytes and the cents (the long form is shorter).
constexpr std::size_t AmountTextCapacity(std::size_t groupBytes) { return 26 + 6 * groupBytes; }
inline constexpr std::size_t kAmountTextCapacity = AmountTextCapacity(0);

// FormatKopecks' and FormatAmount's text written at `out`, which has room for
// AmountTextCapacity(group.size()) bytes; returns the end of it. No
// allocation: for writing many amounts straight into an output buffer.
char *WriteKopecks(char *out, Kopecks amount, DecimalSeparator separator, std::string_view group = {});
char *WriteAmount(char *out, const Extended &amount, DecimalSeparator separator, std::string_view group = {});

// For drawing only (a chart's points): about the amount as a double; 0 for
// infinities and NaN. Never shown as an amount.
double ApproximateDouble(const Extended &amount);

// FormatAmount with a checked separator, and grouping as FormatKopecks
// (the long form is never grouped).
std::string FormatAmount(const Extended &amount, DecimalSeparator separator, std::string_view group = {});

}  // namespace estimate
