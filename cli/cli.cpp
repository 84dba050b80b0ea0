// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/cli.h"

#include "cli/batch.h"
#include "cli/fields.h"
#include "cli/i18n.h"
#include "cli/message.h"
#include "cli/output.h"
#include "estimate/amount.h"
#include "estimate/csv.h"
#include "estimate/ledger.h"
#include "estimate/insurancetexts.h"
#include "estimate/texts.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <map>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

namespace cli {
namespace {

constexpr const char *kProgram = "pension-estimate-cli";
constexpr const char *kVersion = "pension-estimate-cli (pension-estimate) " PENSION_VERSION;

// The help's footer, a catalogue entry per paragraph: each is translated,
// its {{name}}s filled from the core and the rules table, then wrapped at the
// terminal's 80 columns, its later lines at `hanging`. A tie (~) is a space
// no line breaks at.
struct Paragraph {
    const char *text;  // empty: a blank line
    std::size_t indent = 0, hanging = 0;
};
constexpr Paragraph kFooter[] = {
    {N_("The model (a rough estimate on fixed assumptions):")},
    {N_("retirement at {{age_man}} for a man and {{age_woman}} for a woman; the years from the current year to the "
        "one before retirement are projected; contributions of {{rate_low}}~% of the salary before "
        "{{first_year_high}} and {{rate_high}}~% from {{first_year_high}}, only for those born in "
        "{{first_birth_year}} or later; the salary grows by the indexation and the savings by the fund's yield every "
        "year; the pension is the liabilities over {{months}}."),
     2, 2},
    {N_("With --rules in-force the rules in force in the calculation year, from the rules table "
        "({{first_rules_year}} to {{newest_rules_year}}; for a later year the newest figures, whose year rules_year "
        "gives); with --rules YEAR those of that year. The newest: {{newest_contributions}}, {{newest_months}}."),
     2, 2},
    {N_("rules_year, paid_at_once and pension_in_force are always under the rules in force in the calculation year: "
        "paid at once when that monthly pension would be at most the one-payment threshold ({{threshold}} a month in "
        "{{threshold_year}}), taken to grow with prices at --inflation to the retirement year."),
     2, 2},
    {N_("The indexation, the yield and the inflation take one decimal (7.5 or 7,5)."), 2, 2},
    {N_("--savings and --monthly-salary give the savings and the salary in roubles, instead of --made and --salary "
        "in thousands; give one form of each. Every amount in roubles may have spaces between digit groups "
        "(\"100~000\")."),
     2, 2},
    {""},
    {N_("Output:")},
    {N_("text: a line of the inputs and the year of retirement, one of the rules, then the amounts. CSV or JSON: the "
        "inputs (made and salary empty, or null in JSON, when given in roubles), inflation, rules, savings, "
        "monthly_salary, then {{results}}, the same in today's money (real_...), rules_year, paid_at_once and "
        "pension_in_force. With --pds also pds_monthly, income, tax_rate, move, keep_balance, pds_balance, pds_own, "
        "pds_cofinancing, pds_investment_income, pds_refunds, pds_first_payout_year, pds_pension and the real_ "
        "counterparts of the amounts. In JSON every amount is a string with two decimals, so no reader rounds it; "
        "from 10^18 up an amount is written in exponent form with 15 significant digits (3.23097143750685E37)."),
     2, 2},
    {""},
    {N_("Today's money: the real_ amounts are in the prices of the calculation year, each year's amounts divided by "
        "the price level --inflation reaches by then.")},
    {""},
    {N_("Batch (--batch FILE, or - for standard input):")},
    {N_("CSV whose header line names the columns born, sex, made (or savings), salary (or monthly_salary), indexation "
        "and yield, in any order and any case, and optionally year, inflation and rules, and with --pds pds_monthly, "
        "income, tax_rate and move (an empty or missing cell there takes the option's value, or its default); other "
        "columns are ignored, so a batch's own CSV output reads back as a batch (with both forms of an amount, a row "
        "gives either, or both alike). The delimiter is the header line's comma, semicolon or tab (or Excel's first "
        "line sep=;), unless --delimiter gives it. The text is UTF-8, with or without a byte-order mark, or UTF-16; "
        "a cell that is not UTF-8 is read as Windows-1251. Lines end in LF, CRLF or CR; blank lines and rows of empty "
        "cells are skipped; a line may be at most 1~MiB long. A quote left open, or a quoted field past 1~MiB, is one "
        "error at its line, and the lines after it are read again as rows."),
     2, 2},
    {N_("Written: one row per good row, led by line (the row's line in FILE), in CSV, or with --format jsonl one JSON "
        "object per line. Each bad row is reported on standard error as FILE:LINE: message and skipped; a closing "
        "line counts the rows."),
     2, 2},
    {""},
    {N_("Messages and this help: in Russian under a Russian locale (LANG, LC_MESSAGES, LC_ALL, LANGUAGE), in English "
        "otherwise; the output is the same under any locale."),
     0, 2},
    {""},
    {N_("Exit status:")},
    {N_("0  done"), 2, 5},
    {N_("1  a batch had rejected rows; every other row was written"), 2, 5},
    {N_("2  bad usage, or a batch that can't be read or was given up"), 2, 5},
    {N_("3  standard output or standard error could not be written"), 2, 5},
    {N_("A reader that goes away (| head) ends the program by SIGPIPE, silently, as any filter (status 141 in the "
        "shell); where SIGPIPE is ignored, status 3."),
     2, 2},
    {""},
    {N_("Report bugs at the project's issue tracker.")},
};

// A paragraph wrapped at `width` characters (a terminal's 80 less a margin),
// at spaces but not at ties, which are then spaces like the rest.
std::string reflowed(const std::string &text, std::size_t indent, std::size_t hanging, std::size_t width = 78)
{
    std::string out, line(indent, ' ');
    bool bare = true;  // no word on the line yet
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        std::string word = text.substr(at, end - at);
        at = end + 1;
        std::replace(word.begin(), word.end(), '~', ' ');
        if (!bare && characters(line) + 1 + characters(word) > width) {
            out += line + '\n';
            line = std::string(hanging, ' ');
            bare = true;
        }
        line += (bare ? "" : " ") + word;
        bare = false;
    }
    return out + line + '\n';
}

// Help lines longer than `width` wrapped at spaces, an option's description
// under its own column.
std::string wrapped(const std::string &help, std::size_t width = 80)
{
    std::string out;
    std::size_t at = 0;
    while (at < help.size()) {
        std::size_t end = help.find('\n', at);
        if (end == std::string::npos)
            end = help.size();
        std::string line = help.substr(at, end - at);
        at = end + 1;
        std::size_t indent = line.find_first_not_of(' ');
        if (line.rfind("  -", 0) == 0) {
            const std::size_t gap = line.find("  ", 2);
            indent = gap == std::string::npos ? indent : line.find_first_not_of(' ', gap);
            // In characters: a Russian value name before it is two bytes a letter.
            if (indent != std::string::npos)
                indent = characters(std::string_view(line).substr(0, indent));
        }
        if (indent == std::string::npos || indent > width / 2)
            indent = 0;
        while (characters(line) > width) {
            std::size_t cut = line.size();
            for (std::size_t i = 0, chars = 0; i < line.size(); ++i) {
                if ((line[i] & 0xC0) != 0x80 && ++chars > width + 1)
                    break;
                if (line[i] == ' ' && i > indent)
                    cut = i;
            }
            if (cut == line.size())
                break;
            out += line.substr(0, cut) + '\n';
            line = std::string(indent, ' ') + line.substr(line.find_first_not_of(' ', cut));
        }
        out += line + '\n';
    }
    return out;
}

// What an option's value is, as the help names it, in the reader's language.
std::string valueName(Field field)
{
    switch (field) {
    case Field::Born:
    case Field::Year:
        return tr("YEAR");
    case Field::Sex:
        return "m|f";
    case Field::Made:
    case Field::Salary:
        return tr("THOUSANDS");
    case Field::TaxRate:
        return tr("RATE");
    case Field::Move:
        return "yes|no";
    case Field::Points:
        return tr("POINTS");
    case Field::Record:
        return tr("YEARS");
    default:
        return estimate::Describe(field).unit == "%" ? tr("PERCENT") : tr("RUB");
    }
}

// The choices of --rules, from the rules themselves.
std::string rulesHelp()
{
    return tr("the rules: %1, %2 or a year from %3 to %4 (default %5)",
              {estimate::kOwnRulesKey, estimate::kInForceRulesKey, std::to_string(estimate::FirstRulesYear()),
               std::to_string(estimate::NewestRulesYear()), estimate::kOwnRulesKey});
}

// The help's footer in the reader's language, with the model's and the
// rules' figures in place.
std::string footerText()
{
    const estimate::RulesInForce newest = estimate::RulesFor(estimate::NewestRulesYear());
    std::string results;
    for (const estimate::ResultDescription &r : estimate::kResults)
        results += std::string(results.empty() ? "" : ", ") + std::string(r.key);
    const auto number = [](std::int64_t n) { return std::to_string(n); };
    const auto months = [](std::int64_t n) { return trn("%n~month", "%n~months", n); };
    // The decimal separator of the reader's language, for the figures told.
    const auto separator = estimate::DecimalSeparator::FromUtf8(tr("."));
    const estimate::TemplateFigures figures{
        {"age_man", number(estimate::RetirementAge(true))},
        {"age_woman", number(estimate::RetirementAge(false))},
        {"rate_low", number(estimate::ContributionRatePercent(estimate::kFirstYearOfHigherRate - 1))},
        {"rate_high", number(estimate::ContributionRatePercent(estimate::kFirstYearOfHigherRate))},
        {"first_year_high", number(estimate::kFirstYearOfHigherRate)},
        {"first_birth_year", number(estimate::kFirstBirthYearWithSalary)},
        {"months", months(estimate::kPayoutMonths)},
        {"first_rules_year", number(estimate::FirstRulesYear())},
        {"newest_rules_year", number(estimate::NewestRulesYear())},
        {"newest_contributions", tr(newest.NewContributions.value ? "contributions" : "no new contributions")},
        {"newest_months", months(newest.PayoutMonths.value)},
        {"threshold", kopecksText(newest.ThresholdKopecks(), separator.value_or(estimate::DecimalSeparator::Point))},
        {"threshold_year", number(newest.ThresholdYear())},
        {"results", results}};
    std::string out;
    for (const Paragraph &p : kFooter)
        out += *p.text ? reflowed(estimate::FillTemplate(tr(p.text), figures), p.indent, p.hanging) : "\n";
    return out;
}

// The most rejected rows --max-errors takes.
constexpr long kMostErrors = 1'000'000'000;

// A whole number from 1 to kMostErrors, as --max-errors takes it; 0 for
// anything else.
long positiveOf(std::string_view s)
{
    long v = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return 0;
        v = v * 10 + (c - '0');
        if (v > kMostErrors)
            return 0;
    }
    return v;
}

struct Estimate {
    estimate::EstimateInputs in;
    estimate::EstimateRules rules;
    estimate::DecimalSeparator separator;
    Amounts amounts;
};

// The first letter a capital, where it is a Latin or a Russian one.
std::string capitalised(std::string_view s)
{
    std::string out(s);
    auto *b = reinterpret_cast<unsigned char *>(out.data());
    if (!out.empty() && b[0] >= 'a' && b[0] <= 'z')
        b[0] = static_cast<unsigned char>(b[0] - 'a' + 'A');
    else if (out.size() > 1 && b[0] == 0xD0 && b[1] >= 0xB0 && b[1] <= 0xBF)  // а..п
        b[1] = static_cast<unsigned char>(b[1] - 0x20);
    else if (out.size() > 1 && b[0] == 0xD1 && b[1] >= 0x80 && b[1] <= 0x8F)  // р..я
        b[0] = 0xD0, b[1] = static_cast<unsigned char>(b[1] + 0x20);
    return out;
}

std::string text(const Estimate &e, bool withLedger)
{
    const std::string todays = " " + estimate::MoneyCaption(estimate::Money::Today, e.in.CurrentYear);
    // Whose estimate, from which year to which (the window's own line), and
    // the rules of the amounts that follow: the defaults explain themselves.
    std::string out = estimate::InputsLine(estimate::ShowCalculation(e.in, estimate::Money::Nominal), e.separator) + "\n";
    if (const auto rules = estimate::FindRules(rulesKey(e.amounts), e.in.CurrentYear))
        out += capitalised(rules->caption) + ".\n";
    for (const auto &[result, when] : {std::pair{&e.amounts.nominal, std::string()}, {&e.amounts.real, todays}})
        for (const estimate::ResultDescription &r : estimate::kResults)
            out += std::string(r.caption) + when + ": " + estimate::FormatAmount(estimate::AmountOf(*result, r.result), e.separator) +
                   "\n";
    const estimate::Payout &payout = e.amounts.payout;
    const estimate::RulesInForce &inForce = e.amounts.inForce;
    out += estimate::RulesInForceCaption(estimate::ResultInForce::Pension, inForce) + ": " +
           estimate::FormatAmount(payout.Pension, e.separator) + "\n" +
           estimate::RulesInForceCaption(estimate::ResultInForce::Payout, inForce) + ": " +
           std::string(estimate::PayoutFormCaption(payout.PaidAtOnce)) + "\n";
    if (const std::string sentence = estimate::RulesYearSentence(inForce); !sentence.empty())
        out += sentence + "\n";
    out += estimate::ThresholdSentence(e.in, inForce, payout, e.separator) + "\n";
    // The whole pension, or what its insurance part needs.
    const estimate::WholeAnswer whole{payout, estimate::InsuranceRulesFor(e.in, inForce), e.amounts.insurance,
                                      e.amounts.whole};
    out += estimate::WholePensionSentence(e.in, whole, e.separator) + "\n";
    if (e.amounts.pds) {
        const estimate::PdsComparison &c = *e.amounts.pds;
        const estimate::PdsColumn &chosen = c.Chosen(e.amounts.entries.pds);
        const std::string todays = estimate::MoneyCaption(estimate::Money::Today, e.in.CurrentYear);
        out += "\nПДС: " + std::string(chosen.choice.caption) + "\n";
        // The programme's inputs, as the window captions them.
        const estimate::PdsInputs &pds = e.amounts.entries.pds;
        const std::int64_t given[] = {pds.MonthlyContribution, pds.Income, pds.TaxRate};
        for (std::size_t i = 0; i < std::size(given); ++i) {
            const estimate::InputDescription &d = estimate::kPdsInputs[i];
            out += std::string(i ? " " : "") + std::string(d.caption) + ": " +
                   estimate::GroupDigits(std::to_string(given[i]), estimate::kDigitGroup) + "\u00A0" +
                   std::string(d.unit) + ".";
        }
        out += "\n";
        const std::pair<const char *, const estimate::Extended estimate::PdsAmounts::*> lines[] = {
            {"Счёт ПДС", &estimate::PdsAmounts::Account},
            {"Свои взносы", &estimate::PdsAmounts::Own},
            {"Софинансирование государства", &estimate::PdsAmounts::Cofinancing},
            {"Инвестиционный доход", &estimate::PdsAmounts::InvestmentIncome},
            {"Налоговые вычеты (получает человек)", &estimate::PdsAmounts::Refunds},
            {"Пенсия из счёта ПДС, в месяц (иллюстрация)", &estimate::PdsAmounts::AccountPension}};
        out += "Накопления, если оставить: " + estimate::FormatAmount(c.Columns[0].Nominal.Kept, e.separator) +
               "; " + todays + ": " +
               estimate::FormatAmount(c.Columns[0].Real.Kept, e.separator) + "\n";
        for (const auto &[caption, member] : lines)
            out += std::string(caption) + ": " + estimate::FormatAmount(chosen.Nominal.*member, e.separator) +
                   "; " + todays + ": " +
                   estimate::FormatAmount(chosen.Real.*member, e.separator) + "\n";
        out += "Выплаты из ПДС возможны с " + std::to_string(c.FirstPayoutYear) + " года\n";
    }
    if (!withLedger)
        return out;
    const estimate::Ledger ledger = estimate::ComputeLedger(e.in, e.rules);
    std::vector<std::vector<std::string>> rows(1);
    for (const auto &column : estimate::kLedgerColumns)
        rows[0].emplace_back(column.heading);
    const std::string todaysShort = " в ценах " + std::to_string(e.in.CurrentYear) + " г.";
    rows[0].push_back(estimate::kLedgerColumns[static_cast<std::size_t>(estimate::LedgerColumn::SumPayment)].heading +
                      todaysShort);
    rows[0].push_back(estimate::kLedgerColumns[static_cast<std::size_t>(estimate::LedgerColumn::Liability)].heading +
                      todaysShort);
    const auto shown = estimate::FormatLedger(ledger, e.separator);
    for (std::size_t r = 0; r < shown.size(); ++r) {
        rows.emplace_back(shown[r].begin(), shown[r].end());
        rows.back().push_back(estimate::FormatAmount(ledger.Rows[r].RealSumPayment, e.separator));
        rows.back().push_back(estimate::FormatAmount(ledger.Rows[r].RealLiability, e.separator));
    }
    return out + '\n' + textTable(rows);
}

std::string csv(const Estimate &e, bool withLedger)
{
    if (withLedger)
        return estimate::LedgerCsv(estimate::ComputeLedger(e.in, e.rules), estimate::CsvDialect::Plain(e.separator),
                                   estimate::LedgerCsvHeading::Keys, true);
    std::string text;
    estimate::CsvWriter csv(estimate::CsvDialect::Plain(e.separator), text);
    appendEstimateHeading(csv, e.amounts.pds.has_value());
    appendEstimateRow(csv, e.amounts, e.separator);
    return text;
}

std::string json(const Estimate &e, bool withLedger)
{
    std::string out = "{";
    appendEstimateJson(out, e.amounts, e.separator);
    if (withLedger) {
        out += ",\"ledger\":[";
        const estimate::Ledger ledger = estimate::ComputeLedger(e.in, e.rules);
        const auto shown = estimate::FormatLedger(ledger, e.separator);
        for (std::size_t r = 0; r < shown.size(); ++r) {
            out += r ? ",{" : "{";
            for (std::size_t c = 0; c < estimate::kLedgerColumnCount; ++c) {
                const std::string &cell = shown[r][c];
                const bool number = c <= static_cast<std::size_t>(estimate::LedgerColumn::Age) ||
                                    c == static_cast<std::size_t>(estimate::LedgerColumn::Rate);
                out += c ? ",\"" : "\"";
                out += estimate::kLedgerColumns[c].key;
                out += "\":";
                out += cell.empty() ? "null" : number ? cell : jsonString(cell);
            }
            const estimate::Extended *real[] = {&ledger.Rows[r].RealSumPayment, &ledger.Rows[r].RealLiability};
            for (std::size_t i = 0; i < kRealLedgerColumns.size(); ++i) {
                out += ",\"";
                out += kRealLedgerColumns[i];
                out += "\":";
                out += jsonString(estimate::FormatAmount(*real[i], e.separator));
            }
            out += '}';
        }
        out += ']';
    }
    return out + "}\n";
}

// A file descriptor closed when it goes.
struct OpenFile {
    int fd;
    ~OpenFile()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// The options as CLI11 reads them, and what they were read into.
struct Options {
    explicit Options(int currentYear);

    bool given(Field f) const { return inputs.at(f)->count() > 0; }

    CLI::App app{"", kProgram};
    std::map<Field, std::string> values;
    std::map<Field, CLI::Option *> inputs;
    bool withPds = false, ledger = false, quiet = false;
    std::string rulesName{estimate::kOwnRulesKey};
    std::string separator = ".", format = "text", batch, delimiter, maxErrors;
    CLI::Option *formatOption, *ledgerOption, *batchOption, *delimiterOption, *maxErrorsOption, *quietOption;
};

// CLI11's layout with the names' column measured in characters, not bytes,
// so that a Russian value name keeps the descriptions in line.
class HelpFormatter : public CLI::Formatter {
public:
    std::string make_option(const CLI::Option *opt, bool positional) const override
    {
        std::string out = "  " + make_option_name(opt, positional) + make_option_opts(opt);
        const std::size_t shown = characters(out), column = get_column_width();
        out += shown < column ? std::string(column - shown, ' ') : '\n' + std::string(column, ' ');
        return out + make_option_desc(opt) + '\n';
    }
};

Options::Options(int currentYear)
{
    app.description(tr("Rough estimate of the funded part of a Russian state old-age pension, with the same "
                       "exact arithmetic as the pension-estimate window."));
    const auto formatter = std::make_shared<HelpFormatter>();
    formatter->label("Usage", tr("Usage"));
    formatter->label("OPTIONS", tr("OPTIONS"));
    app.formatter(formatter);
    app.option_defaults()->group(tr("Options"));
    app.set_help_flag("-h,--help", tr("Print this help message and exit"));
    app.set_version_flag("--version", kVersion, tr("Display program version information and exit"));
    app.footer(footerText());
    for (Field f : kSettingOrder) {
        const estimate::InputRange &range = estimate::Describe(f).range;
        values[f] = f == Field::Sex    ? sexText(estimate::IsMan(range.initial))
                    : f == Field::Year ? std::to_string(currentYear)
                    : f == Field::Move ? moveText(false)
                                       : std::to_string(range.initial);
    }
    // In the descriptions' order: the estimate's, in roubles, the programme's.
    for (const auto *described : {&estimate::kInputs[0], &estimate::kOwnUnitInputs[0], &estimate::kPdsInputs[0],
                                  &estimate::kInsuranceInputs[0]}) {
        const std::size_t n = described == &estimate::kInputs[0]           ? estimate::kInputs.size()
                              : described == &estimate::kOwnUnitInputs[0] ? estimate::kOwnUnitInputs.size()
                              : described == &estimate::kPdsInputs[0]     ? estimate::kPdsInputs.size()
                                                                           : estimate::kInsuranceInputs.size();
        for (const estimate::InputDescription *d = described; d != described + n; ++d)
            inputs[d->input] = app.add_option("--" + optionName(d->input), values[d->input], fieldHelp(d->input))
                                   ->type_name(valueName(d->input));
    }
    app.add_flag("--pds", withPds, tr("add the comparison with the long-term savings programme (ПДС) for --move"))
        ->disable_flag_override();
    app.add_option("--" + std::string(kRulesName), rulesName, rulesHelp())->type_name(tr("RULES"));
    app.add_option("--separator", separator, tr("decimal separator of the amounts, one character (default .)"))
        ->type_name("C");
    formatOption =
        app.add_option("--format", format, tr("text, csv or json (default text); a batch: csv (default) or jsonl"))
            ->type_name(tr("FORMAT"));
    ledgerOption = app.add_flag("--ledger", ledger, tr("add the year-by-year ledger"))->disable_flag_override();
    batchOption = app.add_option("--batch", batch, tr("estimate every row of a CSV file (- for standard input)"))
                      ->type_name(tr("FILE"));
    delimiterOption =
        app.add_option("--delimiter", delimiter, tr("a batch's delimiter: , ; or tab (default: found from its header)"))
            ->type_name("D");
    maxErrorsOption =
        app.add_option("--max-errors", maxErrors, tr("give a batch up after N rejected rows (exit status 2)"))
            ->type_name("N");
    quietOption = app.add_flag("--quiet", quiet, tr("no closing line after a batch"))->disable_flag_override();
}

// "--born --sex f" would take "--sex" for the year of birth: an option that
// takes a value, followed by another option or by nothing.
std::optional<std::string> valueMissing(const Options &o, const std::vector<std::string> &args)
{
    // Given twice: which value was meant is not known.
    std::map<const CLI::Option *, int> times;
    std::vector<const CLI::Option *> withValue{o.batchOption, o.delimiterOption, o.maxErrorsOption, o.formatOption};
    for (const auto &[f, option] : o.inputs)
        withValue.push_back(option);
    withValue.push_back(o.app.get_option("--separator"));
    withValue.push_back(o.app.get_option("--" + std::string(kRulesName)));
    for (std::size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
        const std::string &a = args[i];
        const bool needsValue =
            std::any_of(withValue.begin(), withValue.end(), [&](const CLI::Option *op) { return op->check_name(a); });
        if (needsValue && (i + 1 == args.size() || (args[i + 1].size() > 2 && args[i + 1].rfind("--", 0) == 0)))
            return tr("%1 needs a value", {a});
        for (const CLI::Option *op : withValue)
            if ((op->check_name(a) || op->check_name(a.substr(0, a.find('=')))) && ++times[op] == 2)
                return tr("%1 is given twice: give it once", {a.substr(0, a.find('='))});
    }
    return std::nullopt;
}

// CLI11's reading of the arguments: nothing when it is done, or what to say
// instead (help, the version) or why it failed, in the words and the form
// of every other usage message.
struct Parsed {
    int status;
    std::string text;  // on standard output for status 0, else on standard error
};
std::optional<Parsed> parse(Options &o, const std::vector<std::string> &args)
{
    if (auto missing = valueMissing(o, args))
        return Parsed{kExitUnusable, *missing};
    std::vector<const char *> argv{kProgram};
    for (const std::string &a : args)
        argv.push_back(a.c_str());
    try {
        o.app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::CallForHelp &) {
        return Parsed{kExitDone, wrapped(o.app.help())};
    } catch (const CLI::CallForVersion &) {
        return Parsed{kExitDone, std::string(kVersion) + '\n'};
    } catch (const CLI::ExtrasError &) {
        // Each argument left over, in the order given: an unknown option, or
        // a value that no option takes.
        std::vector<std::string> left = o.app.remaining();
        std::string what;
        for (const std::string &a : args) {
            const auto it = std::find(left.begin(), left.end(), a);
            if (it == left.end())
                continue;
            left.erase(it);
            const bool option = a.size() > 1 && a[0] == '-' && !(a[1] >= '0' && a[1] <= '9');
            what += tr(option ? "%1: no such option; " : "%1: a value without its option; ",
                       {escaped(a, kQuotedCharacters)});
        }
        return Parsed{kExitUnusable, what + tr("--help lists the options")};
    } catch (const CLI::ParseError &e) {
        std::string what = e.what();
        if (!what.empty() && what[0] >= 'A' && what[0] <= 'Z')
            what[0] = static_cast<char>(what[0] - 'A' + 'a');
        if (what.find("disallowed flag override") != std::string::npos)
            what = tr("--%1 takes no value", {what.substr(0, what.find(' '))});
        return Parsed{kExitUnusable, escaped(what, kQuotedCharacters * 5) + "; " + tr("--help lists the options")};
    }
    return std::nullopt;
}

// "--born 19x7: the year of birth is a whole number".
// An empty value is said to be missing, whatever it should have been (but a
// space is a separator's value).
std::string valueProblem(const std::string &option, const std::string &v, const std::string &rule)
{
    if (option != "separator" && v.find_first_not_of(" \t") == std::string::npos)
        return tr("--%1: the value is empty", {option});
    return "--" + option + ' ' + escaped(v, kQuotedCharacters) + ": " + rule;
}

// What a batch and a single estimate have alike.
struct Common {
    Entries inputs;  // a batch's defaults: the year, the inflation, the programme's given
    RulesKey rules;
    estimate::DecimalSeparator separator;
};

// The checks of options that apply either way: a usage message, or nothing.
std::optional<std::string> checkCommon(Options &o, Common &c)
{
    const auto sep = estimate::DecimalSeparator::FromUtf8(o.separator);
    if (!sep)
        return valueProblem("separator", o.separator,
                            tr("the separator is one visible character, not a digit, a sign or E"));
    c.separator = *sep;
    for (Field f : kSettingOrder) {
        const auto other = alternativeOf(f);
        if (other && o.given(f) && o.given(*other) && isOptional(f))
            return tr("--%1 and --%2 are one input in two forms: give one", {optionName(f), optionName(*other)});
        if (isPds(f) && o.given(f) && !o.withPds)
            return tr("--%1 applies with --pds only", {optionName(f)});
    }
    // What a batch takes as the default of its rows is checked for either.
    for (Field f : kSettingOrder)
        if (f == Field::Year || f == Field::Inflation || (isPds(f) && o.given(f)))
            if (auto problem = setField(c.inputs, f, o.values[f]))
                return valueProblem(optionName(f), o.values[f], *problem);
    if (auto problem = setRules(c.rules, o.rulesName))
        return valueProblem(std::string(kRulesName), o.rulesName, *problem);
    return std::nullopt;
}

// --batch: its options checked, its file opened, its rows run.
int runBatch(Options &o, const Common &c, Source &in, Sink &out, Sink &err)
{
    const auto usage = [&err](const std::string &line) {
        err.write(line + '\n');
        return kExitUnusable;
    };
    if (o.batch.empty())
        return usage(tr("--batch: the file name is empty"));
    for (Field f : kFields)
        if (f != Field::Year && f != Field::Inflation && o.given(f))
            return usage(tr("--%1 does not apply to --batch: each row gives it", {optionName(f)}));
    if (o.ledgerOption->count())
        return usage(tr("--ledger does not apply to --batch"));
    BatchOptions b;
    b.defaults = c.inputs;
    b.rules = c.rules;
    b.withPds = o.withPds;
    b.separator = c.separator;
    b.quiet = o.quiet;
    if (o.format == "jsonl")
        b.format = BatchFormat::JsonLines;
    else if (o.formatOption->count() && o.format != "csv")
        return usage(valueProblem("format", o.format, tr("a batch writes csv or jsonl")));
    if (o.delimiterOption->count()) {
        if (o.delimiter == "," || o.delimiter == ";")
            b.delimiter = o.delimiter[0];
        else if (o.delimiter == "tab" || o.delimiter == "\t")
            b.delimiter = '\t';
        else
            return usage(valueProblem("delimiter", o.delimiter, tr("the delimiter is , ; or tab")));
    }
    if (o.maxErrorsOption->count() && (b.maxErrors = positiveOf(o.maxErrors)) == 0)
        return usage(valueProblem("max-errors", o.maxErrors,
                                  tr("the most rejected rows is a whole number from 1 to %1",
                                     {std::to_string(kMostErrors)})));
    if (o.batch == "-")
        return RunBatch(in, "-", out, err, b);
    OpenFile file{::open(o.batch.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0)
        return usage(escaped(o.batch) + ": " + errorText(errno));
    FdSource source(file.fd);
    return RunBatch(source, o.batch, out, err, b);
}

// One person's estimate: its options checked, its amounts written.
int runEstimate(Options &o, Common &c, Sink &out, Sink &err)
{
    const auto usage = [&err](const std::string &line) {
        err.write(line + '\n');
        return kExitUnusable;
    };
    for (const CLI::Option *batchOnly : {o.delimiterOption, o.maxErrorsOption, o.quietOption})
        if (batchOnly->count())
            return usage(tr("%1 applies to --batch only", {batchOnly->get_name()}));
    if (o.format != "text" && o.format != "csv" && o.format != "json" && o.format != "jsonl")
        return usage(valueProblem("format", o.format, tr("the format is text, csv or json")));
    // The ledger's CSV is its table alone: no room for the comparison's row.
    if (o.ledger && o.format == "csv" && o.withPds)
        return usage(tr("--ledger --format csv has no room for --pds: give --format text or json, or one of the two"));
    Entries &inputs = c.inputs;
    for (Field f : kSettingOrder)
        if (!(isOptional(f) && !o.given(f)) || f == Field::Year || f == Field::Inflation)
            if (auto problem = setField(inputs, f, o.values[f]))
                return usage(valueProblem(optionName(f), o.values[f], *problem));
    if (auto problem = checkBirthYear(inputs.in))
        return usage(valueProblem("born", o.values[Field::Born], *problem));

    const Estimate e{inputs.in, resolveRules(c.rules, inputs.in.CurrentYear), c.separator,
                     computeAmounts(inputs, c.rules, o.withPds)};
    out.write(o.format == "csv" ? csv(e, o.ledger) : o.format == "text" ? text(e, o.ledger) : json(e, o.ledger));
    return kExitDone;
}

int run(const std::vector<std::string> &args, Source &in, Sink &out, Sink &err, int currentYear)
{
    Options o(currentYear);
    if (const auto parsed = parse(o, args)) {
        (parsed->status == kExitDone ? out : err).write(parsed->text + (parsed->status == kExitDone ? "" : "\n"));
        return parsed->status;
    }
    Common c;
    if (auto problem = checkCommon(o, c)) {
        err.write(*problem + '\n');
        return kExitUnusable;
    }
    return o.batchOption->count() ? runBatch(o, c, in, out, err) : runEstimate(o, c, out, err);
}

}  // namespace

int Run(const std::vector<std::string> &args, Source &in, Sink &out, Sink &err, int currentYear)
{
    try {
        return run(args, in, out, err, currentYear);
    } catch (const WriteError &e) {
        if (e.sink != &err) {
            try {
                err.write(std::string(kProgram) + ": " + tr(std::string(e.sink->what()).c_str()) + ": " + errorText(e.error) +
                          '\n');
            } catch (const WriteError &) {
            }
        }
        return kExitOutput;
    }
}

}  // namespace cli
