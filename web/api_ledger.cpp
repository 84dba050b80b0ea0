// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The ledger's columns and the ledger as the desktop saves it.
#include "web/api.h"

#include "estimate/csv.h"
#include "estimate/ledger.h"

extern "C" {

// The ledger's columns: machine key and Russian heading, as every view has them.
int pe_ledger_column_count() { return static_cast<int>(estimate::kLedgerColumnCount); }
const char *pe_ledger_key(int i)
{
    return i >= 0 && i < pe_ledger_column_count() ? estimate::kLedgerColumns[static_cast<std::size_t>(i)].key : "";
}
const char *pe_ledger_heading(int i)
{
    return i >= 0 && i < pe_ledger_column_count() ? estimate::kLedgerColumns[static_cast<std::size_t>(i)].heading : "";
}

// The ledger for these inputs (pe_calculate's) as the desktop saves it: a BOM,
// Russian headings, ';' between fields beside the decimal comma, CRLF; with
// the totals in today's money after them when asked (the page shows those).
const char *pe_ledger_csv(int born, int isMale, int made, int salary, int indexation, int yield, int year, int inflation,
                          double savingsKopecks, double monthlySalary, int withRealTotals)
{
    const estimate::Ledger ledger = estimate::ComputeLedger(
        web::InputsOf(born, isMale, made, salary, indexation, yield, year, inflation, savingsKopecks, monthlySalary));
    return web::Hand(estimate::LedgerCsv(ledger, estimate::CsvDialect::Spreadsheet(estimate::DecimalSeparator::Comma),
                                         estimate::LedgerCsvHeading::Russian, withRealTotals != 0));
}

}  // extern "C"
