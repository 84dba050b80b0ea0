// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// pension-estimate-cli run in process: input from a string (optionally handed
// over a few bytes at a time, as a pipe does), output into strings, and a
// sink that fails after a given number of bytes.

#include "cli/cli.h"
#include "estimate/estimate.h"
#include "estimate/insurance.h"
#include "estimate/separator.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace clitest {

class StringSource : public cli::Source {
public:
    explicit StringSource(std::string text, std::size_t piece = std::string::npos)
        : m_text(std::move(text)), m_piece(piece)
    {
    }
    std::size_t read(char *data, std::size_t size) override
    {
        const std::size_t n = std::min({size, m_piece, m_text.size() - m_at});
        std::memcpy(data, m_text.data() + m_at, n);
        m_at += n;
        return n;
    }

private:
    std::string m_text;
    std::size_t m_piece;
    std::size_t m_at = 0;
};

class StringSink : public cli::Sink {
public:
    explicit StringSink(std::string_view what, std::size_t failAfter = std::string::npos, int error = 0)
        : m_what(what), m_failAfter(failAfter), m_error(error)
    {
    }
    void write(std::string_view bytes) override
    {
        ++writes;
        splitLine |= bytes.empty() || bytes.back() != '\n';
        if (text.size() + bytes.size() > m_failAfter) {
            text.append(bytes.substr(0, m_failAfter - text.size()));
            throw cli::WriteError{this, m_error};
        }
        text.append(bytes);
    }
    std::string_view what() const override { return m_what; }

    std::string text;
    long writes = 0;
    bool splitLine = false;  // a write that did not end a line

private:
    std::string_view m_what;
    std::size_t m_failAfter;
    int m_error;
};

struct Outcome {
    int status;
    std::string out, err;
};

inline Outcome run(const std::vector<std::string> &args, const std::string &input = {},
                   std::size_t piece = std::string::npos)
{
    StringSource in(input, piece);
    StringSink out("standard output"), err("standard error");
    const int status = cli::Run(args, in, out, err, 2026);
    return {status, out.text, err.text};
}

// An estimate's six amounts as the core makes them: the three results, then
// the same in today's money.
inline std::array<std::string, 6> coreAmounts(const estimate::EstimateInputs &in,
                                              const estimate::EstimateRules &rules = {}, char32_t separator = U'.')
{
    const auto n = estimate::ComputeEstimate(in, rules), r = estimate::ComputeEstimateInTodaysMoney(in, rules);
    std::array<std::string, 6> a;
    const estimate::Extended *values[] = {&n.SumPayment, &n.Liability, &n.Pension,
                                          &r.SumPayment, &r.Liability, &r.Pension};
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] = estimate::FormatAmount(*values[i], separator);
    return a;
}

// Joined by commas, each quoted (as CSV quotes a decimal comma) when `quote`.
inline std::string joined(const std::array<std::string, 6> &a, bool quote = false)
{
    std::string s;
    for (const std::string &v : a)
        s += (s.empty() ? "" : ",") + (quote ? "\"" + v + "\"" : v);
    return s;
}

// A CSV row's cells after the year, as the core makes them: the inflation,
// the rules, the savings and the monthly salary in roubles, the six amounts,
// and the payout under the rules in force (their year, paid at once, the
// pension); the amounts and the savings
// quoted when `quote`.
inline std::string afterYear(const estimate::EstimateInputs &in, const estimate::EstimateRules &rules = {},
                             char32_t separator = U'.', bool quote = false)
{
    const auto q = [quote](const std::string &v) { return quote ? "\"" + v + "\"" : v; };
    std::string sep;
    estimate::AppendUtf8(sep, separator);
    const std::int64_t kopecks = estimate::SavingsKopecks(in);
    const std::string savings = std::to_string(kopecks / 100) + sep + char('0' + kopecks % 100 / 10) +
                                char('0' + kopecks % 10);
    const auto payout = estimate::ComputePayout(in);
    return std::to_string(in.Inflation) + "," + (rules.NewContributions ? "2002" : "2026") + "," + q(savings) + "," +
           std::to_string(estimate::MonthlySalaryRoubles(in)) + "," + joined(coreAmounts(in, rules, separator), quote) +
           "," + std::to_string(estimate::RulesFor(in.CurrentYear).Year) + "," + (payout.PaidAtOnce ? "true" : "false") + "," +
           q(estimate::FormatAmount(payout.Pension, separator)) + ",,0,,,,,,,,";
}

// No points given: every insurance field null.
inline std::string insuranceNulls()
{
    std::string out;
    for (std::string_view key : estimate::kInsuranceKeys)
        out += ",\"" + std::string(key) + "\":null";
    return out;
}

// The same as JSON members, after "year": ,"inflation":4,...,"pension_in_force":"302.03".
inline std::string jsonAfterYear(const estimate::EstimateInputs &in, const estimate::EstimateRules &rules = {})
{
    static const char *const keys[] = {"sum_payment", "liability", "pension",
                                       "real_sum_payment", "real_liability", "real_pension"};
    const auto a = coreAmounts(in, rules);
    const std::int64_t kopecks = estimate::SavingsKopecks(in);
    std::string out = ",\"inflation\":" + std::to_string(in.Inflation) + ",\"rules\":\"" +
                      (rules.NewContributions ? "2002" : "2026") + "\",\"savings\":\"" + std::to_string(kopecks / 100) +
                      "." + char('0' + kopecks % 100 / 10) + char('0' + kopecks % 10) +
                      "\",\"monthly_salary\":" + std::to_string(estimate::MonthlySalaryRoubles(in));
    for (std::size_t i = 0; i < a.size(); ++i)
        out += ",\"" + std::string(keys[i]) + "\":\"" + a[i] + "\"";
    const auto payout = estimate::ComputePayout(in);
    return out + ",\"rules_year\":" + std::to_string(estimate::RulesFor(in.CurrentYear).Year) + ",\"paid_at_once\":" +
           (payout.PaidAtOnce ? "true" : "false") + ",\"pension_in_force\":\"" +
           estimate::FormatAmount(payout.Pension, U'.') + "\",\"points\":null,\"record\":0" + insuranceNulls();
}

}  // namespace clitest
