// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimate/inputs.h"

#include <utility>

namespace estimate {

namespace {

constexpr std::int64_t kMaxUnits = 1'000'000'000'000'000;  // 10^15

// The length of the space at the front of text (ASCII space or tab, U+00A0,
// U+202F, as copied from a statement), 0 when none.
std::size_t spaceAt(std::string_view text)
{
    if (!text.empty() && (text[0] == ' ' || text[0] == '\t'))
        return 1;
    if (text.starts_with("\u00A0"))
        return 2;
    if (text.starts_with("\u202F"))
        return 3;
    return 0;
}

std::string_view trimmed(std::string_view text)
{
    for (std::size_t n; (n = spaceAt(text)) != 0;)
        text.remove_prefix(n);
    // From the back: each space is one of the forms above.
    for (bool again = true; again && !text.empty();) {
        again = false;
        for (std::string_view space : {" ", "\t", "\u00A0", "\u202F"}) {
            if (text.ends_with(space)) {
                text.remove_suffix(space.size());
                again = true;
            }
        }
    }
    return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

ParsedMoney ParseMoney(std::string_view text, int decimals)
{
    text = trimmed(text);
    // A rouble sign pasted along with the amount.
    if (text.ends_with("\u20BD"))
        text = trimmed(text.substr(0, text.size() - 3));
    if (text.empty())
        return {std::nullopt, MoneyError::Empty};
    bool negative = false;
    if (text[0] == '-') {
        negative = true;
        text.remove_prefix(1);
    } else if (text.starts_with("\u2212")) {
        negative = true;
        text.remove_prefix(3);
    }

    std::int64_t units = 0;
    bool tooLarge = false;
    const auto addDigit = [&](char c) {
        if (units > kMaxUnits)
            tooLarge = true;
        else
            units = units * 10 + (c - '0');
    };
    // The whole part: digits, with spaces only between them.
    std::size_t wholeDigits = 0;
    while (!text.empty()) {
        if (isDigit(text[0])) {
            addDigit(text[0]);
            ++wholeDigits;
            text.remove_prefix(1);
        } else if (const std::size_t n = spaceAt(text); n != 0 && wholeDigits != 0 && text.size() > n &&
                                                        isDigit(text[n])) {
            text.remove_prefix(n);
        } else {
            break;
        }
    }
    int fractionDigits = 0;
    if (!text.empty() && (text[0] == ',' || text[0] == '.')) {
        text.remove_prefix(1);
        while (!text.empty() && isDigit(text[0])) {
            if (fractionDigits == decimals)
                return {std::nullopt, wholeDigits ? MoneyError::TooManyDecimals : MoneyError::NotANumber};
            addDigit(text[0]);
            ++fractionDigits;
            text.remove_prefix(1);
        }
        if (wholeDigits == 0 && fractionDigits == 0)
            return {std::nullopt, MoneyError::NotANumber};
    } else if (wholeDigits == 0) {
        return {std::nullopt, MoneyError::NotANumber};
    }
    if (!text.empty())
        return {std::nullopt, MoneyError::NotANumber};
    if (negative && units != 0)
        return {std::nullopt, MoneyError::Negative};
    for (; fractionDigits < decimals; ++fractionDigits)
        addDigit('0');
    if (tooLarge || units > kMaxUnits)
        return {std::nullopt, MoneyError::TooLarge};
    return {units, MoneyError::None};
}

std::string RangeRefusal(bool money, std::string_view min, std::string_view max)
{
    std::string out(RefusalText(money ? Refusal::MoneyRange : Refusal::Range));
    for (const auto &[mark, value] :
         {std::pair{std::string_view("{min}"), min}, std::pair{std::string_view("{max}"), max}})
        out.replace(out.find(mark), mark.size(), value);
    return out;
}

}  // namespace estimate
