// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/cli.h"

#include "cli/batch.h"
#include "cli/fields.h"
#include "cli/output.h"
#include "estimate/csv.h"
#include "estimate/ledger.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <cerrno>
#include <cstring>
#include <map>

namespace cli {
namespace {

constexpr const char *kProgram = "pension-estimate-cli";
constexpr const char *kVersion = "pension-estimate-cli (pension-estimate) " PENSION_VERSION;

// The one code point of a --separator value; 0 when it is not exactly one
// character, or is a digit, a sign or a control character.
char32_t separatorOf(std::string_view s)
{
    if (s.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(s[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || s.size() != length)
        return 0;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    }
    if (c < 0x20 || c == 0x7F || (c >= U'0' && c <= U'9') || c == U'-' || c == U'+')
        return 0;
    return c;
}

struct Estimate {
    estimate::EstimateInputs in;
    char32_t separator;
    estimate::DecimalSeparator decimal;  // the same, once checked
    estimate::EstimateResult result;
    std::vector<estimate::LedgerRowText> ledger;
};

void writeText(std::ostream &out, const Estimate &e, bool withLedger)
{
    out << "Сумма взносов: " << estimate::FormatAmount(e.result.SumPayment, e.separator) << '\n'
        << "Величина обязательств: " << estimate::FormatAmount(e.result.Liability, e.separator) << '\n'
        << "Ожидаемый размер пенсии: " << estimate::FormatAmount(e.result.Pension, e.separator) << '\n';
    if (!withLedger)
        return;
    std::vector<std::vector<std::string>> rows(1);
    for (const auto &column : estimate::kLedgerColumns)
        rows[0].emplace_back(column.heading);
    for (const auto &row : e.ledger)
        rows.emplace_back(row.begin(), row.end());
    out << '\n' << textTable(rows);
}

void writeCsv(std::ostream &out, const Estimate &e, bool withLedger)
{
    std::string text;
    if (withLedger) {
        text = estimate::LedgerCsv(estimate::ComputeLedger(e.in), estimate::CsvDialect::Plain(e.decimal),
                                   estimate::LedgerCsvHeading::Keys);
    } else {
        text = "born,sex,made,salary,indexation,yield,year,sum_payment,liability,pension\n";
        const std::string numbers[] = {std::to_string(e.in.BirthYear), sexText(e.in.IsMale),
                                       std::to_string(e.in.SumPrimaryPayment), std::to_string(e.in.Salary),
                                       std::to_string(e.in.SalaryIndexing), std::to_string(e.in.Yield),
                                       std::to_string(e.in.CurrentYear)};
        const std::string amounts[] = {estimate::FormatAmount(e.result.SumPayment, e.separator),
                                       estimate::FormatAmount(e.result.Liability, e.separator),
                                       estimate::FormatAmount(e.result.Pension, e.separator)};
        appendCsvRow(text, {numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5], numbers[6],
                            amounts[0], amounts[1], amounts[2]});
    }
    out << text;
}

void writeJson(std::ostream &out, const Estimate &e, bool withLedger)
{
    out << "{\"born\":" << e.in.BirthYear << ",\"sex\":\"" << sexText(e.in.IsMale) << "\",\"made\":"
        << e.in.SumPrimaryPayment << ",\"salary\":" << e.in.Salary << ",\"indexation\":" << e.in.SalaryIndexing
        << ",\"yield\":" << e.in.Yield << ",\"year\":" << e.in.CurrentYear
        << ",\"sum_payment\":" << jsonString(estimate::FormatAmount(e.result.SumPayment, e.separator))
        << ",\"liability\":" << jsonString(estimate::FormatAmount(e.result.Liability, e.separator))
        << ",\"pension\":" << jsonString(estimate::FormatAmount(e.result.Pension, e.separator));
    if (withLedger) {
        out << ",\"ledger\":[";
        for (std::size_t r = 0; r < e.ledger.size(); ++r) {
            out << (r ? ",{" : "{");
            for (std::size_t c = 0; c < estimate::kLedgerColumnCount; ++c) {
                const std::string &cell = e.ledger[r][c];
                const bool number = c <= static_cast<std::size_t>(estimate::LedgerColumn::Age) ||
                                    c == static_cast<std::size_t>(estimate::LedgerColumn::Rate);
                out << (c ? ",\"" : "\"") << estimate::kLedgerColumns[c].key << "\":"
                    << (cell.empty() ? "null" : number ? cell : jsonString(cell));
            }
            out << '}';
        }
        out << ']';
    }
    out << "}\n";
}

}  // namespace

int Run(const std::vector<std::string> &args, std::istream &in, std::ostream &out, std::ostream &err,
        int currentYear)
{
    CLI::App app{"Rough estimate of the funded part of a Russian state old-age pension, with the same exact "
                 "arithmetic as the pension-estimate window.",
                 kProgram};
    app.set_version_flag("--version", kVersion);
    app.footer("Exit status: 0 done, 1 a batch had bad rows, 2 bad usage or an unreadable batch.\n"
               "Report bugs at the project's issue tracker.");
    std::map<Field, std::string> values;
    for (Field f : kFields) {
        const estimate::InputRange &range = estimate::Describe(f).range;
        values[f] = f == Field::Sex    ? sexText(range.initial == 1)
                    : f == Field::Year ? std::to_string(currentYear)
                                       : std::to_string(range.initial);
    }
    for (Field f : kFields)
        app.add_option("--" + std::string(fieldName(f)), values[f], fieldHelp(f))->type_name("VALUE");
    std::string separator = ".", format = "text", batch;
    bool ledger = false;
    app.add_option("--separator", separator, "decimal separator of the amounts, one character (default .)")
        ->type_name("C");
    app.add_option("--format", format, "text, csv or json (default text)")->type_name("FORMAT");
    app.add_flag("--ledger", ledger, "add the year-by-year ledger");
    app.add_option("--batch", batch, "estimate every row of a CSV file (- for standard input); writes CSV")
        ->type_name("FILE");

    std::vector<const char *> argv{kProgram};
    for (const std::string &a : args)
        argv.push_back(a.c_str());
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::CallForHelp &e) {
        return app.exit(e, out, err);
    } catch (const CLI::CallForVersion &e) {
        return app.exit(e, out, err);
    } catch (const CLI::ParseError &e) {
        err << kProgram << ": " << e.what() << "\nTry '" << kProgram << " --help' for more information.\n";
        return 2;
    }

    auto usage = [&err](const std::string &option, const std::string &value, const std::string &rule) {
        err << "--" << option << ' ' << value << ": " << rule << '\n';
        return 2;
    };
    const char32_t sep = separatorOf(separator);
    if (!sep)
        return usage("separator", separator, "the separator is one character, not a digit or a sign");
    if (format != "text" && format != "csv" && format != "json")
        return usage("format", format, "the format is text, csv or json");

    estimate::EstimateInputs inputs;
    if (auto problem = setField(inputs, Field::Year, values[Field::Year]))
        return usage("year", values[Field::Year], *problem);

    if (!batch.empty()) {
        if (ledger)
            return usage("ledger", "with --batch", "a batch has no ledger");
        if (batch == "-")
            return RunBatch(in, "-", out, err, inputs.CurrentYear, sep);
        std::ifstream file(batch, std::ios::binary);
        if (!file) {
            err << batch << ": " << std::strerror(errno) << '\n';
            return 2;
        }
        return RunBatch(file, batch, out, err, inputs.CurrentYear, sep);
    }

    for (Field f : kSettingOrder)
        if (auto problem = setField(inputs, f, values[f]))
            return usage(std::string(fieldName(f)), values[f], *problem);
    if (auto problem = checkBirthYear(inputs))
        return usage("born", values[Field::Born], *problem);

    Estimate e{inputs, sep, estimate::DecimalSeparator::FromCodePoint(sep).value_or(estimate::DecimalSeparator{}),
               estimate::ComputeEstimate(inputs), {}};
    if (ledger)
        e.ledger = estimate::FormatLedger(estimate::ComputeLedger(inputs), sep);
    if (format == "csv")
        writeCsv(out, e, ledger);
    else if (format == "json")
        writeJson(out, e, ledger);
    else
        writeText(out, e, ledger);
    return 0;
}

}  // namespace cli
