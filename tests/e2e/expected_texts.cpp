// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Prints what the windows should show for given entries, so scripts can check
// them: the three result texts, one per line, or with --ledger the ledger as a
// tab-separated table under its headings (what its copy puts on the clipboard);
// or, with --inputs, each input's range as shell assignments
// (born_min=1953 born_max=... born_initial=..., woman_earliest=...).
//   expected_texts [--ledger] born male(1|0) made salary index yield year separator
//   expected_texts --inputs
#include "estimate/estimate.h"
#include "estimate/inputs.h"
#include "estimate/ledger.h"

#include <cstdio>
#include <cstdlib>
#include <array>
#include <cstring>
#include <string>

int main(int argc, char *argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--inputs") == 0) {
        for (const auto &d : estimate::kInputs) {
            const std::string key(d.key);
            std::printf("%s_min=%d %s_max=%d %s_initial=%d\n", key.c_str(), d.range.min, key.c_str(), d.range.max,
                        key.c_str(), d.range.initial);
        }
        std::printf("woman_earliest=%d\n", estimate::EarliestBirthYear(false));
        return 0;
    }
    const bool ledger = argc > 1 && std::strcmp(argv[1], "--ledger") == 0;
    if (ledger) {
        --argc;
        ++argv;
    }
    if (argc != 9) {
        std::fputs("usage: expected_texts [--ledger] born male made salary index yield year separator\n", stderr);
        return 2;
    }
    const estimate::EstimateInputs in{std::atoi(argv[1]), std::atoi(argv[2]) != 0, std::atoi(argv[3]),
                                      std::atoi(argv[4]),  std::atoi(argv[5]),       std::atoi(argv[6]),
                                      std::atoi(argv[7])};
    const auto separator = estimate::DecimalSeparator::FromUtf8(argv[8]);
    if (!separator) {
        std::fprintf(stderr, "expected_texts: not a decimal separator: %s\n", argv[8]);
        return 2;
    }
    if (ledger) {
        auto printLine = [](const auto &cells) {
            for (std::size_t i = 0; i < cells.size(); ++i)
                std::printf("%s%s", i ? "\t" : "", std::string(cells[i]).c_str());
            std::printf("\n");
        };
        std::array<const char *, estimate::kLedgerColumnCount> headings;
        for (std::size_t i = 0; i < headings.size(); ++i)
            headings[i] = estimate::kLedgerColumns[i].heading;
        printLine(headings);
        for (const auto &row : estimate::FormatLedger(estimate::ComputeLedger(in), *separator))
            printLine(row);
        return 0;
    }
    const auto r = estimate::ComputeEstimate(in);
    for (const auto &amount : {r.SumPayment, r.Liability, r.Pension})
        std::printf("%s\n", estimate::FormatAmount(amount, *separator).c_str());
}
