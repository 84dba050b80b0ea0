// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimate/csv.h"

#include "estimate/pdstexts.h"

#include <charconv>

namespace estimate {

void CsvWriter::begin()
{
    if (m_dialect.byteOrderMark)
        m_out += "\xEF\xBB\xBF";
}

void CsvWriter::separate()
{
    if (m_rowStarted)
        m_out += m_dialect.delimiter;
    m_rowStarted = true;
}

CsvWriter &CsvWriter::field(std::string_view text)
{
    separate();
    // A plain scan: find_first_of asks memchr once per character for each.
    bool quoted = false;
    for (char c : text)
        quoted |= c == m_dialect.delimiter || c == '"' || c == '\r' || c == '\n';
    if (!quoted) {
        m_out.append(text.data(), text.size());
        return *this;
    }
    m_out += '"';
    for (char c : text) {
        if (c == '"')
            m_out += '"';
        m_out += c;
    }
    m_out += '"';
    return *this;
}

CsvWriter &CsvWriter::number(std::int64_t value)
{
    separate();
    char digits[24];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    m_out.append(digits, end);
    return *this;
}

CsvWriter &CsvWriter::amount(const Extended &value) { return field(FormatAmount(value, m_dialect.decimal)); }

CsvWriter &CsvWriter::figure(const ShownFigure &value) { return field(FormatFigure(value, m_dialect.decimal)); }

void CsvWriter::endRow()
{
    m_out += m_dialect.lineEnd;
    m_rowStarted = false;
}

std::string LedgerCsv(const Ledger &ledger, const CsvDialect &dialect, LedgerCsvHeading heading,
                      bool withRealTotals)
{
    std::string out;
    CsvWriter csv(dialect, out);
    csv.begin();
    for (const LedgerColumnName &column : kLedgerColumns)
        csv.field(heading == LedgerCsvHeading::Keys ? column.key : column.heading);
    // The two totals in today's money: under their keys, or their headings
    // with the money's caption ("Сумма взносов в ценах 2027 года").
    if (withRealTotals) {
        const std::string today = " " + MoneyCaption(Money::Today, ledger.Inputs.CurrentYear);
        for (std::string_view key : kRealLedgerColumns) {
            if (heading == LedgerCsvHeading::Keys) {
                csv.field(key);
                continue;
            }
            for (const LedgerColumnName &column : kLedgerColumns)
                if ("real_" + std::string(column.key) == key)
                    csv.field(column.heading + today);
        }
    }
    csv.endRow();
    const std::vector<ShownLedgerRow> shown = ShowLedger(ledger);
    for (std::size_t r = 0; r < shown.size(); ++r) {
        const ShownLedgerRow &row = shown[r];
        csv.number(row.Year).number(row.Age);
        if (row.HasContribution)
            csv.figure(row.Salary).number(row.RatePercent).figure(row.Contribution);
        else
            csv.empty().empty().empty();
        csv.figure(row.SumPayment).figure(row.FundIncome).figure(row.Liability);
        if (withRealTotals)
            csv.amount(ledger.Rows[r].RealSumPayment).amount(ledger.Rows[r].RealLiability);
        csv.endRow();
    }
    return out;
}

namespace {

std::string captionWithUnit(Input input)
{
    const InputDescription &d = Describe(input);
    return d.unit.empty() ? std::string(d.caption) : std::string(d.caption) + ", " + std::string(d.unit);
}

}  // namespace

void WriteInputs(CsvWriter &csv, const EstimateInputs &inputs)
{
    for (const InputDescription &d : kInputs) {
        csv.field(captionWithUnit(d.input));
        if (d.member)
            csv.number(inputs.*d.member);
        else
            csv.field(inputs.IsMale ? "м" : "ж");
        csv.endRow();
    }
}

void WritePdsComparison(CsvWriter &csv, const PdsComparison &c, const PdsInputs &pds)
{
    if (c.Years <= 0)
        return;
    const auto caption = captionWithUnit;
    csv.field(caption(Input::PdsMonthly)).number(pds.MonthlyContribution).endRow();
    csv.field(caption(Input::Income)).number(pds.Income).endRow();
    csv.field(caption(Input::TaxRate)).number(pds.TaxRate).endRow();
    csv.field(caption(Input::Move)).field(pds.Move ? "да" : "нет").endRow();
    for (const Money money : {Money::Nominal, Money::Today}) {
        csv.field("Оставить или перевести в ПДС. " + PdsTableHeading(c, money));
        for (std::size_t i = 0; i < kPdsChoices.size(); ++i)
            csv.field(std::to_string(i + 1) + ". " + std::string(kPdsChoices[i].caption));
        csv.endRow();
        for (const PdsAmountDescription &row : kPdsAmounts) {
            csv.field(PdsAmountCaption(row, c.Rules));
            for (const PdsColumn &column : c.Columns)
                csv.figure(Shown((money == Money::Today ? column.Real : column.Nominal).*row.amount));
            csv.endRow();
        }
        csv.endRow();
    }
    csv.field("Год, с которого возможны выплаты из ПДС").number(c.FirstPayoutYear);
    csv.endRow();
}

}  // namespace estimate
