// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimate/ledger.h"

#include "estimate/projection.h"

#include <optional>

namespace estimate {

namespace {

struct KeepYears {
    static constexpr bool kKeepsYears = true;
    const EstimateInputs &in;
    std::vector<LedgerRow> &rows;
    void operator()(const detail::YearStep &s) const
    {
        rows.push_back({s.year, s.year - in.BirthYear, s.withContribution, s.salary,
                        s.withContribution ? (s.higherRate ? 6 : 4) : 0, s.contribution, s.after.SumPayment,
                        s.grown - s.liabilityBefore, s.after.Liability});
    }
};

}  // namespace

Ledger ComputeLedger(const EstimateInputs &in, const EstimateRules &rules)
{
    [[maybe_unused]] detail::FpuGuard fpu;
    Ledger ledger{in, rules, detail::fromInt(std::int64_t{in.SumPrimaryPayment} * 1000), {}, {}};

    ledger.Rows.reserve(static_cast<std::size_t>(std::max<std::int64_t>(detail::projectedYears(in), 0)));
    ledger.Result = detail::Project(in, rules, KeepYears{in, ledger.Rows});
    ledger.Result.Pension = ledger.Result.Liability / detail::fromInt(rules.PayoutMonths);
    return ledger;
}

namespace {

// A shown amount in kopecks: hi * 10^10 + lo, 0 <= lo < 10^10. Twenty digits
// hold every amount below 10^18 roubles, the largest that shows kopecks.
struct Kopecks {
    static constexpr std::int64_t kBase = 10'000'000'000;
    std::int64_t hi = 0, lo = 0;

    friend Kopecks operator-(Kopecks a, Kopecks b)
    {
        Kopecks r{a.hi - b.hi, a.lo - b.lo};
        if (r.lo < 0) {
            r.lo += kBase;
            --r.hi;
        }
        return r;
    }
};

// Reads FormatAmount(v, '.') back; nothing for the long form.
std::optional<Kopecks> shownKopecks(const std::string &text)
{
    if (text.find('E') != std::string::npos || text.size() < 4)
        return std::nullopt;
    const bool negative = text[0] == '-';
    std::string digits = text.substr(negative ? 1 : 0);
    digits.erase(digits.size() - 3, 1);  // the '.'
    Kopecks k;
    for (char c : digits) {
        k.hi = k.hi * 10 + k.lo / (Kopecks::kBase / 10);
        k.lo = k.lo % (Kopecks::kBase / 10) * 10 + (c - '0');
    }
    return negative ? Kopecks{} - k : k;
}

std::string kopecksText(Kopecks k, const std::string &separator)
{
    std::string sign;
    if (k.hi < 0) {
        k = Kopecks{} - k;
        sign = "-";
    }
    std::string digits = std::to_string(k.lo);
    if (k.hi > 0)
        digits = std::to_string(k.hi) + std::string(10 - digits.size(), '0') + digits;
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), '0');
    if (digits == "000")
        sign.clear();
    return sign + digits.substr(0, digits.size() - 2) + separator + digits.substr(digits.size() - 2);
}

std::optional<Kopecks> shown(const Extended &v) { return shownKopecks(FormatAmount(v, U'.')); }

}  // namespace

std::vector<LedgerRowText> FormatLedger(const Ledger &ledger, char32_t decimalSeparator)
{
    // The separator as FormatAmount writes it, whatever its UTF-8 length.
    const std::string zero = FormatAmount(detail::fromInt(0), decimalSeparator);
    const std::string separator = zero.substr(1, zero.size() - 3);

    std::vector<LedgerRowText> out;
    out.reserve(ledger.Rows.size());
    auto sumBefore = shown(ledger.OpeningBalance);
    auto liabilityBefore = sumBefore;
    for (const LedgerRow &row : ledger.Rows) {
        LedgerRowText t;
        auto cell = [&t](LedgerColumn c) -> std::string & { return t[static_cast<std::size_t>(c)]; };
        cell(LedgerColumn::Year) = std::to_string(row.Year);
        cell(LedgerColumn::Age) = std::to_string(row.Age);
        cell(LedgerColumn::SumPayment) = FormatAmount(row.SumPayment, decimalSeparator);
        cell(LedgerColumn::Liability) = FormatAmount(row.Liability, decimalSeparator);

        const auto sumAfter = shown(row.SumPayment);
        const auto liabilityAfter = shown(row.Liability);
        std::optional<Kopecks> paid;  // the contribution as the running totals show it
        if (sumAfter && sumBefore)
            paid = *sumAfter - *sumBefore;
        if (row.HasContribution) {
            cell(LedgerColumn::Salary) = FormatAmount(row.Salary, decimalSeparator);
            cell(LedgerColumn::Rate) = std::to_string(row.RatePercent);
            cell(LedgerColumn::Contribution) =
                paid ? kopecksText(*paid, separator) : FormatAmount(row.Contribution, decimalSeparator);
        }
        cell(LedgerColumn::FundIncome) = paid && liabilityAfter && liabilityBefore
                                             ? kopecksText(*liabilityAfter - *liabilityBefore - *paid, separator)
                                             : FormatAmount(row.FundIncome, decimalSeparator);
        out.push_back(std::move(t));
        sumBefore = sumAfter;
        liabilityBefore = liabilityAfter;
    }
    return out;
}

}  // namespace estimate
