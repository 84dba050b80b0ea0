// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A batch of rows through pension-estimate-cli's reader and writer, against the
// bare work on the same values already in memory: ComputeEstimate,
// ComputeEstimateInTodaysMoney and six FormatAmount per row. Items per second are rows per second; the batch aims
// at 70 % of the bare figure or more, and a bad row (read, checked, reported
// in a message) at no more than twice a good one's time.

#include "cli/batch.h"
#include "estimate/estimate.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <random>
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
            namespace range = estimate::range;
            const auto within = [&](const estimate::InputRange &r) { return uniform(r.min, r.max); };
            v.push_back({uniform(estimate::EarliestBirthYear(male), range::Born.max), male, within(range::Made),
                         within(range::Salary), within(range::Indexation), within(range::Yield), uniform(2000, 2030),
                         within(range::Inflation)});
        }
        return v;
    }();
    return all;
}

void bareRows(benchmark::State &state)
{
    for (auto _ : state) {
        for (const auto &in : rows()) {
            const auto r = estimate::ComputeEstimate(in), real = estimate::ComputeEstimateInTodaysMoney(in);
            for (const auto *a : {&r.SumPayment, &r.Liability, &r.Pension, &real.SumPayment, &real.Liability,
                                  &real.Pension}) {
                auto text = estimate::FormatAmount(*a, U'.');
                benchmark::DoNotOptimize(text);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(bareRows)->Unit(benchmark::kMillisecond);

class TextSource : public cli::Source {
public:
    explicit TextSource(const std::string &text) : m_text(text) {}
    std::size_t read(char *data, std::size_t size) override
    {
        const std::size_t n = std::min(size, m_text.size() - m_at);
        std::memcpy(data, m_text.data() + m_at, n);
        m_at += n;
        return n;
    }

private:
    const std::string &m_text;
    std::size_t m_at = 0;
};

class NullSink : public cli::Sink {
public:
    void write(std::string_view bytes) override { benchmark::DoNotOptimize(bytes.data()); }
    std::string_view what() const override { return "nowhere"; }
};

void runBatch(benchmark::State &state, const std::string &csv)
{
    NullSink out, err;
    cli::BatchOptions options;
    options.defaults.in.CurrentYear = 2026;
    for (auto _ : state) {
        TextSource in(csv);
        benchmark::DoNotOptimize(cli::RunBatch(in, "-", out, err, options));
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void batchRows(benchmark::State &state)
{
    std::string csv = "born,sex,made,salary,indexation,yield,year,inflation\n";
    for (const auto &in : rows())
        csv += std::to_string(in.BirthYear) + (in.IsMale ? ",m," : ",f,") + std::to_string(in.SumPrimaryPayment) + ',' +
               std::to_string(in.Salary) + ',' + std::to_string(in.SalaryIndexing) + ',' + std::to_string(in.Yield) +
               ',' + std::to_string(in.CurrentYear) + ',' + std::to_string(in.Inflation) + '\n';
    runBatch(state, csv);
}
BENCHMARK(batchRows)->Unit(benchmark::kMillisecond);

// The same rows, each made bad in one of five ways: out of range, not a
// number, a field short, an unknown sex, a woman born too early.
void batchBadRows(benchmark::State &state)
{
    std::string csv = "born,sex,made,salary,indexation,yield,year\n";
    int k = 0;
    for (const auto &in : rows()) {
        const std::string made = std::to_string(in.SumPrimaryPayment);
        switch (k++ % 5) {
        case 0: csv += "1970,m," + made + ",0,8,8,2010\n"; break;
        case 1: csv += "1970,m," + made + ",1x5,8,8,2010\n"; break;
        case 2: csv += "1970,m," + made + ",15,8,8\n"; break;
        case 3: csv += "1970,x," + made + ",15,8,8,2010\n"; break;
        default: csv += "1955,f," + made + ",15,8,8,2010\n"; break;
        }
    }
    runBatch(state, csv);
}
BENCHMARK(batchBadRows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
