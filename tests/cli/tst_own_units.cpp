// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The savings and the salary in a person's own units, the 2026 payout and the
// comparison with the long-term savings programme, against the core; and every
// way to give them wrongly, with its one line.

#include "estimate/estimate.h"
#include "estimate/pds.h"
#include "tests/cli/harness.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using clitest::run;

// Expected amounts go through the core's own formatter with a point as separator and are compared
// with the program's output as text, so a difference in any printed digit fails a test.
std::string amount(const estimate::Extended &v) { return estimate::FormatAmount(v, U'.'); }

// Names no --format, so a run shows the default text unless the caller appends one, as the CSV
// comparison below does.
const std::vector<std::string> kWoman{"--born", "1995", "--sex", "f", "--year", "2026"};
// The same person with JSON output chosen. The expected records put indexation and yield at 8
// although neither is given here, so the tests also rest on the command line's defaults.
const std::vector<std::string> kPerson{"--born", "1995", "--sex", "f", "--year", "2026", "--format", "json"};

// Takes the first list by value, so kWoman and kPerson stay as they are for the next test; the
// extra options go after the base ones in the order given.
std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string> &more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Made and salary null when given in roubles; the rest as the core makes it.
TEST(OwnUnits, savingsAndMonthlySalaryAgainstTheCore)
{
    // In order: birth year, false for a woman, savings made and salary in thousands (15 and 15),
    // indexation, yield, and the year. The two own-unit fields set next stand in for the 15s.
    estimate::EstimateInputs in{1995, false, 15, 15, 8, 8, 2026};
    // Savings are held in kopecks: 312 456,78 roubles is 31245678. The monthly salary below is in
    // whole roubles.
    in.SavingsKopecks = 31245678;
    in.MonthlySalaryRoubles = 100000;
    for (const char *savings : {"312 456,78", "312456.78", " 312\u00A0456,78 ", "312\u202F456.78"}) {
        const auto r = run(with(kPerson, {"--savings", savings, "--monthly-salary", "100 000"}));
        EXPECT_EQ(r.status, 0) << savings;
        EXPECT_EQ(r.err, "") << savings;
        // The whole output is compared, not a part of it, so an added, missing or reordered field
        // fails here too.
        EXPECT_EQ(r.out, "{\"born\":1995,\"sex\":\"f\",\"made\":null,\"salary\":null,\"indexation\":8,\"yield\":8,"
                         "\"year\":2026" +
                             clitest::jsonAfterYear(in) + "}\n")
            << savings;
    }
    // Whole roubles are the thousands' amounts, bit for bit.
    const auto roubles = run(with(kWoman, {"--savings", "40000", "--monthly-salary", "80000", "--format", "csv"}));
    // 40 and 80 thousand are the 40000 and 80000 roubles of the run above.
    const auto thousands = run(with(kWoman, {"--made", "40", "--salary", "80", "--format", "csv"}));
    // Keeps the text from the last "2002," to the end, which leaves out the input cells where the
    // two runs differ. If the marker were missing, rfind would give npos and substr would throw,
    // so the test fails rather than comparing nothing.
    const auto cells = [](const std::string &out) { return out.substr(out.rfind("2002,")); };
    EXPECT_EQ(cells(roubles.out), cells(thousands.out));
    EXPECT_NE(roubles.out, thousands.out);  // made and salary left empty
}

// The payout in force on both sides of the threshold: paid at once while
// the monthly pension would be at most 1628,80 grown to the retirement year.
TEST(OwnUnits, payout2026BothSidesOfTheThreshold)
{
    // One amount for each side of the threshold. The loop only compares the program with the core,
    // which could both land on the same side; the two checks after it pin which amount is paid at
    // once.
    for (const char *savings : {"10000", "5000000"}) {
        estimate::EstimateInputs in{1995, false, 15, 15, 8, 8, 2026};
        // Roubles to kopecks: "5000000" becomes 500000000.
        in.SavingsKopecks = std::stoll(savings) * 100;
        const auto payout = estimate::ComputePayout(in);
        // The line breaks in the expected text close both lines, so a longer amount or caption
        // would not match.
        const auto r = run(with(kWoman, {"--savings", savings}));
        EXPECT_NE(r.out.find("Пенсия по правилам 2026 года: " + amount(payout.Pension) +
                             "\nВыплата по правилам 2026 года: " +
                             std::string(estimate::PayoutFormCaption(payout.PaidAtOnce)) + "\n"),
                  std::string::npos)
            << r.out;
        // The two JSON fields are sought as one string, so they must also be neighbours in this
        // order.
        const auto json = run(with(kPerson, {"--savings", savings}));
        EXPECT_NE(json.out.find(std::string("\"paid_at_once\":") + (payout.PaidAtOnce ? "true" : "false") +
                                ",\"pension_in_force\":\"" + amount(payout.Pension) + "\""),
                  std::string::npos);
    }
    EXPECT_NE(run(with(kPerson, {"--savings", "10000"})).out.find("\"paid_at_once\":true"), std::string::npos);
    EXPECT_NE(run(with(kPerson, {"--savings", "5000000"})).out.find("\"paid_at_once\":false"), std::string::npos);
}

// One wrong command line. The args must not be empty, since the loop reads the first one; the
// message is the whole expected error text without its line break.
struct BadInput {
    std::vector<std::string> args;
    std::string message;
};

// One line each, status 2.
TEST(OwnUnits, badInputOneLine)
{
    // The out-of-range values sit just past the limits: 10000000000 is one kopeck above
    // 9999999999.99, and an income of 1000000000 is one rouble above 999999999. When two forms
    // clash, the message names the own-unit option first, even where --salary was typed before
    // --monthly-salary. The "--savings=-5" form is still reported with a space.
    const std::vector<BadInput> cases = {
        {{"--savings", "1.234"}, "--savings 1.234: the pension savings (roubles and kopecks) has at most two decimals"},
        {{"--savings=-5"}, "--savings -5: the pension savings (roubles and kopecks) is from 0.00 to 9999999999.99"},
        {{"--savings", "12a"}, "--savings 12a: the pension savings (roubles and kopecks) is an amount such as 312 456,78"},
        {{"--savings", "10000000000"},
         "--savings 10000000000: the pension savings (roubles and kopecks) is from 0.00 to 9999999999.99"},
        {{"--savings", "1", "--made", "2"}, "--savings and --made are one input in two forms: give one"},
        {{"--salary", "2", "--monthly-salary", "3000"},
         "--monthly-salary and --salary are one input in two forms: give one"},
        {{"--monthly-salary", "0"}, "--monthly-salary 0: the salary (roubles a month) is from 1 to 99999999"},
        {{"--monthly-salary", "1000,5"}, "--monthly-salary 1000,5: the salary (roubles a month) is whole roubles"},
        {{"--pds", "--tax-rate", "14"}, "--tax-rate 14: the tax rate is 13, 15, 18, 20 or 22"},
        {{"--pds", "--move", "maybe"}, "--move maybe: move is yes or no (да or нет)"},
        {{"--pds", "--income", "1000000000"},
         "--income 1000000000: the average monthly income (roubles) is from 0 to 999999999"},
        {{"--pds", "--pds-monthly", "10000000"},
         "--pds-monthly 10000000: the own contribution to the programme (roubles a month) is from 0 to 9999999"},
        {{"--pds-monthly", "5000"}, "--pds-monthly applies with --pds only"},
        {{"--batch", "-", "--savings", "5"}, "--savings does not apply to --batch: each row gives it"},
    };
    for (const BadInput &c : cases) {
        // The batch case runs without kPerson, whose --born and --sex would otherwise stand beside
        // --savings, the one option this case is about.
        const auto r = run(c.args[0] == "--batch" ? c.args : with(kPerson, c.args));
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_EQ(r.out, "") << c.message;
        // Equality, not a search: a second line or a usage text after the message would fail.
        EXPECT_EQ(r.err, c.message + "\n");
    }
}

// The chosen column's amounts and their counterparts in today's money, after
// the existing fields, in the order.
TEST(Pds, singleEstimateAgainstTheCore)
{
    // A man this time, and the run below gives no --sex, so it relies on that default as well.
    estimate::EstimateInputs in{1985, true, 15, 15, 8, 8, 2026};
    in.SavingsKopecks = 50000000;
    for (const bool move : {false, true}) {
        // In order: own monthly contribution, monthly income, tax rate, and whether the savings
        // are moved; the same four values go to the run as options.
        const estimate::PdsInputs pds{3000, 90000, 15, move};
        const auto c = estimate::ComparePds(in, pds);
        // Both balances named "keep" are read from Columns[0] in either pass, while the other
        // amounts follow this column, so the pass with move set tells the two apart.
        const estimate::PdsColumn &chosen = c.Chosen(pds);
        const auto r = run({"--born", "1985", "--year", "2026", "--savings", "500000", "--format", "json", "--pds",
                            "--pds-monthly", "3000", "--income", "90000", "--tax-rate", "15", "--move",
                            move ? "yes" : "no"});
        EXPECT_EQ(r.status, 0);
        // Ends with the closing brace, so the programme's fields must be the last in the object.
        const std::string want =
            ",\"keep_balance\":\"" + amount(c.Columns[0].Nominal.Kept) + "\",\"pds_balance\":\"" +
            amount(chosen.Nominal.Account) + "\",\"pds_own\":\"" + amount(chosen.Nominal.Own) +
            "\",\"pds_cofinancing\":\"" + amount(chosen.Nominal.Cofinancing) + "\",\"pds_investment_income\":\"" +
            amount(chosen.Nominal.InvestmentIncome) + "\",\"pds_refunds\":\"" + amount(chosen.Nominal.Refunds) +
            "\",\"pds_first_payout_year\":" + std::to_string(c.FirstPayoutYear) + ",\"pds_pension\":\"" +
            amount(chosen.Nominal.AccountPension) + "\",\"real_keep_balance\":\"" + amount(c.Columns[0].Real.Kept) +
            "\",\"real_pds_balance\":\"" + amount(chosen.Real.Account) + "\",\"real_pds_own\":\"" +
            amount(chosen.Real.Own) + "\",\"real_pds_cofinancing\":\"" + amount(chosen.Real.Cofinancing) +
            "\",\"real_pds_investment_income\":\"" + amount(chosen.Real.InvestmentIncome) +
            "\",\"real_pds_refunds\":\"" + amount(chosen.Real.Refunds) + "\",\"real_pds_pension\":\"" +
            amount(chosen.Real.AccountPension) + "\"}\n";
        // Must come before the subtraction below: the sizes are unsigned, and a shorter output
        // would wrap to a huge position and make substr throw.
        ASSERT_GT(r.out.size(), want.size());
        EXPECT_EQ(r.out.substr(r.out.size() - want.size()), want) << move;
        // The ordinary estimate has to be present unchanged when --pds is on.
        EXPECT_NE(r.out.find(clitest::jsonAfterYear(in)), std::string::npos);
    }
    // Without --pds, none of it.
    EXPECT_EQ(run({"--format", "json"}).out.find("pds_"), std::string::npos);
}

// Every amount of roubles as a person writes it, digit groups and all, and
// the choice in either case and language: each as its plain form, in the
// options and in a batch's cells, UTF-8 or Windows-1251 (Russian Excel's CSV,
// with its no-break space 0xA0 between digit groups).
TEST(OwnUnits, amountsAndWordsAsWritten)
{
    const std::vector<std::string> plain{"--pds", "--pds-monthly", "2000", "--income", "100000", "--move", "yes",
                                         "--savings", "312456.78"};
    // The status is asserted first, because if this run failed, its output could match other
    // failing runs and the comparisons would prove nothing.
    const auto want = run(with(kPerson, plain));
    ASSERT_EQ(want.status, 0) << want.err;
    // The first row spells out std::tuple to give the list its element type, and the other two
    // convert to it. Between them they cover plain, no-break and narrow no-break spaces, a
    // trailing rouble sign, and yes in mixed case and in Russian.
    for (const auto &[monthly, income, move] :
         {std::tuple{"2 000", "100 000", "Yes"}, {"2\u00A0000", "100\u202F000", "ДА"}, {"2000", "100 000 ₽", "да"}}) {
        const auto r = run(with(kPerson, {"--pds", "--pds-monthly", monthly, "--income", income, "--move", move,
                                          "--savings", "312 456,78"}));
        EXPECT_EQ(r.err, "") << monthly << income << move;
        EXPECT_EQ(r.out, want.out) << monthly << income << move;
    }
    // Each spelling is compared with a run that has no --move at all, so this also holds "no" as
    // the default.
    for (const char *no : {"NO", "No", "нет", "Нет", "НЕТ"})
        EXPECT_EQ(run(with(kPerson, {"--pds", "--move", no})).out, run(with(kPerson, {"--pds"})).out) << no;

    // With semicolons between cells, a comma is free to be the decimal sign inside one.
    const std::string header = "born;sex;savings;salary;indexation;yield;year;pds_monthly;income;move\r\n";
    const auto batch = [&](const std::string &row) { return run({"--batch", "-", "--pds"}, header + row + "\r\n"); };
    const auto wanted = batch("1995;f;312456,78;15;8;8;2026;2000;100000;yes");
    ASSERT_EQ(wanted.status, 0) << wanted.err;
    // The byte strings are split after \xA0 because a \x escape takes every hex digit that
    // follows: "\xA0456" would be read as one oversized character.
    for (const std::string row : {"1995;f;312 456,78;15;8;8;2026;2 000;100 000;YES",
                                  "1995;Ж;312\u00A0456,78;15;8;8;2026;2\u00A0000;100 000;Да",
                                  // Windows-1251: ж, no-break spaces, "ДА"
                                  "1995;\xE6;312\xA0" "456,78;15;8;8;2026;2\xA0" "000;100\xA0" "000;\xC4\xC0"}) {
        const auto r = batch(row);
        // The error text of a good row is its summary line, so equality means the row was counted
        // as written too.
        EXPECT_EQ(r.err, wanted.err) << row;
        EXPECT_EQ(r.out, wanted.out) << row;
    }
    const auto no = batch("1995;f;312456,78;15;8;8;2026;2000;100000;\xCD\xC5\xD2");  // "НЕТ"
    EXPECT_EQ(no.out, batch("1995;f;312456,78;15;8;8;2026;2000;100000;no").out);
    // Shows that the move cell changes the result; if it were ignored, the comparisons above would
    // pass without testing it.
    EXPECT_NE(no.out, wanted.out);
    // A byte that is no letter in either is still refused.
    EXPECT_EQ(batch("1995;f;312456,78;15;8;8;2026;2000;100000;\x98").err,
              "-:2: move \"\\x98\": move is yes or no (да or нет)\n-: 1 row: 0 written, 1 rejected\n");
}

// The name only labels a failure. The args follow "--batch -", the input is fed to standard input,
// and err is the whole error output, with the summary line where there is one.
struct BatchCase {
    const char *name;
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string err;
};

// The batch's columns of the same names; a bad cell is its row's
// FILE:LINE: message.
TEST(OwnUnits, batchColumns)
{
    const std::vector<BatchCase> cases = {
        {"roubles_with_a_decimal_comma",
         {},
         "born;sex;savings;monthly_salary;indexation;yield;year\n1995;f;312 456,78;100 000;8;8;2026\n",
         0,
         "-: 1 row: 1 written, 0 rejected\n"},
        {"bad_savings_at_its_line",
         {},
         "born;sex;savings;salary;indexation;yield;year\n1995;f;1,234;15;8;8;2026\n1995;f;-1;15;8;8;2026\n"
         "1995;f;;15;8;8;2026\n",
         1,
         "-:2: savings \"1,234\": the pension savings (roubles and kopecks) has at most two decimals\n"
         "-:3: savings \"-1\": the pension savings (roubles and kopecks) is from 0.00 to 9999999999.99\n"
         "-:4: savings: the cell is empty\n"
         "-: 3 rows: 0 written, 3 rejected\n"},
        // Both forms, as the command line's own output has them: a row gives
        // either, or both as one amount.
        {"both_forms_named",
         {},
         "born,sex,made,savings,salary,indexation,yield,year\n1995,f,15,,15,8,8,2026\n1995,f,,15000,15,8,8,2026\n"
         "1995,f,15,15000.00,15,8,8,2026\n1995,f,15,15000.01,15,8,8,2026\n1995,f,,,15,8,8,2026\n",
         1,
         "-:5: savings \"15000.01\" and made \"15\" differ: they are one input in two forms\n"
         "-:6: made: the cell is empty\n"
         "-: 5 rows: 3 written, 2 rejected\n"},
        {"neither_form",
         {},
         "born,sex,monthly_salary,indexation,yield\n",
         2,
         "-:1: the header has no column \"made\" (or \"savings\")\n"},
        {"pds_columns_with_pds",
         {"--pds", "--income", "200000"},
         "born,sex,made,salary,indexation,yield,year,pds_monthly,tax_rate,move\n1985,m,15,15,8,8,2026,3000,22,yes\n"
         "1985,m,15,15,8,8,2026,3000,21,yes\n1985,m,15,15,8,8,2026,3000,13,maybe\n",
         1,
         "-:3: tax_rate \"21\": the tax rate is 13, 15, 18, 20 or 22\n-:4: move \"maybe\": move is yes or no (да or нет)\n"
         "-: 3 rows: 1 written, 2 rejected\n"},
        {"pds_columns_ignored_without_pds",
         {},
         "born,sex,made,salary,indexation,yield,year,tax_rate\n1985,m,15,15,8,8,2026,21\n",
         0,
         "-: 1 row: 1 written, 0 rejected\n"},
    };
    for (const BatchCase &c : cases) {
        auto args = with({"--batch", "-"}, {});
        args.insert(args.end(), c.args.begin(), c.args.end());
        // Only the status and the messages are checked in this loop; the amounts of a batch row
        // are compared with the core after it.
        const auto r = run(args, c.input);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(r.err, c.err) << c.name;
    }

    // The row's amounts are the core's, with the options' defaults for the
    // programme's cells left out.
    estimate::EstimateInputs in{1995, false, 15, 15, 8, 8, 2026};
    in.SavingsKopecks = 31245678;
    in.MonthlySalaryRoubles = 100000;
    // The contribution comes from the row's cell and the income from the option, while tax rate
    // and move are given by neither.
    const auto r = run({"--batch", "-", "--format", "jsonl", "--pds", "--income", "200000"},
                       "born;sex;savings;monthly_salary;indexation;yield;year;pds_monthly\n"
                       "1995;f;312 456,78;100 000;8;8;2026;2500\n");
    // So the expected values are 2500 from the cell, 200000 from the option, and the defaults 13
    // and false.
    const estimate::PdsInputs pds{2500, 200000, 13, false};
    const auto c = estimate::ComparePds(in, pds);
    // Compares all that precedes the programme's amounts: the line number, the inputs, the
    // ordinary estimate, then the four programme inputs as used. Were "keep_balance" absent, the
    // whole output would be taken and the comparison would fail.
    EXPECT_EQ(r.out.substr(0, r.out.find(",\"keep_balance\"")),
              "{\"line\":2,\"born\":1995,\"sex\":\"f\",\"made\":null,\"salary\":null,\"indexation\":8,\"yield\":8,"
              "\"year\":2026" +
                  clitest::jsonAfterYear(in) + ",\"pds_monthly\":2500,\"income\":200000,\"tax_rate\":13,\"move\":false");
    // The closing quote is part of the search, so an amount with further digits does not match.
    EXPECT_NE(r.out.find("\"pds_cofinancing\":\"" + amount(c.Chosen(pds).Nominal.Cofinancing) + "\""),
              std::string::npos);
}

}  // namespace
