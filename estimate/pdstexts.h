// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The words beside the ПДС comparison, for every front end: what the
// comparison shows and what it leaves out, then the programme's rules in
// force in the calculation year, each with its source from the rules table.
// Templates with {{name}} where a figure goes, filled from the rules and from
// the comparison; the desktop and the page show the same
// UTF-8 HTML.

#include "estimate/pds.h"
#include "estimate/separator.h"
#include "estimate/texts.h"

#include <string>

namespace estimate {

// What the programme is, above the section's inputs: plain text.
std::string_view PdsLead();
// Over the four ways: "К 2040 году (год выхода на пенсию), в рублях того года".
std::string PdsTableHeading(const PdsComparison &c, Money money);
// Beside the income: what it sets, with the rules' figures; plain text.
std::string PdsIncomeHint(const PdsRules &rules);
// In place of the table and the chart when nothing is projected: plain text.
std::string PdsReachedSentence(const PdsComparison &c);

// Over the balances' chart: "Накопления и счёт ПДС на конец каждого года, в рублях того года".
std::string PdsChartHeading(const PdsComparison &c, Money money);
// The balances' chart's two lines: the savings if kept (way 1) and the
// account of the chosen way (numbered from 1 as the table's columns).
std::string_view PdsKeptLineName();
// Beside the first way's monthly pension when its savings would be paid at
// once (PdsComparison::KeptPaidAtOnce). Plain text.
std::string_view PdsKeptAtOnceNote();
std::string PdsAccountLineName(std::size_t way);

// An <ul>. With nothing projected the items about the comparison itself are
// left out and only the programme's rules remain.
std::string PdsFactsHtml(const PdsComparison &c, DecimalSeparator separator);

}  // namespace estimate
