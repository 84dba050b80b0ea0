// Prints the three result texts for given entries, one per line, so scripts can
// check what the window shows: born male(1|0) made salary index yield year separator
#include "estimate/estimate.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char *argv[])
{
    if (argc != 9) {
        std::fputs("usage: expected_texts born male made salary index yield year separator\n", stderr);
        return 2;
    }
    const estimate::EstimateInputs in{std::atoi(argv[1]), std::atoi(argv[2]) != 0, std::atoi(argv[3]),
                                      std::atoi(argv[4]),  std::atoi(argv[5]),       std::atoi(argv[6]),
                                      std::atoi(argv[7])};
    const char32_t separator = static_cast<unsigned char>(argv[8][0]);
    const auto r = estimate::ComputeEstimate(in);
    for (const auto &amount : {r.SumPayment, r.Liability, r.Pension})
        std::printf("%s\n", estimate::FormatAmount(amount, separator).c_str());
}
