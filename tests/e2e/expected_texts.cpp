// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Prints what the windows should show for given entries, so scripts can check
// them: the three result texts, one per line, or with --ledger the ledger as a
// tab-separated table under its headings (what its copy puts on the clipboard).
//   expected_texts [--ledger] born male(1|0) made salary index yield year separator
#include "estimate/estimate.h"
#include "estimate/ledger.h"

#include <cstdio>
#include <cstdlib>
#include <array>
#include <cstring>
#include <string>

int main(int argc, char *argv[])
{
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
    const char32_t separator = static_cast<unsigned char>(argv[8][0]);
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
        for (const auto &row : estimate::FormatLedger(estimate::ComputeLedger(in), separator))
            printLine(row);
        return 0;
    }
    const auto r = estimate::ComputeEstimate(in);
    for (const auto &amount : {r.SumPayment, r.Liability, r.Pension})
        std::printf("%s\n", estimate::FormatAmount(amount, separator).c_str());
}
