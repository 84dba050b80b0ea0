// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// pension-estimate-cli run in process: one estimate in its three formats and
// its ledger against the core, in today's money and under the rules chosen,
// the rules of bad options, and batches with bad rows among good ones.

#include "estimate/ledger.h"
#include "estimate/insurancetexts.h"
#include "estimate/texts.h"
#include "cli/output.h"
#include "tests/cli/harness.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

// The rules in force in 2026, from the rules table.
const estimate::EstimateRules kRules2026 = estimate::RulesFor(2026).Estimate();

using clitest::coreAmounts;
using clitest::afterYear;
using clitest::joined;
using clitest::jsonAfterYear;
using clitest::run;

// Formats a core value with the core's own formatter, so expected strings round and group as the
// core does; a test names a separator where the run was given one.
std::string amount(const estimate::Extended &v, char32_t separator = U'.')
{
    return estimate::FormatAmount(v, separator);
}

// Members in order: year of birth, man or not, sum paid in and salary in thousands of roubles,
// indexation and yield in per cent, calculation year. Inflation is left to its default. The
// arguments below describe the same person, so the two must be changed together.
const estimate::EstimateInputs kWoman1970{1970, false, 20, 30, 5, 7, 2011};
// The sex is given as a capital Cyrillic letter on purpose: the machine formats still answer f.
// Inflation and rules are left out so that tests can add them.
const std::vector<std::string> kWoman1970Args{"--born", "1970", "--sex", "Ж", "--made", "20", "--salary", "30",
                                              "--indexation", "5", "--yield", "7", "--year", "2011"};

// The whole pension's line of the text, no points given, from the core.
std::string wholeSentence(const estimate::EstimateInputs &in)
{
    // The empty statement stands for no points and no record. The rules are those of the inputs'
    // own calculation year, not the ones picked with --rules, so the sentence is the same
    // whichever rules a run chooses.
    return estimate::WholePensionSentence(in, estimate::ComputeWholeAnswer(in, {}, estimate::RulesFor(in.CurrentYear)),
                                          estimate::DecimalSeparator::Point);
}

// Takes the arguments by value, so the shared list stays as it was. The additions must not name an
// option already in the list, because an option given twice is refused.
std::vector<std::string> with(std::vector<std::string> args, std::initializer_list<std::string> more)
{
    args.insert(args.end(), more);
    return args;
}

// Each format with the amounts as they will be and in today's money (the
// default inflation), under the rules chosen.
TEST(OneEstimate, threeFormatsAgainstTheCore)
{
    for (const char *key : {"2002", "2026"}) {
        // Dereferenced without a check, so each key in the list above must be one that FindRules
        // knows. The key found goes both to the command line and into the expected heading.
        const estimate::RulesChoice rules = *estimate::FindRules(key, kWoman1970.CurrentYear);
        // Six formatted strings: sum paid in, liability and pension as they will be, then the same
        // three in today's money. The indexes 0 to 5 below rely on that order.
        const auto a = coreAmounts(kWoman1970, rules.rules);
        const auto args = with(kWoman1970Args, {"--rules", std::string(rules.key)});
        const auto text = run(args);
        EXPECT_EQ(text.status, 0);
        // The payout is computed without the chosen rules, so the lines about the pension and
        // payment in force must come out the same in both passes of the loop.
        const auto payout = estimate::ComputePayout(kWoman1970);
        const estimate::RulesInForce inForce = estimate::RulesFor(kWoman1970.CurrentYear);
        // The whole text is compared, so a change of wording, of line order or of the final line
        // end fails here. The 2002 typed into the two payout lines is the rules year in force for
        // 2011, not the key of the loop: it stays 2002 when the key is 2026.
        EXPECT_EQ(text.out, estimate::InputsLine(estimate::ShowCalculation(kWoman1970, estimate::Money::Nominal)) +
                                "\nПравила " + std::string(rules.key) + " года.\nСумма взносов: " + a[0] + "\nВеличина обязательств: " + a[1] +
                                "\nОжидаемый размер пенсии: " + a[2] + "\nСумма взносов в ценах 2011 года: " + a[3] +
                                "\nВеличина обязательств в ценах 2011 года: " + a[4] +
                                "\nОжидаемый размер пенсии в ценах 2011 года: " + a[5] +
                                "\nПенсия по правилам 2002 года: " + amount(payout.Pension) +
                                "\nВыплата по правилам 2002 года: " +
                                std::string(estimate::PayoutFormCaption(payout.PaidAtOnce)) + "\n" +
                                estimate::ThresholdSentence(kWoman1970, inForce, payout,
                                                            estimate::DecimalSeparator::Point) +
                                "\n" + wholeSentence(kWoman1970) + "\n");

        // A decimal comma is quoted in CSV.
        const auto csv = run(with(args, {"--format", "csv", "--separator", ","}));
        // The header is typed out here, so a new, renamed or moved column has to be changed here
        // as well as in the other tests that spell it. The row repeats the inputs in their normal
        // form, f for the Cyrillic letter, and afterYear supplies what follows the year column.
        EXPECT_EQ(csv.out, "born,sex,made,salary,indexation,yield,year,inflation,rules,savings,monthly_salary,"
                           "sum_payment,liability,pension,real_sum_payment,real_liability,real_pension,"
                           "rules_year,paid_at_once,pension_in_force,points,record,insurance_year,insurance_points,insurance_record,insurance_assigned,insurance_pension,real_insurance_pension,whole_pension,real_whole_pension\n"
                           "1970,f,20,30,5,7,2011," +
                               afterYear(kWoman1970, rules.rules, U',', true) + "\n");

        // Inputs are bare JSON numbers. The literal stops right after the year, so jsonAfterYear
        // has to begin with the comma that separates the next key.
        const auto json = run(with(args, {"--format", "json"}));
        EXPECT_EQ(json.out, "{\"born\":1970,\"sex\":\"f\",\"made\":20,\"salary\":30,\"indexation\":5,\"yield\":7,"
                            "\"year\":2011" +
                                jsonAfterYear(kWoman1970, rules.rules) + "}\n");
    }
}

// Today's money follows --inflation; at 0 it is the nominal amounts, bit for
// bit; under the 2026 rules nothing new is paid in and the pension is over 270
// months.
TEST(OneEstimate, inflationAndRules)
{
    // 0 and 99 are the two ends of the accepted range, and 4 is the default. The same text goes to
    // the command line and through stoi into the core's inputs, so the two sides can't drift
    // apart.
    for (const char *inflation : {"0", "4", "13", "99"}) {
        estimate::EstimateInputs in = kWoman1970;
        in.Inflation = std::stoi(inflation);
        const auto r = run(with(kWoman1970Args, {"--inflation", inflation, "--format", "csv"}));
        // The header is cut off at the first line end. Had the output no line end, npos + 1 would
        // wrap to 0 and the whole output would be compared, and shown, instead.
        EXPECT_EQ(r.out.substr(r.out.find('\n') + 1), "1970,f,20,30,5,7,2011," + afterYear(in) + "\n");
    }
    const auto zero = coreAmounts(kWoman1970 /* inflation 4 */);
    estimate::EstimateInputs none = kWoman1970;
    none.Inflation = 0;
    const auto flat = coreAmounts(none);
    // The first three strings are the nominal amounts and the last three the same ones in today's
    // money, so at zero inflation the halves must match.
    EXPECT_EQ(std::vector(flat.begin(), flat.begin() + 3), std::vector(flat.begin() + 3, flat.end()));
    // Index 4 is the liability in today's money and index 1 the nominal one. That they differ at 4
    // per cent shows that the equality above comes from the zero, not from one half being a copy
    // of the other.
    EXPECT_NE(zero[4], zero[1]);

    const auto rules2026 = estimate::ComputeEstimate(kWoman1970, kRules2026);
    // 20 thousand roubles paid in is 20 × 1000 = 20000, with no contribution added from the salary
    // of 30 thousand.
    EXPECT_EQ(rules2026.SumPayment, estimate::Extended(20000));  // only what was paid in
    // The second run names no rules, so the difference shows both that --rules takes effect and
    // that 2026 is not the default.
    EXPECT_NE(run(with(kWoman1970Args, {"--rules", "2026"})).out, run(kWoman1970Args).out);
}

// A calculation year past the rules table's newest says so, once, in the
// text; the machine formats give the year whose figures are used.
// The help states the rules table's newest figures, read from the table.
TEST(OneEstimate, helpNamesTheRulesTablesFigures)
{
    // The figures wanted are read from the table's newest year, so this test needs no edit when a
    // year is added; it fails if the help keeps the old figures.
    const estimate::RulesInForce newest = estimate::RulesFor(estimate::NewestRulesYear());
    // The help is wrapped and indented. Line ends become spaces and runs of spaces shrink to one,
    // so a phrase is found even when it is broken over two lines.
    std::string help = run({"--help"}).out;
    std::replace(help.begin(), help.end(), '\n', ' ');
    // Each pass removes one space of the first pair found, so a run of four takes three passes.
    // The text gets shorter every time, which is why the loop ends.
    for (std::size_t at; (at = help.find("  ")) != std::string::npos;)
        help.erase(at, 1);
    // Adding 100 to the kopecks and dropping the first digit keeps a leading zero: 5 kopecks give
    // 105, then 05, where to_string alone would give 5.
    const std::string threshold = std::to_string(newest.ThresholdKopecks() / 100) + "." +
                                  std::to_string(100 + newest.ThresholdKopecks() % 100).substr(1);
    for (const std::string &want :
         {std::to_string(newest.PayoutMonths.value) + " months",
          "(" + threshold + " a month in " + std::to_string(newest.ThresholdYear()) + ")",
          std::to_string(estimate::FirstRulesYear()) + " to " + std::to_string(estimate::NewestRulesYear())})
        EXPECT_NE(help.find(want), std::string::npos) << want;
}

// Asks for the year after the table's newest and expects the newest year's values to be used, with
// a sentence saying so. The years are worked out from the table, so the test moves along when the
// table grows.
TEST(OneEstimate, saysWhenTheYearsOwnRulesAreNotYetKnown)
{
    const int newest = estimate::NewestRulesYear();
    const std::string sentence = "Значения на " + std::to_string(newest + 1) +
                                 " год ещё не известны; использованы значения " + std::to_string(newest) + " года.";
    const auto later = run({"--year", std::to_string(newest + 1)});
    EXPECT_NE(later.out.find("Пенсия по правилам " + std::to_string(newest) + " года: "), std::string::npos);
    EXPECT_NE(later.out.find(sentence + "\n"), std::string::npos) << later.out;
    // At the newest year itself nothing is borrowed, so the sentence must be absent.
    EXPECT_EQ(run({"--year", std::to_string(newest)}).out.find("ещё не известны"), std::string::npos);
    // JSON carries no sentence; a reader learns of the fallback by comparing rules_year with the
    // year it asked for.
    const auto json = run({"--year", std::to_string(newest + 1), "--format", "json"});
    EXPECT_NE(json.out.find("\"rules_year\":" + std::to_string(newest) + ","), std::string::npos) << json.out;
}

// Rates with one decimal, with a point or a comma, are the core's tenths.
TEST(OneEstimate, ratesWithOneDecimal)
{
    estimate::EstimateInputs in = kWoman1970;
    // Tenths of a per cent, so 75 stands for 7.5, 45 for 4.5 and 41 for 4.1.
    in.YieldTenths = 75;
    in.IndexationTenths = 45;
    in.InflationTenths = 41;
    const auto a = coreAmounts(in);
    for (const char *separator : {".", ","}) {
        const std::string dot(separator);
        // The options are written out in full because the shared list already holds --yield and
        // --indexation, and giving either again would be an error.
        const auto r = run({"--born", "1970", "--sex", "f", "--made", "20", "--salary", "30", "--year", "2011",
                            "--yield", "7" + dot + "5", "--indexation", "4" + dot + "5", "--inflation", "4" + dot + "1",
                            "--format", "json"});
        EXPECT_EQ(r.status, 0) << r.err;
        // The JSON shows a point whichever character was typed: a decimal comma in the input must
        // not reach the output, where it would break the number.
        EXPECT_NE(r.out.find("\"indexation\":4.5,\"yield\":7.5,\"year\":2011,\"inflation\":4.1,"), std::string::npos)
            << r.out;
        // One nominal amount and one in today's money are enough to show that the decimals reach
        // the calculation: index 1 is the liability, index 5 the pension in today's money.
        EXPECT_NE(r.out.find("\"liability\":\"" + a[1] + "\""), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("\"real_pension\":\"" + a[5] + "\""), std::string::npos) << r.out;
    }
}

// The insurance pension from a statement's points and record, against the
// core, for a man above the minimums and a woman under them; none without
// the points.
TEST(OneEstimate, insurancePensionFromTheStatement)
{
    // The same person twice, as arguments and as the core's inputs and statement, with whether the
    // core is expected to assign the insurance pension.
    struct Case {
        std::vector<std::string> args;
        estimate::EstimateInputs in;
        estimate::InsuranceInputs statement;
        bool assigned;
    };
    // The 15, 15, 8, 8 are the programme's defaults, so the arguments need not repeat them. The
    // monthly salary is in whole roubles and is given beside the salary in thousands, whose limit
    // of 99 could not hold 100000.
    estimate::EstimateInputs man{1970, true, 15, 15, 8, 8, 2027};
    man.MonthlySalaryRoubles = 100000;
    estimate::EstimateInputs woman{1980, false, 15, 15, 8, 8, 2027};
    woman.MonthlySalaryRoubles = 30000;
    // The core's points are in thousandths: 60 becomes 60000. The comma in 20,000 is a decimal
    // comma, so it means twenty points, stored as 20000, and not twenty thousand. The second
    // number is the record in years.
    const Case cases[] = {
        {{"--born", "1970", "--monthly-salary", "100000", "--points", "60", "--record", "20"}, man, {60000, 20}, true},
        {{"--born", "1980", "--sex", "f", "--monthly-salary", "30000", "--points", "20,000", "--record", "1"},
         woman,
         {20000, 1},
         false},
    };
    for (const Case &c : cases) {
        std::vector<std::string> args = c.args;
        // The year is fixed at 2027 to match the inputs above; without it the run would take the
        // caller's current year.
        args.insert(args.end(), {"--year", "2027", "--format", "json"});
        const auto r = run(args);
        // An assertion rather than an expectation: after a failed run there is no JSON worth
        // searching, and the checks below would only add noise.
        ASSERT_EQ(r.status, 0) << r.err;
        const auto want = estimate::ComputeWholeAnswer(c.in, c.statement, estimate::RulesFor(2027));
        // Checks the core, not the programme: if the minimums change so that a case crosses over,
        // this says so, instead of both cases quietly testing the same branch.
        EXPECT_EQ(want.Insurance.Status == estimate::InsuranceStatus::Assigned, c.assigned);
        // The first entry spells out std::pair so that the list's type can be deduced for the
        // others. The pointers refer into want, which lives through the loop. The four amounts are
        // looked up for the unassigned case too.
        for (const auto &[key, value] :
             {std::pair{"insurance_pension", &want.Insurance.Nominal}, {"real_insurance_pension", &want.Insurance.Real},
              {"whole_pension", &want.Whole.Nominal}, {"real_whole_pension", &want.Whole.Real}})
            EXPECT_NE(r.out.find(std::string("\"") + key + "\":\"" + amount(*value) + "\""), std::string::npos)
                << key << " in " << r.out;
        // Unlike the amounts, which are strings in quotes, this is a bare JSON true or false.
        EXPECT_NE(r.out.find(std::string("\"insurance_assigned\":") + (c.assigned ? "true" : "false")),
                  std::string::npos);
    }
    // Without points the statement's keys are still present: the record shows its default 0, while
    // the points and the insurance year are null, so a reader can count on the same keys.
    const auto none = run({"--format", "json"});
    EXPECT_NE(none.out.find("\"points\":null,\"record\":0,\"insurance_year\":null"), std::string::npos) << none.out;
}

// Ties the defaults to one person: a man born in 1967, 15 and 15 thousand, 8 and 8 per cent. With
// the year left at 2026 one year remains: 15000 + 15000 × 12 × 6 % = 25800 paid in, 15000 × 1.08 +
// 10800 = 27000 owed, and 27000 / 228 = 118.42 a month.
TEST(OneEstimate, defaultsAreTheWindows)
{
    const auto a = coreAmounts({1967, true, 15, 15, 8, 8, 2005});
    // Amounts typed as numbers. Tests that compare the programme with the core would follow a
    // change in the core unnoticed; this one does not.
    EXPECT_EQ(a[0] + " " + a[1] + " " + a[2], "602245.92 1223221.59 5365.01");
    // The spaces inside the amounts and before the per cent sign are no-break ones and are part of
    // the comparison. Retirement falls in 2027 because a man born in 1967 turns 60 then.
    EXPECT_EQ(run({"--year", "2005"}).out,
              "Мужчина 1967 года рождения; уже внесено 15\u00A0тыс.\u00A0₽; зарплата 15\u00A0тыс.\u00A0₽ в месяц, индексация 8\u00A0% в год; "
              "доходность фонда 8\u00A0% в год; инфляция 4\u00A0% в год. Расчёт с 2005 года до выхода на пенсию в 2027 году.\n"
              "Правила 2002 года.\n"
              "Сумма взносов: 602245.92\nВеличина обязательств: 1223221.59\nОжидаемый размер пенсии: 5365.01\n"
              "Сумма взносов в ценах 2005 года: " + a[3] + "\nВеличина обязательств в ценах 2005 года: " + a[4] +
                  "\nОжидаемый размер пенсии в ценах 2005 года: " + a[5] +
                  "\nПенсия по правилам 2002 года: 5365.01\nВыплата по правилам 2002 года: ежемесячно, пожизненно\n" +
                  estimate::ThresholdSentence({1967, true, 15, 15, 8, 8, 2005}, estimate::RulesFor(2005),
                                              estimate::ComputePayout({1967, true, 15, 15, 8, 8, 2005}),
                                              estimate::DecimalSeparator::Point) +
                  "\n" + wholeSentence({1967, true, 15, 15, 8, 8, 2005}) + "\n");
    // The year defaults to the caller's current year (2026 here): one year left,
    // in its own prices.
    EXPECT_EQ(run({"--format", "csv"}).out,
              "born,sex,made,salary,indexation,yield,year,inflation,rules,savings,monthly_salary,sum_payment,"
              "liability,pension,real_sum_payment,real_liability,real_pension,rules_year,paid_at_once,pension_in_force,points,record,insurance_year,insurance_points,insurance_record,insurance_assigned,insurance_pension,real_insurance_pension,whole_pension,real_whole_pension\n"
              "1967,m,15,15,8,8,2026,4,2002,15000.00,15000,25800.00,27000.00,118.42,25800.00,27000.00,118.42,2026,"
              "true,60.00,,0,,,,,,,,\n");
}

// On 4 January 2027 the window's default man retires this very year: the
// text says so before its amounts, which are then the savings alone.
TEST(OneEstimate, textSaysWhoseAndWhichRulesFirst)
{
    // Calls the programme directly rather than through the run helper, because the current year,
    // the last argument, has to be 2027 here.
    clitest::StringSource in("");
    clitest::StringSink out("standard output"), err("standard error");
    EXPECT_EQ(cli::Run({}, in, out, err, 2027), 0);
    // No year is left to pay in, so the 15000 already there is both sums, and today's money equals
    // the nominal. The pension is 15000 / 228 = 65.79 under the 2002 rules and 15000 / 270 = 55.56
    // under the 2026 ones, which stand in for 2027.
    EXPECT_EQ(out.text,
              "Мужчина 1967 года рождения; уже внесено 15\u00A0тыс.\u00A0₽. Расчёт с 2027 года; пенсионный возраст наступает в "
              "2027 году.\nПравила 2002 года.\nСумма взносов: 15000.00\nВеличина обязательств: 15000.00\n"
              "Ожидаемый размер пенсии: 65.79\nСумма взносов в ценах 2027 года: 15000.00\n"
              "Величина обязательств в ценах 2027 года: 15000.00\nОжидаемый размер пенсии в ценах 2027 года: 65.79\n"
              "Пенсия по правилам 2026 года: 55.56\nВыплата по правилам 2026 года: сразу, одной выплатой\n"
              "Значения на 2027 год ещё не известны; использованы значения 2026 года.\n" +
                  estimate::ThresholdSentence(estimate::EstimateInputs{1967, true, 15, 15, 8, 8, 2027},
                                              estimate::RulesFor(2027),
                                              estimate::ComputePayout({1967, true, 15, 15, 8, 8, 2027}),
                                              estimate::DecimalSeparator::Point) +
                  "\n" + wholeSentence({1967, true, 15, 15, 8, 8, 2027}) + "\n");
    // The programme's inputs too, after its heading.
    const auto pds = run({"--pds", "--pds-monthly", "2000", "--income", "90 000", "--tax-rate", "15"});
    // The leading line end makes sure these inputs start a line of their own. The income was typed
    // with a plain space, and the output groups its thousands with a narrow no-break space.
    EXPECT_NE(pds.out.find("\nСвой взнос в ПДС в месяц: 2\u202F000\u00A0₽. Средний доход в месяц: 90\u202F000\u00A0₽. "
                           "Ставка НДФЛ для вычета: 15\u00A0%.\n"),
              std::string::npos)
        << pds.out;
}

// Builds the expected CSV from the core's ledger cell by cell, then checks the JSON and the text
// at chosen places: the first row, the last row, the headings, and ledgers that have growth but no
// contributions.
TEST(OneEstimate, ledgerRowsAreTheCores)
{
    const estimate::Ledger ledger = estimate::ComputeLedger(kWoman1970);
    // The formatted rows hold the columns up to the nominal liability. The two in today's money
    // are not among them and are added from the ledger's own rows, so both must have the same
    // length and order.
    const auto rows = estimate::FormatLedger(ledger, U',');
    std::string want = "year,age,salary,rate,contribution,sum_payment,fund_income,liability,real_sum_payment,"
                       "real_liability\n";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // A cell is quoted when it holds a comma, which with a decimal comma means the amounts;
        // the year and age stay bare.
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            want += (c ? "," : "") + (rows[r][c].find(',') != std::string::npos ? "\"" + rows[r][c] + "\"" : rows[r][c]);
        // Quoted without a test, since an amount written with a decimal comma always contains one.
        want += ",\"" + amount(ledger.Rows[r].RealSumPayment, U',') + "\",\"" +
                amount(ledger.Rows[r].RealLiability, U',') + "\"\n";
    }
    const auto csv = run(with(kWoman1970Args, {"--format", "csv", "--ledger", "--separator", ","}));
    EXPECT_EQ(csv.status, 0);
    EXPECT_EQ(csv.out, want);

    const auto json = run(with(kWoman1970Args, {"--format", "json", "--ledger"}));
    // The first row by hand: 2011 − 1970 = 41 years, and 30 thousand a month is 360000.00 a year.
    EXPECT_NE(json.out.find("\"ledger\":[{\"year\":2011,\"age\":41,\"salary\":\"360000.00\",\"rate\":6,"), std::string::npos)
        << json.out;

    // Growth only: the contribution columns are empty (null in JSON).
    const auto growth = run({"--born", "1960", "--year", "2005", "--format", "json", "--ledger"});
    EXPECT_NE(growth.out.find("\"salary\":null,\"rate\":null,\"contribution\":null"), std::string::npos);

    // The closing brackets are part of the text sought, so this also fixes that the amounts in
    // today's money end a row and that the ledger ends the object.
    EXPECT_NE(json.out.find(",\"real_sum_payment\":\"" + amount(ledger.Rows.back().RealSumPayment) +
                            "\",\"real_liability\":\"" + amount(ledger.Rows.back().RealLiability) + "\"}]}"),
              std::string::npos)
        << json.out;

    const auto text = run(with(kWoman1970Args, {"--ledger"}));
    EXPECT_NE(text.out.find("Год  Возраст"), std::string::npos) << text.out;
    // The line end after the heading shows that this column is the last of the table.
    EXPECT_NE(text.out.find("Обязательства в ценах 2011 г.\n"), std::string::npos) << text.out;

    // The 2026 rules' ledger: growth only.
    const auto frozen = run(with(kWoman1970Args, {"--rules", "2026", "--ledger", "--format", "json"}));
    // The same birth year and salary do have contributions under the default rules, so the nulls
    // here come from the rules and not from the person.
    EXPECT_NE(frozen.out.find("\"salary\":null,\"rate\":null,\"contribution\":null"), std::string::npos);
}

// One refused command line. The name becomes part of the test's name, so it must be unique in the
// table and hold only letters, digits and underscores.
struct BadOption {
    const char *name;
    std::vector<std::string> args;
    // The whole of standard error, line end included, so a second message or a usage text after it
    // would fail the test.
    const char *message;
};

// A message repeats the option and the value as typed, then states the rule, so each text here
// fixes the wording exactly. Where several arguments are wrong the row shows which complaint wins.
// Control characters must come out escaped, or a value could act on the terminal or break the
// message over two lines. The missing file's text is the operating system's own.
const BadOption kBadOptions[] = {
    {"woman_before_1957", {"--born", "1955", "--sex", "f"}, "--born 1955: for a woman the earliest year of birth is 1957\n"},
    {"born_too_early", {"--born", "1950"}, "--born 1950: the year of birth is from 1953 to 2005\n"},
    {"born_not_a_number", {"--born", "19x7"}, "--born 19x7: the year of birth is a whole number\n"},
    {"sex", {"--sex", "x"}, "--sex x: the sex is m or f (м or ж)\n"},
    {"made_above", {"--made", "100"}, "--made 100: the sum already paid in (thousands of roubles) is from 0 to 99\n"},
    {"salary_zero", {"--salary", "0"}, "--salary 0: the salary (thousands of roubles a month) is from 1 to 99\n"},
    {"year_zero", {"--year", "0"}, "--year 0: the current year is from 1 to 9999\n"},
    {"separator_two_chars", {"--separator", ".."}, "--separator ..: the separator is one visible character, not a digit, a sign or E\n"},
    {"format", {"--format", "xml"}, "--format xml: the format is text, csv or json\n"},
    {"inflation_above", {"--inflation", "100"}, "--inflation 100: the inflation (per cent) is from 0 to 99\n"},
    {"inflation_negative", {"--inflation", "-1"}, "--inflation -1: the inflation (per cent) is from 0 to 99\n"},
    {"inflation_two_decimals", {"--inflation", "4.55"}, "--inflation 4.55: the inflation (per cent) has at most one decimal\n"},
    {"yield_not_a_number", {"--yield", "7.x"}, "--yield 7.x: the fund yield (per cent) is a number such as 7.5\n"},
    {"points_four_decimals", {"--points", "1.2345"}, "--points 1.2345: the pension points so far has at most three decimals\n"},
    {"record_above", {"--record", "61"}, "--record 61: the insurance record so far (years) is from 0 to 60\n"},
    {"rules_unknown", {"--rules", "1990s"}, "--rules 1990s: the rules are 2002, in-force or a year from 2002 to 2026\n"},
    {"rules_empty_in_batch", {"--batch", "-", "--rules", ""}, "--rules: the value is empty\n"},
    {"born_empty", {"--born", " "}, "--born: the value is empty\n"},
    {"born_twice", {"--born", "1970", "--born=1971"}, "--born is given twice: give it once\n"},
    {"plus_minus_zero", {"--made", "+-0"}, "--made +-0: the sum already paid in (thousands of roubles) is a whole number\n"},
    {"plus_minus_one", {"--made", "+-1"}, "--made +-1: the sum already paid in (thousands of roubles) is a whole number\n"},
    {"exponent", {"--made", "1e1"}, "--made 1e1: the sum already paid in (thousands of roubles) is a whole number\n"},
    // An option where its value should be, not taken for the value.
    {"value_missing", {"--born", "--sex", "f"}, "--born needs a value\n"},
    {"value_missing_last", {"--sex", "f", "--born"}, "--born needs a value\n"},
    {"control_in_value", {"--sex", "\x1b[2Jx\ny"}, "--sex \\x1B[2Jx\\ny: the sex is m or f (м or ж)\n"},
    // Options are checked together: none is ignored.
    {"batch_empty_name", {"--batch", ""}, "--batch: the file name is empty\n"},
    {"batch_with_born", {"--batch", "f.csv", "--format", "json", "--born", "1800"},
     "--born does not apply to --batch: each row gives it\n"},
    {"batch_with_json", {"--batch", "-", "--format", "json"}, "--format json: a batch writes csv or jsonl\n"},
    {"batch_with_ledger", {"--batch", "-", "--ledger"}, "--ledger does not apply to --batch\n"},
    {"ledger_csv_with_pds", {"--ledger", "--pds", "--format", "csv"},
     "--ledger --format csv has no room for --pds: give --format text or json, or one of the two\n"},
    {"quiet_without_batch", {"--quiet"}, "--quiet applies to --batch only\n"},
    {"delimiter_without_batch", {"--delimiter", ";"}, "--delimiter applies to --batch only\n"},
    {"delimiter_unknown", {"--batch", "-", "--delimiter", "|"}, "--delimiter |: the delimiter is , ; or tab\n"},
    {"max_errors_zero", {"--batch", "-", "--max-errors", "0"},
     "--max-errors 0: the most rejected rows is a whole number from 1 to 1000000000\n"},
    {"max_errors_too_many", {"--batch", "-", "--max-errors", "99999999999"},
     "--max-errors 99999999999: the most rejected rows is a whole number from 1 to 1000000000\n"},
    // The parser's messages in the same form as the rest.
    {"no_such_option", {"--no-such"}, "--no-such: no such option; --help lists the options\n"},
    {"arguments_left_over_in_their_order", {"1970", "--bor", "-5"},
     "1970: a value without its option; --bor: no such option; -5: a value without its option; --help lists the "
     "options\n"},
    {"flag_with_a_value", {"--ledger=yes"}, "--ledger takes no value; --help lists the options\n"},
    // A long value is cut between characters, never inside one.
    {"long_value_cut_between_characters",
     {"--sex", "жжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжж"},
     "--sex жжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжжж…: the sex is m or f (м or ж)\n"},
    {"batch_missing_file", {"--batch", "/nonexistent/people.csv"}, "/nonexistent/people.csv: No such file or directory\n"},
};

// Has no state of its own; it exists so that each row of the table runs, and fails, as a separate
// test.
class BadOptions : public testing::TestWithParam<BadOption> {};

TEST_P(BadOptions, oneLineOnStderrStatusTwoNothingOnStdout)
{
    const auto r = run(GetParam().args);
    // Status 2 means that the command line was refused before any work; a batch with some rejected
    // rows ends with 1 instead. Empty standard output matters to anyone who redirects it to a
    // file.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, GetParam().message);
}

// Names each test after its row instead of its index, so a failure reads as sex or born_twice and
// adding a row does not rename the others.
INSTANTIATE_TEST_SUITE_P(Cli, BadOptions, testing::ValuesIn(kBadOptions),
                         [](const auto &info) { return std::string(info.param.name); });

// What may stand between roubles and kopecks: one visible character that
// can't be read as part of the number.
TEST(OneEstimate, separatorIsOneVisibleCharacterOutsideTheNumber)
{
    // Four kinds are refused: characters that could belong to a number, invisible ones such as
    // spaces, controls and the byte-order mark, broken UTF-8 (a lone lead byte, an overlong form,
    // a surrogate), and a length other than one. The empty value gets this message too, not the
    // general one about empty values.
    for (const char *refused : {"E", "e", "7", "+", "-", " ", "\u00A0", "\t", "\x7F", "\u0085", "\u2028", "\u2029",
                                "\uFEFF", "\xC3", "\xC0\xAE", "\xED\xA0\x80", ",,", ""}) {
        const auto r = run({"--separator", refused, "--format", "json"});
        EXPECT_EQ(r.status, 2) << refused;
        EXPECT_EQ(r.out, "") << refused;
        // Just the rule is sought, because the value in front of it may be shown escaped.
        EXPECT_NE(r.err.find(": the separator is one visible character"), std::string::npos) << refused;
    }
    // Apart from the comma and the apostrophe these take two to four bytes in UTF-8, so the length
    // must be counted in characters, not bytes.
    for (const char *taken : {",", "\u066B", "\u00B7", "'", "\U0001F4B0"}) {
        const auto r = run({"--separator", taken, "--year", "2005"});
        EXPECT_EQ(r.status, 0) << taken;
        // 602245.92 is the default man's sum paid in from 2005, so the separator must appear
        // between 602245 and 92.
        EXPECT_NE(r.out.find(std::string("602245") + taken + "92"), std::string::npos) << r.out;
    }
}

TEST(OneEstimate, helpAndVersion)
{
    const auto help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: pension-estimate-cli"), std::string::npos);
    // Here the help is searched as printed, with its line breaks, so each of these phrases must
    // stay on one line when the text is wrapped again.
    for (const char *told : {"born, sex, made", "semicolon", "sep=;", "UTF-16", "Windows-1251", "sum_payment, liability, pension",
                             "jsonl", "3  standard output or standard error could not be written"})
        EXPECT_NE(help.out.find(told), std::string::npos) << told;
    // A terminal's 80 columns; each value named for what it is; the model's
    // assumptions and the outputs' forms told.
    for (std::size_t at = 0, end; (end = help.out.find('\n', at)) != std::string::npos; at = end + 1)
        EXPECT_LE(cli::characters(std::string_view(help.out).substr(at, end - at)), 80u)
            << help.out.substr(at, end - at);
    // A bare VALUE is a placeholder that tells the reader nothing; the options listed next must
    // name the kind of value they take.
    EXPECT_EQ(help.out.find("VALUE"), std::string::npos);
    for (const char *told : {"--born YEAR", "--made THOUSANDS", "--yield PERCENT", "--savings RUB", "--move yes|no",
                             "retirement at 60 for a man and 55 for a woman", "228 months", "is a string",
                             "exponent form"})
        EXPECT_NE(help.out.find(told), std::string::npos) << told;
    const auto version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    // The version is typed out, so it has to be changed here with each release.
    EXPECT_EQ(version.out, "pension-estimate-cli (pension-estimate) 1.1.0\n");
    EXPECT_EQ(run({"--no-such-option"}).status, 2);
}

// The single estimate's columns with the input's line number in front, so that a written row can
// be matched to its source when others were skipped. A change of columns must be made here and in
// the headers typed in the tests above.
const char *kHeader = "line,born,sex,made,salary,indexation,yield,year,inflation,rules,savings,monthly_salary,"
                      "sum_payment,liability,pension,real_sum_payment,real_liability,real_pension,"
                      "rules_year,paid_at_once,pension_in_force,points,record,insurance_year,insurance_points,insurance_record,insurance_assigned,insurance_pension,real_insurance_pension,whole_pension,real_whole_pension\n";

// Good rows around each bad one come out intact and in order, with their lines.
TEST(Batch, badRowsAreReportedAndSkipped)
{
    // The numbers in the margin are the input's line numbers, counted with the header as 1. They
    // appear in both the output and the messages, so inserting a line shifts every expectation
    // after it.
    const std::string input =
        "yield,indexation,salary,made,sex,born,year\n"  // columns in any order
        "8,8,15,15,m,1967,2005\n"                       // 2
        "8,8,15,15,f,1955,2005\n"                       // 3 woman before 1957
        "\n"                                            // 4 empty: skipped
        "8,8,15,15,m\n"                                 // 5 a needed field short
        "8,8,15,15,m,1967,2005,9\n"                     // 6 a field over
        "8,8,15,15,x,1967,2005\n"                       // 7 sex
        "8,8,15,abc,m,1967,2005\n"                      // 8 not a number
        "8,8,0,15,m,1967,2005\n"                        // 9 salary below
        "8,8,15,15,m,19\"67,2005\n"                     // 10 stray quote
        "\"8\",8,15,15,\"M\",1970,2010\n"               // 11 quoted fields
        "8,8,15,15,m,1970,\"2010\n"                     // 12 unclosed quote
        "7,5,30,20,ж,1970,2011\n"                       // 13
        "8,8,15,15,m,1967,2005";                        // 14 no line end
    // The dash reads the batch from standard input, whose text is the second argument, and serves
    // as the file name in the messages.
    const auto r = run({"--batch", "-"}, input);
    // Status 1 says that the batch ran to its end but some rows were rejected.
    EXPECT_EQ(r.status, 1);
    const std::string defaults = afterYear({1967, true, 15, 15, 8, 8, 2005});
    EXPECT_EQ(r.out, std::string(kHeader) + "2,1967,m,15,15,8,8,2005," + defaults + "\n" +
                         "11,1970,m,15,15,8,8,2010," + afterYear({1970, true, 15, 15, 8, 8, 2010}) + "\n" +
                         "13,1970,f,20,30,5,7,2011," + afterYear(kWoman1970) + "\n" +
                         "14,1967,m,15,15,8,8,2005," + defaults + "\n");
    // Messages come in input order, with file, line, column and value. The total leaves out the
    // header and the empty line: 14 lines less 2 are 12 rows, 4 written and 8 rejected.
    EXPECT_EQ(r.err, "-:3: born \"1955\": for a woman the earliest year of birth is 1957\n"
                     "-:5: 5 fields, the header has 7\n"
                     "-:6: 8 fields, the header has 7\n"
                     "-:7: sex \"x\": the sex is m or f (м or ж)\n"
                     "-:8: made \"abc\": the sum already paid in (thousands of roubles) is a whole number\n"
                     "-:9: salary \"0\": the salary (thousands of roubles a month) is from 1 to 99\n"
                     "-:10: a quote inside a field that is not quoted, or text after a closing quote\n"
                     "-:12: an unclosed quote\n"
                     "-: 12 rows: 4 written, 8 rejected\n");
}

// A byte-order mark, CRLF, the default year, and a decimal comma quoted.
TEST(Batch, bomCrlfAndDecimalComma)
{
    // The literal is split after the byte-order mark because the b of born is a hexadecimal digit
    // and would be read as part of the last escape. The input has no year column, so --year fills
    // it. The mark must not stick to the first column's name, nor the carriage return to the last.
    const auto r = run({"--batch", "-", "--separator", ",", "--year", "2005"},
                       "\xEF\xBB\xBF" "born,sex,made,salary,indexation,yield\r\n1967,m,15,15,8,8\r\n");
    EXPECT_EQ(r.status, 0);
    // One row is counted in the singular, and the summary is written even when nothing was
    // rejected.
    EXPECT_EQ(r.err, "-: 1 row: 1 written, 0 rejected\n");
    EXPECT_EQ(r.out, std::string(kHeader) + "2,1967,m,15,15,8,8,2005," +
                         afterYear({1967, true, 15, 15, 8, 8, 2005}, {}, U',', true) + "\n");
}

// The optional columns: an empty cell, or none, takes the option's value or
// the default; a bad one is its row's error.
TEST(Batch, inflationAndRulesColumns)
{
    const std::string input = "born,sex,made,salary,indexation,yield,year,inflation,rules\n"
                              "1970,f,20,30,5,7,2011,,\n"      // 2: the options' values
                              "1970,f,20,30,5,7,,0,2026\n"     // 3: the year from --year
                              "1970,f,20,30,5,7,2011,100,\n"   // 4
                              "1970,f,20,30,5,7,2011,,2030\n"  // 5: no such year
                              "1970,f,20,30,5,7,2011, 13 , 2002 \n";
    const auto r = run({"--batch", "-", "--inflation", "9", "--rules", "2026", "--year", "2015"}, input);
    EXPECT_EQ(r.status, 1);
    // The copies are named after the input lines they answer. The second keeps 2011 and takes
    // inflation 9 from the option; the third takes 2015 from the option but keeps its own 0, which
    // must not be mistaken for an empty cell.
    estimate::EstimateInputs two = kWoman1970, three = kWoman1970, six = kWoman1970;
    two.Inflation = 9;
    three.Inflation = 0, three.CurrentYear = 2015;
    six.Inflation = 13;
    EXPECT_EQ(r.out, std::string(kHeader) + "2,1970,f,20,30,5,7,2011," + afterYear(two, kRules2026) +
                         "\n3,1970,f,20,30,5,7,2015," + afterYear(three, kRules2026) +
                         "\n6,1970,f,20,30,5,7,2011," + afterYear(six) + "\n");
    // A bad cell rejects its row and does not fall back to the option's value.
    EXPECT_EQ(r.err, "-:4: inflation \"100\": the inflation (per cent) is from 0 to 99\n"
                     "-:5: rules \"2030\": the rules are 2002, in-force or a year from 2002 to 2026\n"
                     "-: 5 rows: 3 written, 2 rejected\n");
}

// When the batch can't start, the status is 2, not the 1 given for rejected rows.
TEST(Batch, unreadableOrHeaderless)
{
    const auto missing = run({"--batch", "-"}, "born,sex,made,salary,yield\n1967,m,15,15,8\n");
    EXPECT_EQ(missing.status, 2);
    // A missing needed column is reported once, against the header's line, and not again for each
    // row. The year, inflation and rules columns may be absent, as the tests above show.
    EXPECT_EQ(missing.err, "-:1: the header has no column \"indexation\"\n");
    EXPECT_EQ(run({"--batch", "/nonexistent/people.csv"}).status, 2);
    // Input with no header at all is an error, not a batch of zero rows.
    EXPECT_EQ(run({"--batch", "-"}, "").status, 2);
}

}  // namespace

