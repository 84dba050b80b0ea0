// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one CSV writer, for every table any front end saves: RFC 4180 fields in
// UTF-8, in a dialect the caller states, written from numbers.

#include "estimate/ledger.h"
#include "estimate/pds.h"
#include "estimate/separator.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace estimate {

struct CsvDialect {
    char delimiter = ',';
    DecimalSeparator decimal;
    bool byteOrderMark = false;  // written by begin()
    std::string_view lineEnd = "\n";

    // For a spreadsheet in the user's locale: with a byte-order mark (Russian
    // spreadsheets read a file without one as Windows-1251), CRLF, and ";"
    // between fields when amounts carry a decimal comma.
    static CsvDialect Spreadsheet(DecimalSeparator decimal)
    {
        return {decimal == DecimalSeparator::Comma ? ';' : ',', decimal, true, "\r\n"};
    }
    // For programs: "," and LF, no mark.
    static CsvDialect Plain(DecimalSeparator decimal) { return {',', decimal, false, "\n"}; }
};

// Appends to a string the caller owns (and may empty between rows, to stream).
class CsvWriter {
public:
    CsvWriter(const CsvDialect &dialect, std::string &out) : m_dialect(dialect), m_out(out) {}

    void begin();  // the byte-order mark, when the dialect has one
    // Quoted when it holds the delimiter, a quote or a line break.
    CsvWriter &field(std::string_view text);
    CsvWriter &number(std::int64_t value);
    CsvWriter &amount(const Extended &value);  // FormatAmount with the dialect's separator
    CsvWriter &figure(const ShownFigure &value);
    CsvWriter &empty() { return field({}); }
    void endRow();

    const CsvDialect &dialect() const { return m_dialect; }

private:
    void separate();

    CsvDialect m_dialect;
    std::string &m_out;
    bool m_rowStarted = false;
};

// The ledger as a file: a heading row, then one row per year in the columns of
// kLedgerColumns; a growth-only row leaves salary, rate and contribution empty.
enum class LedgerCsvHeading { Keys, Russian };
// With the real totals: after the eight columns, the year's totals in today's
// money under kRealLedgerColumns' keys.
std::string LedgerCsv(const Ledger &ledger, const CsvDialect &dialect, LedgerCsvHeading heading,
                      bool withRealTotals = false);

// The calculation's own inputs, a row each: the caption with its unit, then
// the value as the entries hold it (the sex as "м" or "ж").
void WriteInputs(CsvWriter &csv, const EstimateInputs &inputs);
// The ПДС comparison as rows to follow a table: its four inputs, a row each;
// a heading row (what it is, to
// which year, in which money, then the four ways), a row for each of
// kPdsAmounts, the same again in the prices of the calculation year, and the
// year payouts may start. Amounts as shown: rounded to kopecks. Nothing when
// nothing is projected.
void WritePdsComparison(CsvWriter &csv, const PdsComparison &c, const PdsInputs &pds);

}  // namespace estimate
