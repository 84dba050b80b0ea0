// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A batch of rows through pension-estimate-cli's reader and writer, against the
// bare work on the same values already in memory: ComputeEstimate and three
// FormatAmount per row. Items per second are rows per second; the batch aims
// at 70 % of the bare figure or more.

#include "cli/batch.h"
#include "estimate/estimate.h"

#include <benchmark/benchmark.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 100000;

const std::vector<estimate::EstimateInputs> &rows()
{
    static const std::vector<estimate::EstimateInputs> all = [] {
        std::mt19937_64 rng(1215);
        auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        std::vector<estimate::EstimateInputs> v;
        for (int i = 0; i < kRows; ++i) {
            const bool male = uniform(0, 1) == 1;
            v.push_back({uniform(male ? 1953 : 1957, 2005), male, uniform(0, 99), uniform(1, 99), uniform(1, 99),
                         uniform(1, 99), uniform(2000, 2030)});
        }
        return v;
    }();
    return all;
}

void bareRows(benchmark::State &state)
{
    for (auto _ : state) {
        for (const auto &in : rows()) {
            const auto r = estimate::ComputeEstimate(in);
            for (const auto *a : {&r.SumPayment, &r.Liability, &r.Pension}) {
                auto text = estimate::FormatAmount(*a, U'.');
                benchmark::DoNotOptimize(text);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(bareRows)->Unit(benchmark::kMillisecond);

class NullBuffer : public std::streambuf {
protected:
    std::streamsize xsputn(const char *, std::streamsize n) override { return n; }
    int overflow(int c) override { return c; }
};

void batchRows(benchmark::State &state)
{
    std::string csv = "born,sex,made,salary,indexation,yield,year\n";
    for (const auto &in : rows())
        csv += std::to_string(in.BirthYear) + (in.IsMale ? ",m," : ",f,") + std::to_string(in.SumPrimaryPayment) + ',' +
               std::to_string(in.Salary) + ',' + std::to_string(in.SalaryIndexing) + ',' + std::to_string(in.Yield) +
               ',' + std::to_string(in.CurrentYear) + '\n';
    NullBuffer null;
    std::ostream out(&null), err(&null);
    for (auto _ : state) {
        std::istringstream in(csv);
        benchmark::DoNotOptimize(cli::RunBatch(in, "-", out, err, 2026, U'.'));
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(batchRows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
