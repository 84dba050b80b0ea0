// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The command line's CSV read back as a batch: the same rows again, byte for
// byte, whichever form the amounts were given in.

#include "tests/cli/harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using clitest::run;

// A batch's output, read as a batch with the same options, gives itself; and
// the same once more.
TEST(RoundTrip, batchOutputIsABatch)
{
    const std::string input = "born;sex;made;savings;monthly_salary;indexation;yield;year;rules;pds_monthly;move\r\n"
                              "1995;f;;312 456,78;100 000;8;8;2026;;2 000;да\r\n"
                              "1967;m;15;;15000;8;8;2005;2026;;\r\n"
                              "1970;ж;20;20 000;30000;5;7;2011;;;no\r\n";
    for (const std::vector<std::string> &options :
         {std::vector<std::string>{}, {"--separator", ","}, {"--pds", "--income", "90000"}}) {
        std::vector<std::string> args{"--batch", "-"};
        args.insert(args.end(), options.begin(), options.end());
        const auto first = run(args, input);
        ASSERT_EQ(first.status, 0) << first.err;
        const auto again = run(args, first.out);
        EXPECT_EQ(again.status, 0) << again.err;
        EXPECT_EQ(again.err, "-: 3 rows: 3 written, 0 rejected\n");
        EXPECT_EQ(again.out, first.out);
    }
}

// One estimate's CSV is a batch of one row, written again after its line.
TEST(RoundTrip, singleEstimateIsABatchOfOne)
{
    for (const std::vector<std::string> &given :
         {std::vector<std::string>{"--born", "1980", "--savings", "312 456,78", "--year", "2026"},
          {"--born", "1970", "--sex", "f", "--made", "20", "--rules", "2026", "--year", "2011"},
          {"--pds", "--pds-monthly", "1000", "--move", "yes", "--year", "2026"}}) {
        std::vector<std::string> args = given;
        args.insert(args.end(), {"--format", "csv"});
        const auto one = run(args);
        ASSERT_EQ(one.status, 0) << one.err;
        const bool pds = given[0] == "--pds";
        const auto batch = run(pds ? std::vector<std::string>{"--batch", "-", "--pds"}
                                   : std::vector<std::string>{"--batch", "-"},
                               one.out);
        EXPECT_EQ(batch.status, 0) << batch.err;
        const std::size_t headingEnd = one.out.find('\n') + 1;
        EXPECT_EQ(batch.out, "line," + one.out.substr(0, headingEnd) + "2," + one.out.substr(headingEnd));
    }
}

}  // namespace
